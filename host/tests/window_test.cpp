// Runs the real host program, packed with the fixture site, and watches it through its
// test hooks. Needs an X display (the test command provides one with Xvfb).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

// Declared so the child can be started with a copy of this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// An unset or empty DISPLAY counts as no display, and the window tests skip.
bool have_display() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The host as a child process: commands in on stdin, event lines out on stdout,
// its log kept in a file for the checks.
class HostProcess {
 public:
  HostProcess(const std::string& name, std::vector<std::string> args,
              std::vector<std::string> env_changes) {
    // Each run gets a fresh home directory under its own name, so no data, cache or config carries
    // over from an earlier run.
    artefacts_ = fs::path(VELMORA_HOST_ARTEFACTS);
    fs::create_directories(artefacts_);
    stderr_file_ = artefacts_ / (name + ".stderr.txt");
    const fs::path home = artefacts_ / (name + "-home");
    fs::remove_all(home);
    fs::create_directories(home);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    for (auto& change : env_changes) {
      // The key keeps its '=', so "DISPLAY=" removes DISPLAY but not other names that merely start
      // with it. Every change needs an '='; without one the key is empty and matches every
      // variable.
      const auto key = change.substr(0, change.find('=') + 1);
      std::erase_if(env, [&](const std::string& e) { return e.starts_with(key); });
      if (change.back() != '=') env.push_back(change);  // "NAME=" removes NAME
    }

    // in_pipe becomes the child's stdin and out_pipe its stdout; stderr goes to a file that is
    // truncated for each run.
    int in_pipe[2];
    int out_pipe[2];
    EXPECT_EQ(pipe(in_pipe), 0);
    EXPECT_EQ(pipe(out_pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, stderr_file_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child drops the parent's ends: if it kept the write end of its own stdin, closing
    // to_host_ could never give it end of input.
    posix_spawn_file_actions_addclose(&actions, in_pipe[1]);
    posix_spawn_file_actions_addclose(&actions, out_pipe[0]);

    std::vector<std::string> argv_text{VELMORA_HOST_FIXTURE};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv and envp point into argv_text and env, which stay alive until posix_spawn has returned.
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the child's ends, so reading from_host_ sees end of file once the host
    // exits.
    close(in_pipe[0]);
    close(out_pipe[1]);
    to_host_ = in_pipe[1];
    from_host_ = out_pipe[0];
  }

  ~HostProcess() {
    // exit_status_ is set only by wait_exit, so a host that was never reaped is killed and reaped
    // here.
    if (pid_ > 0 && !exit_status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(to_host_);
    close(from_host_);
  }

  void send(const std::string& command) {
    const std::string line = command + "\n";
    // ASSERT inside a void helper returns only from send; the test carries on.
    ASSERT_EQ(write(to_host_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }

  // Waits for the next event line "velmora-test: <event> <json>" with that event.
  std::optional<json> wait_for(const std::string& event, std::chrono::seconds timeout = 30s) {
    // Every line taken from the buffer goes into events_, including lines for other events, which
    // are consumed here. A later wait for one of those will not find it; only events() still holds
    // it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string prefix = "velmora-test: " + event + " ";
    while (true) {
      while (true) {
        const auto newline = buffer_.find('\n');
        if (newline == std::string::npos) break;
        const std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        events_.push_back(line);
        // Parsing without exceptions turns bad JSON into a discarded value instead of throwing.
        if (line.starts_with(prefix)) return json::parse(line.substr(prefix.size()), nullptr, false);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{from_host_, POLLIN, 0};
      // A timeout or a poll error ends the wait with nullopt.
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const auto n = read(from_host_, chunk, sizeof chunk);
      // Zero bytes means the host closed its stdout, so no more events can come.
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Waits for the page to say it is ready. Progress (load steps, paints, frames) keeps the wait
  // going; a failed load, a dead web process, the host's exit or a minute without any event
  // ends it with a diagnostic naming what was seen.
  std::optional<json> wait_ready(std::string& why) {
    // The diagnostic lists only the events recorded since this call began.
    const std::size_t seen_before = events_.size();
    // Each step waits at most 60 s, but a steady stream of progress events can keep the wait going
    // for up to 180 s in total.
    const auto overall = std::chrono::steady_clock::now() + 180s;
    while (std::chrono::steady_clock::now() < overall) {
      auto event = next_event(60s);
      if (!event) {
        why = "no event from the host for 60 s";
        break;
      }
      const auto& [name, detail] = *event;
      if (name == "page:ready") return detail;
      if (name == "load-failed" || name == "web-process-terminated") {
        why = name + " " + detail.dump();
        break;
      }
    }
    // why is still empty only if the 180 s ran out.
    if (why.empty()) why = "page:ready not seen within 180 s";
    why += "\nevents seen:";
    for (std::size_t i = seen_before; i < events_.size(); ++i) why += "\n  " + events_[i];
    why += "\nhost log:\n" + log();
    return std::nullopt;
  }

  // The next event line, as its name and details.
  std::optional<std::pair<std::string, json>> next_event(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string prefix = "velmora-test: ";
    while (true) {
      const auto newline = buffer_.find('\n');
      if (newline != std::string::npos) {
        const std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        events_.push_back(line);
        // Lines without the prefix are skipped but stay in events_.
        if (!line.starts_with(prefix)) continue;
        // The name ends at the first space after the prefix. With no space, as in "velmora-test:
        // closing", the whole rest is the name and the detail is null.
        const auto space = line.find(' ', prefix.size());
        const std::string name = line.substr(prefix.size(), space - prefix.size());
        return std::make_pair(name, space == std::string::npos ? json()
                                                               : json::parse(line.substr(space + 1), nullptr, false));
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{from_host_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const auto n = read(from_host_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  std::optional<int> wait_exit(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // Checks every 20 ms without blocking. A signal death is reported as 128 plus the signal, so
      // SIGKILL gives 137.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exit_status_;
      }
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }

  std::string log() const { return read_text(stderr_file_); }
  const std::vector<std::string>& events() const { return events_; }
  const fs::path& artefacts() const { return artefacts_; }

 private:
  pid_t pid_ = -1;
  int to_host_ = -1;
  int from_host_ = -1;
  std::string buffer_;
  std::vector<std::string> events_;
  fs::path artefacts_;
  fs::path stderr_file_;
  std::optional<int> exit_status_;
};

// Stands in for the local service: answers GET /health with CORS open to any origin.
class FakeApi {
 public:
  FakeApi() {
    // The zeroed address has port 0, so the kernel picks a free port, and getsockname reads it
    // back.
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The request is not parsed: any connection that sends bytes gets the same 200 "ok" and counts
    // one request.
    thread_ = std::thread([this] {
      while (true) {
        const int client = accept(fd_, nullptr, nullptr);
        // accept fails once the destructor shuts the socket down, which ends the loop.
        if (client < 0) return;
        char buffer[4096];
        const auto n = read(client, buffer, sizeof buffer);
        const std::string body = "ok";
        if (n > 0) {
          ++requests;
          const std::string response =
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nAccess-Control-Allow-Origin: *\r\n"
              "Content-Length: 2\r\nConnection: close\r\n\r\n" + body;
          (void)!write(client, response.data(), response.size());
        }
        close(client);
      }
    });
  }
  ~FakeApi() {
    // shutdown wakes the thread blocked in accept, so join does not hang.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  // Bound on all addresses, reached through the loopback address.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Atomic because the server thread increments it while the test thread reads it.
  std::atomic<int> requests{0};

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

std::vector<std::string> hooks_on() { return {"VELMORA_TEST_HOOKS=1"}; }

TEST(HostStartup, UnusableApiUrlFailsContextCreationWith101) {
  HostProcess host("bad-api-url", {"--api-url", "not-a-url"}, {});
  // Waits for the exit status; a status of 101 together with this log line marks a failed context
  // creation.
  EXPECT_EQ(host.wait_exit(30s), 101);
  EXPECT_NE(host.log().find("the generated context failed during creation"), std::string::npos)
      << host.log();
}

TEST(HostStartup, NoDisplayIsARunFailureWith101) {
  // "DISPLAY=" and "WAYLAND_DISPLAY=" remove those variables from the child's environment.
  HostProcess host("no-display", {}, {"DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(host.wait_exit(30s), 101);
  EXPECT_EQ(host.log().rfind("error while running velmora-dashboard: ", 0), 0u) << host.log();
}

TEST(HostWindow, ShowsEntryPageAnswersPingAndEnforcesThePolicy) {
  if (!have_display()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
  FakeApi api;
  HostProcess host("entry-page", {"--api-url", api.url()}, hooks_on());
  std::string why;
  const auto ready = host.wait_ready(why);
  ASSERT_TRUE(ready) << why;
  SCOPED_TRACE(ready->dump(2));
  const auto& r = *ready;
  // The page:ready detail carries the results of the page's own probes of the bridge, the policy
  // and the API.
  EXPECT_EQ(r["path"], "/");
  EXPECT_EQ(r["apiUrl"], api.url());
  EXPECT_EQ(r["ping"], "pong");
  EXPECT_EQ(r["version"], "1.4.20");
  EXPECT_EQ(r["unknownCommand"], "unknown command `pong`");
  EXPECT_EQ(r["listedInline"], true) << "the packed inline script is listed and runs";
  EXPECT_EQ(r["unlistedInline"], false) << "an inline script outside the digests is blocked";
  EXPECT_EQ(r["remoteScript"], "blocked");
  EXPECT_NE(r["bridgeHttp"].get<std::string>().find("only https"), std::string::npos);
  EXPECT_NE(r["bridgeOtherHost"].get<std::string>().find("outside the allowed scope"),
            std::string::npos);
  const auto& bad = r["badInput"];
  EXPECT_EQ(bad["notAnObject"], "a command needs a name");
  EXPECT_NE(bad["userInfo"].get<std::string>().find("user information"), std::string::npos);
  EXPECT_NE(bad["malformed"].get<std::string>().find("malformed URL"), std::string::npos);
  EXPECT_NE(bad["oversized"].get<std::string>().find("larger than the bridge allows"),
            std::string::npos);
  EXPECT_EQ(bad["unknownRequest"], "no such request");
  EXPECT_EQ(bad["argsNotObject"], "fetch expects an object of options");
  EXPECT_EQ(r["pingAfterBadInput"], "pong");
  EXPECT_EQ(r["wasm"], 42) << "served as application/wasm and compiled by streaming";
  EXPECT_EQ(r["api"], "200 ok") << "connect-src admits the API origin";
  EXPECT_TRUE(r["outsideApi"].get<std::string>().starts_with("failed")) << "other origins refused";
  // The first check shows the allowed call arrived; the second shows that nothing else reached
  // this server.
  EXPECT_GE(api.requests.load(), 1);
  EXPECT_EQ(api.requests.load(), 1) << "the refused origin must never be contacted";

  // Searches every recorded line, including those consumed by earlier waits, for a script-src
  // violation with the given blocked value.
  const auto violation = [&](const std::string& blocked) {
    return std::any_of(host.events().begin(), host.events().end(), [&](const std::string& line) {
      return line.find("page:csp-violation") != std::string::npos &&
             line.find("script-src") != std::string::npos &&
             line.find("\"blocked\":\"" + blocked + "\"") != std::string::npos;
    });
  };
  EXPECT_TRUE(violation("inline")) << "the unlisted inline script is a script-src violation";
  EXPECT_TRUE(violation("https://scripts.not-allowed.example/tracker.js"))
      << "a script host outside script-src is refused by the policy, not just unreachable";

  host.send("icon");
  const auto icon = host.wait_for("icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(*icon, json::parse("[32,128,256]")) << "the application's icons are the window's";

  host.send("size");
  const auto initial = host.wait_for("size");
  ASSERT_TRUE(initial);
  // The view starts at 1400 by 900.
  EXPECT_EQ((*initial)["view"], json::parse("[1400,900]"));

  // The screenshot is kept as a test artefact for people to look at.
  const auto shot = host.artefacts() / "host-window.png";
  // The old file is removed so the size check reads this run's screenshot.
  fs::remove(shot);
  host.send("snapshot " + shot.string());
  const auto snapshot = host.wait_for("snapshot");
  ASSERT_TRUE(snapshot) << "no snapshot";
  EXPECT_EQ((*snapshot)["ok"], true);
  EXPECT_EQ((*snapshot)["width"], 1400);
  EXPECT_EQ((*snapshot)["height"], 900);
  // More than 1000 bytes shows that a real image was written.
  EXPECT_GT(fs::file_size(shot), 1000u);

  host.send("close");
  EXPECT_TRUE(host.wait_for("closing"));
  EXPECT_EQ(host.wait_exit(20s), 0);
}

TEST(HostWindow, DeepRouteIsAnsweredWithTheEntryPage) {
  if (!have_display()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
  HostProcess host("deep-route", {}, hooks_on());
  std::string why;
  ASSERT_TRUE(host.wait_ready(why)) << why;
  // The same window loads a deep route; the second wait_ready takes the next page:ready, whose
  // path and search are split apart.
  host.send("load velmora://app/settings/brand?tab=logo");
  const auto ready = host.wait_ready(why);
  ASSERT_TRUE(ready) << why;
  EXPECT_EQ((*ready)["path"], "/settings/brand");
  EXPECT_EQ((*ready)["search"], "?tab=logo");
  EXPECT_EQ((*ready)["ping"], "pong");
  EXPECT_NE(host.log().find("Asset `/settings/brand` not found; fallback to index.html"),
            std::string::npos)
      << host.log();
  host.send("close");
  EXPECT_EQ(host.wait_exit(20s), 0);
}

TEST(HostWindow, ShrinkingStopsAtTheMinimumSize) {
  if (!have_display()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
  HostProcess host("minimum-size", {}, hooks_on());
  std::string why;
  ASSERT_TRUE(host.wait_ready(why)) << why;
  // 800 by 500 is below the minimum, so window and view are held at 1024 by 700.
  host.send("resize 800 500");
  const auto resized = host.wait_for("page:resize");
  ASSERT_TRUE(resized) << "the page saw no resize";
  EXPECT_EQ((*resized)["width"], 1024);
  EXPECT_EQ((*resized)["height"], 700);
  host.send("size");
  const auto size = host.wait_for("size");
  ASSERT_TRUE(size);
  EXPECT_EQ((*size)["window"], json::parse("[1024,700]"));
  EXPECT_EQ((*size)["view"], json::parse("[1024,700]"));

  // A size above the minimum is honoured, showing the window can still be resized.
  host.send("resize 1200 800");
  const auto grown = host.wait_for("page:resize");
  ASSERT_TRUE(grown);
  EXPECT_EQ((*grown)["width"], 1200) << "still resizable above the minimum";
  host.send("close");
  EXPECT_EQ(host.wait_exit(20s), 0);
}

TEST(HostWindow, ZoomShortcutsAreOff) {
  if (!have_display()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
  HostProcess host("zoom-keys", {}, hooks_on());
  std::string why;
  ASSERT_TRUE(host.wait_ready(why)) << why;
  // The page appends each key as "ctrl+" plus e.key plus a space, so the test can read back what
  // arrived.
  host.send("eval document.body.dataset.keys = ''; document.addEventListener('keydown', "
            "(e) => { document.body.dataset.keys += (e.ctrlKey ? 'ctrl+' : '') + e.key + ' '; }); "
            "return true");
  ASSERT_TRUE(host.wait_for("eval"));
  for (const char* key : {"<Control>plus", "<Control>equal", "<Control>KP_Add", "<Control>minus",
                          "<Control>0"}) {
    host.send(std::string("key ") + key);
    ASSERT_TRUE(host.wait_for("key"));
  }
  // Key events reach the web process asynchronously; ask until all five have arrived.
  const std::string all_keys = "ctrl++ ctrl+= ctrl++ ctrl+- ctrl+0 ";
  std::optional<json> typed;
  // Up to 100 tries, 50 ms apart, before giving up.
  for (int attempt = 0; attempt < 100 && !(typed && *typed == all_keys); ++attempt) {
    std::this_thread::sleep_for(50ms);
    host.send("eval return document.body.dataset.keys");
    typed = host.wait_for("eval");
  }
  ASSERT_TRUE(typed);
  EXPECT_EQ(*typed, all_keys) << "the keys reached the page";
  host.send("zoom");
  const auto zoom = host.wait_for("zoom");
  ASSERT_TRUE(zoom);
  // The keys reached the page, yet the zoom level stays 1.0.
  EXPECT_EQ(zoom->get<double>(), 1.0);
  host.send("close");
  EXPECT_EQ(host.wait_exit(20s), 0);
}

TEST(HostWindow, OnlyALinkThePersonClicksLeavesTheAppAndItOpensOutside) {
  if (!have_display()) GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
  HostProcess host("navigation", {}, hooks_on());
  std::string why;
  ASSERT_TRUE(host.wait_ready(why)) << why;
  // Reads the current address through eval; each call consumes one eval event.
  const auto where = [&] {
    host.send("eval return location.href");
    return host.wait_for("eval");
  };
  const auto start = where();
  ASSERT_TRUE(start);
  ASSERT_TRUE(start->get<std::string>().starts_with("velmora://app/"));

  // A local file and a popup are refused by the web view itself, before the window is asked.
  for (const char* attempt : {"location.assign('file:///etc/hostname')", "window.open('https://outside.example/popup')"}) {
    host.send(std::string("eval ") + attempt + "; return true");
    ASSERT_TRUE(host.wait_for("eval")) << attempt;
    // Compares the optionals, so a missing answer also fails the check.
    EXPECT_EQ(where(), start) << attempt;
  }
  // Scripted changes of address and a script's click are asked about, and refused.
  for (const std::string& attempt :
       {std::string("location.href = 'https://outside.example/took-over'"),
        // Run later from a timer: the test's own evaluation counts as the person's gesture, a page's timer does not.
        std::string("const a = document.createElement('a'); a.href = 'https://outside.example/scripted'; "
                    "document.body.append(a); setTimeout(() => a.click(), 1500)")}) {
    // The event count is noted first, because the wait for the eval answer can swallow an earlier
    // refusal into events(); those lines are searched before waiting up to 20 s for a new one.
    const auto seen = host.events().size();
    host.send("eval " + attempt + "; return true");
    ASSERT_TRUE(host.wait_for("eval")) << attempt;
    // The refusal may be reported before the script's own answer.
    const bool refused =
        std::any_of(host.events().begin() + static_cast<std::ptrdiff_t>(seen), host.events().end(),
                    [](const std::string& line) { return line.find("navigation-refused") != std::string::npos; }) ||
        host.wait_for("navigation-refused", 20s).has_value();
    std::string seen_lines;
    // Collects the lines seen since sending, for the failure message.
    for (auto i = seen; i < host.events().size(); ++i) seen_lines += host.events()[i] + "\n";
    ASSERT_TRUE(refused) << attempt << "\n" << seen_lines;
    const auto now = where();
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, *start) << attempt;
  }

  // A link the person clicks opens in the browser, and the window stays.
  host.send("eval document.body.insertAdjacentHTML('beforeend', '<a id=\"legal\" href=\"https://outside.example/terms\" "
            "style=\"position:fixed;left:0;top:0;width:300px;height:200px;display:block;z-index:2147483647;"
            "background:#fff\">Terms</a>'); return true");
  ASSERT_TRUE(host.wait_for("eval"));
  // The click is a real input event, so it counts as the person's gesture.
  host.send("click 100 100");
  const auto outside = host.wait_for("open-outside", 20s);
  ASSERT_TRUE(outside) << host.log();
  // The link's address is handed outside, and the check below shows the page's own address did not
  // change.
  EXPECT_EQ(*outside, "https://outside.example/terms");
  const auto after = where();
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, *start);
  host.send("close");
  EXPECT_EQ(host.wait_exit(20s), 0);
}

}  // namespace
