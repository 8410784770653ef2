#pragma once
// Switched on by VELMORA_TEST_HOOKS=1 only. Lets the window test and the benchmark see
// what the page does (lines "velmora-test: <event> <json>" on stdout) and drive the
// window (one command per line on stdin: size, resize W H, load URI, eval BODY,
// key ACCELERATOR, click X Y, icon, zoom, snapshot PNG-PATH, close).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace velmora::host {

class TestHooks {
 public:
  TestHooks(GtkWindow* window, WebKitWebView* view, WebKitUserContentManager* content);
  ~TestHooks();
  TestHooks(const TestHooks&) = delete;
  TestHooks& operator=(const TestHooks&) = delete;

  // The script the hooks add to every page; the benchmark's reference window uses it too.
  static const char* page_script();

 private:
  static void on_page_event(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer self);
  static gboolean on_stdin(GIOChannel*, GIOCondition, gpointer self);
  void run_command(const std::string& line);
  void report_size();
  void send_key(const std::string& accelerator);
  void click(int x, int y);

  GtkWindow* window_;
  WebKitWebView* view_;
  GIOChannel* input_ = nullptr;
  guint input_watch_ = 0;
};

void emit_test_line(const std::string& event, const std::string& json);

}  // namespace velmora::host
