// Linux backend: GTK 3 window with a WebKitGTK 4.1 web view.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/navigation.hpp"
#include "linux/test_hooks.hpp"
#include "platform.hpp"

extern "C" {
// Each icon PNG is linked in as a raw byte range; end minus begin is that image's size in bytes.
extern const unsigned char velmora_icon_32[], velmora_icon_32_end[];
extern const unsigned char velmora_icon_128[], velmora_icon_128_end[];
extern const unsigned char velmora_icon_256[], velmora_icon_256_end[];
}

namespace velmora::host {
namespace {

// The application's icons (host/icons), for the window list and the task switcher.
GList* window_icons() {
  // Builds a pixbuf list that the caller owns. An image that fails to decode is left out rather
  // than failing the list, so the result may be shorter than three entries or null.
  GList* icons = nullptr;
  const std::pair<const unsigned char*, const unsigned char*> pngs[] = {
      {velmora_icon_32, velmora_icon_32_end}, {velmora_icon_128, velmora_icon_128_end},
      {velmora_icon_256, velmora_icon_256_end}};
  for (const auto& [begin, end] : pngs) {
    // No free function is given because the linked bytes live for the whole program.
    GInputStream* in = g_memory_input_stream_new_from_data(begin, end - begin, nullptr);
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_stream(in, nullptr, nullptr)) icons = g_list_append(icons, icon);
    g_object_unref(in);
  }
  return icons;
}

// State that every GTK and WebKit callback of the window receives as user data. It lives on run's
// stack, so it is valid only while gtk_main runs.
struct WindowState {
  const AppContext* context = nullptr;
  const CommandRouter* commands = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  std::unique_ptr<TestHooks> test_hooks;
};

// substr clamps to the text's length, so a prefix longer than the text just compares unequal
// instead of throwing.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool is_app_url(std::string_view uri) {
  const std::string origin(kAppOrigin);
  return starts_with(uri, origin) &&
         (uri.size() == origin.size() || std::string_view("/?#").find(uri[origin.size()]) !=
                                             std::string_view::npos);
}

// The GError is freed here once the request has been finished with it.
void finish_with_error(WebKitURISchemeRequest* request, const char* message) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

// Serves requests on the app scheme from the resolver. The part after the origin (path, query and
// fragment as given) goes to resolve, and the result's status, reason, type, headers and body
// become the response.
void on_site_request(WebKitURISchemeRequest* request, gpointer user) {
  const auto* state = static_cast<WindowState*>(user);
  const std::string_view uri = webkit_uri_scheme_request_get_uri(request);
  // Addresses on the scheme outside the exact app origin are refused, so the resolver only sees
  // targets under it.
  if (!is_app_url(uri)) return finish_with_error(request, "unknown address on the app scheme");
  std::string_view target = uri.substr(kAppOrigin.size());

  auto response = state->context->resolver->resolve(target);
  // The body is moved to the heap so GBytes can point at it in place. The free function deletes
  // the string when the last reference to the bytes goes, which may be after this handler returns.
  auto* body = new std::string(std::move(response.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* reply =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(reply, static_cast<guint>(response.status),
                                        response.reason.c_str());
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  // Setting the header list replaces the content type set above, so it is in the list too.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reply, headers);
  webkit_uri_scheme_request_finish_with_response(request, reply);
  // Only this function's references are dropped here; the body string is deleted by the GBytes
  // free function once nothing refers to the bytes.
  g_object_unref(reply);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// On success the value is dumped to JSON and rebuilt as a JavaScript value in the page's context.
// On failure the error text is returned as the reply's error message.
void send_reply(WebKitScriptMessageReply* reply, JSCContext* js, const CommandResult& result) {
  if (result.ok) {
    const std::string json = result.value.dump();
    JSCValue* value = jsc_value_new_from_json(js, json.c_str());
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
  } else {
    webkit_script_message_reply_return_error_message(reply, result.error.c_str());
  }
}

// Returns TRUE on every path, telling WebKit this handler answers the reply itself, possibly
// later.
gboolean on_command(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer user) {
  const auto* state = static_cast<WindowState*>(user);
  JSCContext* js = jsc_value_get_context(message);
  // Commands are for the packed dashboard only, never for a page that got navigated in.
  const char* page = webkit_web_view_get_uri(state->view);
  if (page == nullptr || !is_app_url(page)) {
    send_reply(reply, js, CommandResult::refusal("commands are only available to the dashboard"));
    return TRUE;
  }
  gchar* text = jsc_value_to_json(message, 0);
  // With exceptions off, bad JSON parses to a discarded value. That value fails the object check
  // below instead of throwing out of a GTK callback.
  const auto parsed = nlohmann::json::parse(text != nullptr ? text : "", nullptr, false);
  g_free(text);
  if (!parsed.is_object() || !parsed.contains("cmd") || !parsed["cmd"].is_string()) {
    send_reply(reply, js, CommandResult::refusal("a command needs a name"));
    return TRUE;
  }
  // A missing args field becomes an empty object; a present one is passed on as sent, whatever its
  // JSON type.
  const nlohmann::json args = parsed.contains("args") ? parsed["args"] : nlohmann::json::object();

  // The reply and the context are referenced before invoke because the callback may run after this
  // handler returns. The callback drops both references once it has sent the result.
  webkit_script_message_reply_ref(reply);
  g_object_ref(js);
  state->commands->invoke(parsed["cmd"].get<std::string>(), args,
                          [reply, js](CommandResult result) {
                            send_reply(reply, js, result);
                            webkit_script_message_reply_unref(reply);
                            g_object_unref(js);
                          });
  return TRUE;
}

// Only navigations and new-window requests go through decide_navigation. Other decision types
// return FALSE so WebKit applies its default.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer user) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  NavigationRequest request;
  request.target = uri != nullptr ? uri : "";
  request.link_clicked =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  request.user_gesture = webkit_navigation_action_is_user_gesture(action);
  request.new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // Allow returns FALSE and WebKit proceeds. OpenOutside hands the URI to the desktop's default
  // handler, and any other verdict drops the navigation. With test hooks on, an outside open or a
  // refusal is printed as a test line instead, so a test never launches an outside program.
  const auto verdict = decide_navigation(request, kAppOrigin);
  auto* state = static_cast<WindowState*>(user);
  if (verdict == NavigationVerdict::Allow) return FALSE;
  if (verdict == NavigationVerdict::OpenOutside) {
    if (state->test_hooks)
      emit_test_line("open-outside", nlohmann::json(std::string(request.target)).dump());
    else
      gtk_show_uri_on_window(GTK_WINDOW(state->window), uri, GDK_CURRENT_TIME, nullptr);
  } else if (state->test_hooks) {
    emit_test_line("navigation-refused", nlohmann::json(std::string(request.target)).dump());
  }
  // Outside opens and refusals both end here, so the view stays on the page it is showing.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// Runs the window on GTK's main loop. post_to_ui queues work onto that loop through an idle
// source, which GLib allows from any thread.
class GtkPlatform final : public Platform {
 public:
  void post_to_ui(std::function<void()> task) override {
    // The task is moved to the heap. The destroy notify deletes it after its single run, or
    // earlier if the source is removed before it runs.
    auto* heap = new std::function<void()>(std::move(task));
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<std::function<void()>*>(data))();
          return G_SOURCE_REMOVE;
        },
        heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  }

  // Builds the window and blocks in gtk_main until it is destroyed. The scheme handler, start
  // script and command handler are all set up before the view loads the entry URL.
  RunOutcome run(const AppContext& context, const CommandRouter& commands) override {
    // When no display can be opened, returns a failed outcome instead of letting GTK abort.
    if (!gtk_init_check(nullptr, nullptr)) {
      return {false, "cannot open the display (no DISPLAY or WAYLAND_DISPLAY to show the window on)"};
    }
    g_set_prgname(std::string(kPackageName).c_str());
    g_set_application_name(std::string(kProductName).c_str());
    GList* icons = window_icons();
    gtk_window_set_default_icon_list(icons);
    // The default icon list keeps its own references, so this list and its pixbufs can be released
    // straight away.
    g_list_free_full(icons, g_object_unref);

    WindowState state;
    state.context = &context;
    state.commands = &commands;

    // Site data and cache go into their own folder under the user's data and cache directories.
    gchar* data_dir = g_build_filename(g_get_user_data_dir(), "velmora-dashboard", nullptr);
    gchar* cache_dir = g_build_filename(g_get_user_cache_dir(), "velmora-dashboard", nullptr);
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", data_dir, "base-cache-directory", cache_dir, nullptr);
    g_free(data_dir);
    g_free(cache_dir);
    WebKitWebContext* web = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);

    const std::string scheme(kAppScheme);
    // The scheme handler gets &state, the WindowState on this stack frame.
    webkit_web_context_register_uri_scheme(web, scheme.c_str(), on_site_request, &state, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(web);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // With this allow list, the start script is injected only into top-frame pages under the app
    // origin.
    const std::string allow = std::string(kAppOrigin) + "/*";
    const gchar* const allow_list[] = {allow.c_str(), nullptr};
    WebKitUserScript* start = webkit_user_script_new(
        context.page_start_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content, start);
    webkit_user_script_unref(start);
    const std::string handler(kCommandHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(),
                                                                            nullptr);
    // The handler name is used as the signal detail, so only messages to this handler reach
    // on_command.
    g_signal_connect(content, ("script-message-with-reply-received::" + handler).c_str(),
                     G_CALLBACK(on_command), &state);

    // The view keeps the context and the content manager, so the content pointer stays valid below
    // after the local reference is dropped.
    state.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web,
                                              "user-content-manager", content, nullptr));
    g_object_unref(content);
    WebKitSettings* settings = webkit_web_view_get_settings(state.view);
    webkit_settings_set_enable_javascript(settings, TRUE);
    g_signal_connect(state.view, "decide-policy", G_CALLBACK(on_decide_policy), &state);

    const auto& w = context.window;
    state.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(state.window), std::string(w.title).c_str());
    gtk_window_set_role(GTK_WINDOW(state.window), std::string(w.label).c_str());
    gtk_window_set_default_size(GTK_WINDOW(state.window), w.width, w.height);
    gtk_window_set_resizable(GTK_WINDOW(state.window), w.resizable);
    // The minimum belongs to the content area, so it holds with or without decorations.
    gtk_widget_set_size_request(GTK_WIDGET(state.view), w.min_width, w.min_height);
    gtk_container_add(GTK_CONTAINER(state.window), GTK_WIDGET(state.view));
    // Destroying the window ends gtk_main, which lets run clean up and return.
    g_signal_connect(state.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    // The hooks attach before the first load, so their page script and load reports cover the
    // entry page.
    if (context.settings.test_hooks) {
      state.test_hooks = std::make_unique<TestHooks>(GTK_WINDOW(state.window), state.view, content);
    }

    webkit_web_view_load_uri(state.view, context.entry_url().c_str());
    gtk_widget_show_all(state.window);
    gtk_widget_grab_focus(GTK_WIDGET(state.view));
    gtk_main();

    // The hooks are torn down first, which removes the stdin watch; then the web context reference
    // taken at creation is dropped.
    state.test_hooks.reset();
    g_object_unref(web);
    return {true, {}};
  }
};

}  // namespace

// Returns the GTK backend used on this platform.
std::unique_ptr<Platform> make_platform() { return std::make_unique<GtkPlatform>(); }

}  // namespace velmora::host
