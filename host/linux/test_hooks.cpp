/*
 * Gives an automated test a line-based view into one dashboard window and control over it. Events
 * go out as "velmora-test:" lines on stdout. They come from GTK and WebKit signals and from a page
 * script that posts to a test message handler. Commands come in one line at a time from stdin,
 * through a GLib watch, into run_command. The constructor registers the page script and connects
 * the signals with this object as user data, so it has to run before the first load for that load
 * to be reported.
 */
#include "linux/test_hooks.hpp"

#include <cstdio>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/app_context.hpp"

namespace velmora::host {

// Flushes after every line so a test reading the pipe sees each event when it happens rather than
// when the buffer fills.
void emit_test_line(const std::string& event, const std::string& json) {
  std::printf("velmora-test: %s %s\n", event.c_str(), json.c_str());
  std::fflush(stdout);
}

// Injected at document start into every top-frame page. It reports first paints, the first frame
// after DOMContentLoaded, CSP violations and resizes, and it exposes the posting function as
// window.__VELMORA_TEST__. Each post swallows errors, so a page runs unchanged where the handler
// is absent.
const char* TestHooks::page_script() {
  return R"JS((() => {
  const post = (event, detail) => {
    try {
      window.webkit.messageHandlers.velmoraTest.postMessage(
        JSON.stringify({event: String(event), detail: detail === undefined ? null : detail}));
    } catch (e) {}
  };
  window.__VELMORA_TEST__ = post;
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) {
        post('paint', {name: e.name, at: e.startTime, origin: performance.timeOrigin});
      }
    }).observe({type: 'paint', buffered: true});
  } catch (e) {
    post('paint-unsupported', String(e));
  }
  document.addEventListener('DOMContentLoaded', () => {
    requestAnimationFrame(() => setTimeout(() => post('frame', {at: performance.now()}), 0));
  });
  document.addEventListener('securitypolicyviolation', (e) => post('csp-violation', {
    directive: e.violatedDirective, blocked: e.blockedURI, sample: e.sample}));
  window.addEventListener('resize', () => post('resize', {width: innerWidth, height: innerHeight}));
})();)JS";
}

// Registers the page script with no allow list, so unlike the dashboard's start script it also
// runs on top-frame pages that were navigated in from elsewhere.
TestHooks::TestHooks(GtkWindow* window, WebKitWebView* view, WebKitUserContentManager* content)
    : window_(window), view_(view) {
  WebKitUserScript* script =
      webkit_user_script_new(page_script(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  const std::string handler(kTestHandler);
  // Registered without a reply: page events are one-way, and on_page_event only prints them.
  webkit_user_content_manager_register_script_message_handler(content, handler.c_str());
  g_signal_connect(content, ("script-message-received::" + handler).c_str(),
                   G_CALLBACK(on_page_event), this);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
  // Capture-less lambdas are turned into plain function pointers with unary + so G_CALLBACK can
  // take them. Returning FALSE leaves WebKit's own handling of the failed load in place.
  g_signal_connect(view, "load-failed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error,
                                                        gpointer) -> gboolean {
                     emit_test_line("load-failed", nlohmann::json{{"uri", uri != nullptr ? uri : ""},
                                                                  {"error", error != nullptr ? error->message : ""}}
                                                       .dump());
                     return FALSE;
                   }), nullptr);
  g_signal_connect(view, "web-process-terminated",
                   G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer) {
                     // Any termination reason other than a crash is printed as "memory".
                     emit_test_line("web-process-terminated",
                                    nlohmann::json(reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "memory").dump());
                   }), nullptr);
  // Returning FALSE lets the close go ahead, so this line only announces that the window is
  // closing.
  g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
                     emit_test_line("closing", "{}");
                     return FALSE;
                   }), nullptr);

  // Page console output helps explain a failing window test.
  webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view), TRUE);

  // Descriptor 0 is stdin. The watch fires on input, hang-up or error, and on_stdin ends it on the
  // last two or at end of input.
  input_ = g_io_channel_unix_new(0);
  input_watch_ = g_io_add_watch(input_, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                on_stdin, this);
  emit_test_line("started", "{}");
}

// The watch is removed only while it is still installed. on_stdin zeroes input_watch_ whenever it
// returns G_SOURCE_REMOVE, so the source is never removed twice.
TestHooks::~TestHooks() {
  if (input_watch_ != 0) g_source_remove(input_watch_);
  if (input_ != nullptr) g_io_channel_unref(input_);
}

// Expects the page to send a JSON string with a string "event" and drops anything else silently.
// The event gets a "page:" prefix, and the detail is printed as JSON, or as null when it is
// absent.
void TestHooks::on_page_event(WebKitUserContentManager*, WebKitJavascriptResult* result,
                              gpointer) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  gchar* text = jsc_value_to_string(value);
  const auto message = nlohmann::json::parse(text != nullptr ? text : "", nullptr, false);
  g_free(text);
  if (!message.is_object() || !message.contains("event") || !message["event"].is_string()) return;
  emit_test_line("page:" + message["event"].get<std::string>(),
                 message.contains("detail") ? message["detail"].dump() : "null");
}

// Every step of a load is reported, so a test waiting for the page can tell slow from stuck.
void TestHooks::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  // Indexed directly by the WebKitLoadEvent value, whose four values run from started to finished
  // in this order.
  static const char* const names[] = {"load-started", "load-redirected", "load-committed", "load-finished"};
  const char* uri = webkit_web_view_get_uri(view);
  emit_test_line(names[event], nlohmann::json(uri != nullptr ? uri : "").dump());
}

// Returning G_SOURCE_REMOVE destroys the watch, so input_watch_ is zeroed first to keep the
// destructor from removing it again.
gboolean TestHooks::on_stdin(GIOChannel* channel, GIOCondition condition, gpointer self) {
  auto* hooks = static_cast<TestHooks*>(self);
  // A wake-up without readable data means only hang-up or error, so reading stops.
  if ((condition & G_IO_IN) == 0) {
    hooks->input_watch_ = 0;
    return G_SOURCE_REMOVE;
  }
  gchar* line = nullptr;
  gsize length = 0;
  // Reads one line per wake-up; end of input or a read error ends the watch.
  const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
  if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
    g_free(line);
    hooks->input_watch_ = 0;
    return G_SOURCE_REMOVE;
  }
  if (line != nullptr) {
    // Trailing newlines and carriage returns are stripped, so "size\r\n" runs as "size".
    std::string command(line, length);
    while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) command.pop_back();
    hooks->run_command(command);
  }
  g_free(line);
  return G_SOURCE_CONTINUE;
}

// Prints the window's size next to the view's allocation so a test can compare the two.
void TestHooks::report_size() {
  int width = 0;
  int height = 0;
  gtk_window_get_size(window_, &width, &height);
  GtkAllocation view{};
  gtk_widget_get_allocation(GTK_WIDGET(view_), &view);
  emit_test_line("size", nlohmann::json{{"window", {width, height}},
                                        {"view", {view.width, view.height}}}.dump());
}

// Synthesises a press and a release from a GTK accelerator string. The first keymap entry for the
// key value supplies the hardware keycode and group, or 0 when the keymap has none. An accelerator
// that does not parse leaves keyval at 0, and the events are still sent.
void TestHooks::send_key(const std::string& accelerator) {
  guint keyval = 0;
  GdkModifierType modifiers{};
  gtk_accelerator_parse(accelerator.c_str(), &keyval, &modifiers);
  GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(window_));
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(target)),
                                    keyval, &keys, &count);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target));
  for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    // Each event takes its own reference to the window because gdk_event_free releases it.
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
    event->key.group = count > 0 ? static_cast<guint8>(keys[0].group) : 0;
    gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
    // gtk_main_do_event dispatches at once, so the key has already been handled when the "key"
    // line is printed.
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
  emit_test_line("key", nlohmann::json(accelerator).dump());
}

// Sends a left-button press and release to the view's GDK window at the given view coordinates.
void TestHooks::click(int x, int y) {
  GtkWidget* widget = GTK_WIDGET(view_);
  GdkWindow* target = gtk_widget_get_window(widget);
  GtkAllocation box{};
  gtk_widget_get_allocation(widget, &box);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target));
  for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(target));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    // Coordinates are the event window's: the view's own, or its parent's when it draws into that.
    event->button.x = gtk_widget_get_has_window(widget) ? x : box.x + x;
    event->button.y = gtk_widget_get_has_window(widget) ? y : box.y + y;
    event->button.button = 1;
    gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  emit_test_line("click", nlohmann::json{x, y}.dump());
}

// The first word picks the action and the rest is read by stream extraction, so missing numbers
// stay 0. Blank lines do nothing, and unknown words are reported.
void TestHooks::run_command(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "size") {
    report_size();
  } else if (verb == "resize") {
    int width = 0;
    int height = 0;
    in >> width >> height;
    // Missing or non-positive sizes are ignored rather than passed to GTK.
    if (width > 0 && height > 0) gtk_window_resize(window_, width, height);
  } else if (verb == "load") {
    std::string uri;
    in >> uri;
    webkit_web_view_load_uri(view_, uri.c_str());
  } else if (verb == "eval") {
    // The rest of the line is an async function body; its awaited result is printed.
    std::string body;
    // getline keeps the space after "eval"; leading whitespace does not change a function body.
    std::getline(in, body);
    // The body runs with no arguments, world or cancellable. The callback prints the awaited value
    // as JSON, or the error message when the call fails.
    webkit_web_view_call_async_javascript_function(
        view_, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer) {
          GError* error = nullptr;
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(source), result, &error);
          if (value == nullptr) {
            emit_test_line("eval-error", nlohmann::json(error->message).dump());
            g_error_free(error);
            return;
          }
          gchar* json = jsc_value_to_json(value, 0);
          emit_test_line("eval", json != nullptr ? json : "null");
          g_free(json);
          g_object_unref(value);
        },
        nullptr);
  } else if (verb == "key") {
    // Delivers a key press and release as if typed into the window, e.g. "key <Control>plus".
    std::string accelerator;
    in >> accelerator;
    send_key(accelerator);
  } else if (verb == "click") {
    // A real pointer click at view coordinates, as a person's would be (a user gesture).
    int x = 0;
    int y = 0;
    in >> x >> y;
    click(x, y);
  } else if (verb == "snapshot") {
    // What the web view shows, independent of other windows on the same display.
    std::string path;
    in >> path;
    // The path is moved to the heap for the async call. The callback takes it back in a unique_ptr
    // first, so it is freed on the error path too.
    auto* target = new std::string(path);
    webkit_web_view_get_snapshot(
        view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<std::string> file(static_cast<std::string*>(data));
          GError* error = nullptr;
          cairo_surface_t* surface =
              webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
          if (surface == nullptr) {
            emit_test_line("snapshot-error", nlohmann::json(error->message).dump());
            g_error_free(error);
            return;
          }
          // A failed write shows up as "ok": false on the snapshot line, not as a separate error
          // line.
          const auto status = cairo_surface_write_to_png(surface, file->c_str());
          emit_test_line("snapshot", nlohmann::json{{"path", *file},
                                                    {"ok", status == CAIRO_STATUS_SUCCESS},
                                                    {"width", cairo_image_surface_get_width(surface)},
                                                    {"height", cairo_image_surface_get_height(surface)}}
                                         .dump());
          cairo_surface_destroy(surface);
        },
        target);
  } else if (verb == "icon") {
    // Falls back to the process-wide default icons when the window has none of its own. Only the
    // list is freed; the pixbufs in it are not.
    GList* icons = gtk_window_get_icon_list(window_);
    if (icons == nullptr) icons = gtk_window_get_default_icon_list();
    nlohmann::json sizes = nlohmann::json::array();
    for (GList* i = icons; i != nullptr; i = i->next)
      sizes.push_back(gdk_pixbuf_get_width(GDK_PIXBUF(i->data)));
    g_list_free(icons);
    emit_test_line("icon", sizes.dump());
  } else if (verb == "zoom") {
    // Prints the view's current zoom level, for example after a zoom key has been sent.
    emit_test_line("zoom", nlohmann::json(webkit_web_view_get_zoom_level(view_)).dump());
  } else if (verb == "close") {
    // Closes the window as a user would, so the delete-event handler prints "closing" first.
    gtk_window_close(window_);
  } else if (!verb.empty()) {
    emit_test_line("unknown-command", nlohmann::json(verb).dump());
  }
}

}  // namespace velmora::host
