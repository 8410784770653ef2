#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct Settings {
  std::string bind = "127.0.0.1";
  int port = 8080;  // 0 picks a free port and prints it
  std::string data_dir = "velmora-data";
  std::optional<std::string> site_dir;
  std::int64_t token_ttl_seconds = 12 * 3600;
  std::vector<std::string> allowed_origins;  // empty: the defaults below
  std::vector<std::string> allowed_hosts;    // Host headers answered; empty: the defaults below
  double rate_per_second = 50;              // per client; 0 turns the limit off
  double rate_burst = 200;
  int login_attempts_per_minute = 10;  // per client address
  std::size_t max_json_body = 1 << 20;
  std::size_t max_upload_body = 6 << 20;
  int worker_threads = 64;
  int max_streams = 256;
  int heartbeat_seconds = 15;
  int event_buffer = 1024;
  int db_connections = 32;
  bool demo = false;
  bool test_switches = false;
  bool log_requests = true;
  std::string admin_email = "admin@velmora.local";
  // Secrets come from the environment only, never from the command line.
  std::optional<std::string> signing_key;
  std::optional<std::string> admin_password;
  std::optional<std::string> demo_password;

  bool loopback() const;
  std::vector<std::string> effective_origins(int actual_port) const;
  std::vector<std::string> effective_hosts(int actual_port) const;
};

struct SettingsResult {
  Settings settings;
  std::string error;  // non-empty: refuse to start
  bool help = false;
};

// Environment first, then flags; flags win.
SettingsResult parse_settings(int argc, const char* const* argv, const std::vector<std::string>& environ_pairs);
std::string settings_usage();

}  // namespace velmora
