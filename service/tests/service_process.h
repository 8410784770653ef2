#pragma once
// Starts the real service binary on a free port with a fresh data directory,
// for tests that talk to it over HTTP.
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

using json = nlohmann::json;

inline constexpr const char* kDemoPassword = "demo-pass-123";

std::filesystem::path fresh_dir();

class ServiceProcess {
 public:
  struct Options {
    std::vector<std::string> flags;
    std::map<std::string, std::string> env;
    std::optional<std::filesystem::path> data_dir;  // default: a fresh temporary one
    bool demo = true;
    bool test_switches = true;
    bool unlimited_rate = true;
  };
  ServiceProcess() : ServiceProcess(Options{}) {}
  explicit ServiceProcess(Options options);
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  void kill_hard();  // SIGKILL, no clean-up
  void stop();       // SIGTERM and wait
  int port() const { return port_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  const std::string& startup_output() const { return stdout_; }
  std::string log() const;  // what the service wrote to stderr so far

  httplib::Client client() const;
  httplib::Headers auth(const std::string& token, const std::optional<std::string>& org = std::nullopt,
                        const std::optional<std::string>& branch = std::nullopt) const;
  // Signs in and returns the token (fails the test on error).
  std::string login(const std::string& email, const std::string& password = kDemoPassword) const;
  json get_json(const std::string& path, const httplib::Headers& headers, int expect_status = 200) const;
  // Any request; a non-empty body goes with `content_type`.
  httplib::Result send(const std::string& method, const std::string& path, const httplib::Headers& headers,
                       const std::string& body = "", const std::string& content_type = "application/json") const;

 private:
  std::filesystem::path data_dir_;
  std::optional<std::filesystem::path> owned_dir_;  // removed when the test is done
  std::filesystem::path log_file_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string stdout_;
};

// Runs the binary to completion with these flags; returns its exit status.
int run_to_exit(const std::vector<std::string>& flags);

}  // namespace velmora::testing
