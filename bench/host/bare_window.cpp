// Reference for the host benchmark: the least a WebKitGTK program needs to show the
// same site: one window, one web view, the site's files read straight from a folder.
// It reports paint events in the host's test-hook format and closes on "close" (stdin).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

#include "linux/test_hooks.hpp"

namespace {

// Set once in main from argv[1] before the main loop starts; every request path is appended to it.
std::string site_dir;

// Takes the text after the last dot: "app.mjs" gives text/javascript, a path without a dot gives
// an empty extension, and any unlisted extension falls to application/octet-stream.
const char* mime_for(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
  if (ext == "html") return "text/html";
  if (ext == "js" || ext == "mjs") return "text/javascript";
  if (ext == "css") return "text/css";
  if (ext == "wasm") return "application/wasm";
  if (ext == "svg") return "image/svg+xml";
  if (ext == "json") return "application/json";
  if (ext == "woff2") return "font/woff2";
  if (ext == "png") return "image/png";
  return "application/octet-stream";
}

void on_request(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  std::string file = site_dir + path;
  if (!g_file_test(file.c_str(), G_FILE_TEST_IS_REGULAR)) {
    file = site_dir + "/index.html";
    path = "/index.html";
  }
  gchar* bytes = nullptr;
  gsize size = 0;
  g_file_get_contents(file.c_str(), &bytes, &size, nullptr);
  // The stream takes ownership of bytes and frees them with g_free; the local reference is dropped
  // after finish.
  GInputStream* stream = g_memory_input_stream_new_from_data(bytes, static_cast<gssize>(size), g_free);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(size), mime_for(path));
  g_object_unref(stream);
}

// Prints every message the page posts to the velmoraTest handler as one stdout line, flushing so a
// process reading through a pipe sees it at once.
void on_page_event(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  std::printf("velmora-test: page-raw %s\n", text);
  std::fflush(stdout);
  g_free(text);
}

// On end of input or an error the watch is removed; a line starting with "close" closes the
// window, whose destroy handler ends gtk_main.
gboolean on_stdin(GIOChannel* channel, GIOCondition, gpointer window) {
  gchar* line = nullptr;
  if (g_io_channel_read_line(channel, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    return G_SOURCE_REMOVE;
  }
  if (g_str_has_prefix(line, "close")) gtk_window_close(GTK_WINDOW(window));
  g_free(line);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_bench_bare_window <site folder>\n");
    return 2;
  }
  site_dir = argv[1];
  gtk_init(&argc, &argv);

  WebKitWebContext* web = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(web, "bench", on_request, nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(web),
                                                        "bench");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(
      webkit_web_context_get_security_manager(web), "bench");
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // Injected at document start in the top frame so the test hooks exist before the site's own
  // scripts run.
  WebKitUserScript* script = webkit_user_script_new(
      velmora::host::TestHooks::page_script(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  // The handler name must match the detail of the signal connected below.
  webkit_user_content_manager_register_script_message_handler(content, "velmoraTest");
  g_signal_connect(content, "script-message-received::velmoraTest", G_CALLBACK(on_page_event), nullptr);

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web,
                                            "user-content-manager", content, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1400, 900);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, G_IO_IN, on_stdin, window);
  // The path "/" is served as index.html by on_request.
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bench://app/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
