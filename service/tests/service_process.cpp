/*
 * Runs the real service binary as a child process for HTTP tests. The child's stdout comes back
 * through a pipe and is read until the port line appears, while stderr goes to a log file beside
 * the data directory. Once the port is known, a new httplib client is made for each call. Teardown
 * sends SIGTERM and falls back to SIGKILL, then removes the temporary directory if this object
 * created it. run_to_exit launches the binary for flag checks that are expected to exit on their
 * own.
 */
#include "service_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace velmora::testing {

namespace fs = std::filesystem;

// The pid plus a random_device value keeps names apart across parallel test processes and repeated
// calls; create_directories does not fail if the path already exists.
fs::path fresh_dir() {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / ("velmora-service-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

namespace {

// In the child, a negative fd leaves the inherited stream as it is, and env entries are added on
// top of the inherited environment. execv does not search PATH, so args[0] must be a path.
// _exit(127) stops a failed exec from returning into the test's code and running its destructors.
pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int stdout_fd,
            int stderr_fd) {
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (stdout_fd >= 0) dup2(stdout_fd, 1);
    if (stderr_fd >= 0) dup2(stderr_fd, 2);
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

}  // namespace

// A data_dir passed in is used as given and never removed. Otherwise the data goes in a "data"
// subfolder of an owned directory, so the log file, which is created in data_dir_'s parent, ends
// up beside the data and not inside it.
ServiceProcess::ServiceProcess(Options o) {
  if (o.data_dir) {
    data_dir_ = *o.data_dir;
  } else {
    owned_dir_ = fresh_dir();
    data_dir_ = *owned_dir_ / "data";
  }
  log_file_ = data_dir_.parent_path() / ("service-" + std::to_string(std::random_device{}()) + ".log");
  std::vector<std::string> args = {VELMORA_SERVICE_BINARY, "--port", "0", "--data-dir", data_dir_.string()};
  if (o.demo) args.push_back("--demo");
  if (o.test_switches) args.push_back("--test-switches");
  if (o.unlimited_rate) args.insert(args.end(), {"--rate-limit", "0", "--login-rate", "100000"});
  args.insert(args.end(), o.flags.begin(), o.flags.end());
  auto env = o.env;
  if (!env.count("VELMORA_DEMO_PASSWORD")) env["VELMORA_DEMO_PASSWORD"] = kDemoPassword;
  // An explicitly empty password means spawn does not set the variable at all.
  if (env["VELMORA_DEMO_PASSWORD"].empty()) env.erase("VELMORA_DEMO_PASSWORD");

  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  int err = ::open(log_file_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // The parent closes its copy of the write end. If it did not, a child that dies would never give
  // end-of-file, and the loop would run out the full 30 seconds.
  pid_ = spawn(args, env, out[1], err);
  ::close(out[1]);
  ::close(err);
  // The service prints its port once it listens.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // The 200 ms poll lets the deadline be checked even when the child prints nothing.
    if (poll(&p, 1, 200) <= 0) continue;
    ssize_t n = ::read(out[0], buf, sizeof buf);
    // End-of-file or a read error means the child closed stdout or died, and port_ stays 0.
    if (n <= 0) break;
    stdout_.append(buf, static_cast<std::size_t>(n));
    auto at = stdout_.find("listening on http://");
    if (at != std::string::npos && stdout_.find('\n', at) != std::string::npos) {
      auto colon = stdout_.find(':', stdout_.find("//", at) + 2);
      port_ = std::stoi(stdout_.substr(colon + 1));
      break;
    }
  }
  ::close(out[0]);
  if (port_ == 0) {
    stop();
    throw std::runtime_error("the service did not start: " + stdout_ + log());
  }
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
ServiceProcess::~ServiceProcess() {
  stop();
  std::error_code ec;
  if (owned_dir_) fs::remove_all(*owned_dir_, ec);
}

void ServiceProcess::kill_hard() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Reaping the child leaves no zombie, and pid_ = -1 turns later stop() and kill_hard() calls
    // into no-ops.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

void ServiceProcess::stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Waits up to 100 × 50 ms = 5 s for a clean exit before killing the child.
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      usleep(50 * 1000);
    }
    kill_hard();
  }
}

std::string ServiceProcess::log() const {
  std::ifstream in(log_file_);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

httplib::Client ServiceProcess::client() const {
  httplib::Client c("127.0.0.1", port_);
  c.set_read_timeout(30);
  return c;
}

httplib::Headers ServiceProcess::auth(const std::string& token, const std::optional<std::string>& org,
                                      const std::optional<std::string>& branch) const {
  httplib::Headers h = {{"Authorization", "Bearer " + token}};
  if (org) h.emplace("X-Org-Id", *org);
  if (branch) h.emplace("X-Branch-Id", *branch);
  return h;
}

// ADD_FAILURE does not stop the test; the empty token it returns makes the later authorised calls
// fail visibly.
std::string ServiceProcess::login(const std::string& email, const std::string& password) const {
  auto res = client().Post("/api/auth/login", json{{"email", email}, {"password", password}}.dump(), "application/json");
  if (!res || res->status != 200) {
    ADD_FAILURE() << "login failed for " << email << ": " << (res ? res->body : "no answer");
    return {};
  }
  return json::parse(res->body).at("token").get<std::string>();
}

json ServiceProcess::get_json(const std::string& path, const httplib::Headers& headers, int expect_status) const {
  auto res = client().Get(path.c_str(), headers);
  if (!res) {
    ADD_FAILURE() << "no answer for " << path;
    return json();
  }
  EXPECT_EQ(res->status, expect_status) << path << ": " << res->body;
  // Parsing with exceptions off returns a discarded value for a non-JSON body. A wrong status is
  // reported, but the body is still returned for further checks.
  auto j = json::parse(res->body, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << path << " answered non-JSON: " << res->body;
  return j;
}

httplib::Result ServiceProcess::send(const std::string& method, const std::string& path,
                                     const httplib::Headers& headers, const std::string& body,
                                     const std::string& content_type) const {
  httplib::Request req;
  req.method = method;
  req.path = path;
  req.headers = headers;
  // A Content-Type is set only when there is a body.
  if (!body.empty()) {
    req.body = body;
    req.set_header("Content-Type", content_type);
  }
  return client().send(req);
}

int run_to_exit(const std::vector<std::string>& flags) {
  std::vector<std::string> args = {VELMORA_SERVICE_BINARY};
  args.insert(args.end(), flags.begin(), flags.end());
  int devnull = ::open("/dev/null", O_WRONLY);
  pid_t pid = spawn(args, {}, devnull, devnull);
  ::close(devnull);
  int status = 0;
  // A binary that starts serving instead of refusing is stopped and reported as -1.
  for (int i = 0; i < 200; ++i) {
    // Waits at most 200 × 50 ms = 10 s; a child killed by a signal also reports -1.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(50 * 1000);
  }
  ::kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

}  // namespace velmora::testing
