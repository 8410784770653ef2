/*
 * Builds a Settings value from environment pairs and command-line arguments through one table of
 * options, each row pairing a flag, an environment variable, help text and an apply function that
 * checks a raw string and stores it. parse_settings applies environment values first, in table
 * order, then flags in argument order, so a flag overwrites what the environment set; the first
 * rejected value stops parsing with an error naming the variable or flag. settings_usage prints
 * the same table, and rows with an empty flag can only be set from the environment.
 */
#include "common/settings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace velmora {

namespace {

// Accepts only a whole-string integer within [lo, hi]: stoll stops at the first non-digit, so
// "12x" leaves pos at 2 and is refused, and its exceptions for no digits or a value beyond long
// long are caught and turned into false. out changes only on success.
bool parse_int(const std::string& v, long long lo, long long hi, long long& out) {
  try {
    std::size_t pos = 0;
    long long n = std::stoll(v, &pos);
    if (pos != v.size() || n < lo || n > hi) return false;
    out = n;
    return true;
  } catch (...) {
    return false;
  }
}

// The range test is negated rather than written as two rejecting comparisons so that a NaN, which
// fails every comparison, is refused too.
bool parse_double(const std::string& v, double lo, double hi, double& out) {
  try {
    std::size_t pos = 0;
    double n = std::stod(v, &pos);
    if (pos != v.size() || !(n >= lo && n <= hi)) return false;
    out = n;
    return true;
  } catch (...) {
    return false;
  }
}

// Case-sensitive: "TRUE" or "Yes" count as off, as does any text not listed here.
bool truthy(const std::string& v) { return v == "1" || v == "true" || v == "yes" || v == "on"; }

// Items are trimmed of spaces and tabs and blank items dropped, so " a , ,b" gives {"a", "b"} and
// a value of only commas and blanks gives an empty list.
std::vector<std::string> split_list(const std::string& v) {
  std::vector<std::string> out;
  std::stringstream ss(v);
  std::string item;
  while (std::getline(ss, item, ','))
    if (auto b = item.find_first_not_of(" \t"); b != std::string::npos)
      out.push_back(item.substr(b, item.find_last_not_of(" \t") - b + 1));
  return out;
}

// apply returns false to reject a value and may already have written to Settings when it does, as
// the allowed-hosts row stores an empty list before refusing it.
struct Option {
  std::string flag;  // without dashes
  std::string env;   // empty: no variable
  bool takes_value;
  std::string help;
  std::function<bool(Settings&, const std::string&)> apply;
};

std::vector<Option> options() {
  // Range-checks as long long, then casts to the member's own type (int, int64_t or size_t), so
  // the bounds given with each member must fit that type.
  auto integer = [](auto member, long long lo, long long hi) {
    return [=](Settings& s, const std::string& v) {
      long long n;
      if (!parse_int(v, lo, hi, n)) return false;
      s.*member = static_cast<std::remove_reference_t<decltype(s.*member)>>(n);
      return true;
    };
  };
  // The text rows use cond && (assign, true): the assignment runs only when the check passes and
  // the comma makes the result true. An empty origins list is accepted and means the defaults,
  // while an empty hosts list is refused.
  return {
      {"bind", "VELMORA_BIND", true, "address to listen on (default 127.0.0.1)",
       [](Settings& s, const std::string& v) { return !v.empty() && (s.bind = v, true); }},
      {"port", "VELMORA_PORT", true, "port (default 8080; 0 picks a free one)", integer(&Settings::port, 0, 65535)},
      {"data-dir", "VELMORA_DATA_DIR", true, "directory of the database and signing key (default ./velmora-data)",
       [](Settings& s, const std::string& v) { return !v.empty() && (s.data_dir = v, true); }},
      {"site-dir", "VELMORA_SITE_DIR", true, "built site to serve outside /api (default: API only)",
       [](Settings& s, const std::string& v) { return !v.empty() && (s.site_dir = v, true); }},
      {"token-ttl", "VELMORA_TOKEN_TTL", true, "sign-in token lifetime in seconds (default 43200)",
       integer(&Settings::token_ttl_seconds, 60, 30LL * 24 * 3600)},
      {"allowed-origins", "VELMORA_ALLOWED_ORIGINS", true,
       "comma-separated browser origins allowed to call the API (default velmora://app and the service's own)",
       [](Settings& s, const std::string& v) { return (s.allowed_origins = split_list(v), true); }},
      {"allowed-hosts", "VELMORA_ALLOWED_HOSTS", true,
       "comma-separated Host names the service answers for, with their port (default: the bound address, "
       "localhost and 127.0.0.1 on the service's port)",
       [](Settings& s, const std::string& v) { return (s.allowed_hosts = split_list(v), !s.allowed_hosts.empty()); }},
      {"rate-limit", "VELMORA_RATE_LIMIT", true, "requests per second per client (default 50; 0 = off)",
       [](Settings& s, const std::string& v) { return parse_double(v, 0, 1e7, s.rate_per_second); }},
      {"rate-burst", "VELMORA_RATE_BURST", true, "requests a client may make at once (default 200)",
       [](Settings& s, const std::string& v) { return parse_double(v, 1, 1e7, s.rate_burst); }},
      {"login-rate", "VELMORA_LOGIN_RATE", true, "sign-in attempts per minute per client (default 10)",
       integer(&Settings::login_attempts_per_minute, 1, 100000)},
      {"max-body", "VELMORA_MAX_BODY", true, "largest JSON body in bytes (default 1048576)",
       integer(&Settings::max_json_body, 1024, 64LL << 20)},
      {"max-upload", "VELMORA_MAX_UPLOAD", true, "largest form upload in bytes (default 6291456)",
       integer(&Settings::max_upload_body, 1024, 256LL << 20)},
      {"threads", "VELMORA_THREADS", true, "worker threads for ordinary requests (default 64)",
       integer(&Settings::worker_threads, 2, 4096)},
      {"max-streams", "VELMORA_MAX_STREAMS", true, "open live-update streams allowed at once (default 256)",
       integer(&Settings::max_streams, 1, 100000)},
      {"heartbeat", "VELMORA_HEARTBEAT_SECONDS", true, "seconds between stream heartbeats (default 15)",
       integer(&Settings::heartbeat_seconds, 1, 3600)},
      {"event-buffer", "VELMORA_EVENT_BUFFER", true, "live events kept for reconnects (default 1024)",
       integer(&Settings::event_buffer, 16, 1000000)},
      {"db-connections", "VELMORA_DB_CONNECTIONS", true, "most database connections open at once (default 32)",
       integer(&Settings::db_connections, 1, 256)},
      {"admin-email", "VELMORA_ADMIN_EMAIL", true, "e-mail of the first operator account (default admin@velmora.local)",
       [](Settings& s, const std::string& v) { return v.find('@') != std::string::npos && (s.admin_email = v, true); }},
      {"demo", "VELMORA_DEMO", false, "seed the demo shop into an empty database",
       [](Settings& s, const std::string& v) { return (s.demo = truthy(v), true); }},
      {"test-switches", "VELMORA_TEST_SWITCHES", false,
       "enable the test clock, fault switch and outbox (loopback only)",
       [](Settings& s, const std::string& v) { return (s.test_switches = truthy(v), true); }},
      {"quiet", "VELMORA_QUIET", false, "do not log requests",
       [](Settings& s, const std::string& v) { return (s.log_requests = !truthy(v), true); }},
      {"", "VELMORA_SIGNING_KEY", true, "token signing key (64 hex digits, or any text of 32+ characters)",
       [](Settings& s, const std::string& v) { return v.size() >= 32 && (s.signing_key = v, true); }},
      {"", "VELMORA_ADMIN_PASSWORD", true, "password of the first operator account (default: random, printed once)",
       [](Settings& s, const std::string& v) { return v.size() >= 8 && (s.admin_password = v, true); }},
      {"", "VELMORA_DEMO_PASSWORD", true, "password of every demo account (default: random, printed once)",
       [](Settings& s, const std::string& v) { return v.size() >= 8 && (s.demo_password = v, true); }},
  };
}

bool is_loopback_address(const std::string& a) {
  return a == "localhost" || a == "::1" || a.rfind("127.", 0) == 0;
}

}  // namespace

bool Settings::loopback() const { return is_loopback_address(bind); }

// A configured list replaces the defaults instead of adding to them; the defaults use the real
// port, so with port 0 they name the port the socket got.
std::vector<std::string> Settings::effective_origins(int actual_port) const {
  if (!allowed_origins.empty()) return allowed_origins;
  std::string p = std::to_string(actual_port);
  return {"velmora://app", "http://127.0.0.1:" + p, "http://localhost:" + p};
}

// Lower-cases and deduplicates in first-seen order. With no list the bind address comes first,
// bracketed when it holds a colon, so bind "::1" on port 8080 adds "[::1]:8080" and the later
// "[::1]" default is dropped as a repeat.
std::vector<std::string> Settings::effective_hosts(int actual_port) const {
  std::vector<std::string> out;
  auto add = [&](std::string h) {
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(out.begin(), out.end(), h) == out.end()) out.push_back(std::move(h));
  };
  if (!allowed_hosts.empty()) {
    for (const auto& h : allowed_hosts) add(h);
    return out;
  }
  std::string p = ":" + std::to_string(actual_port);
  add((bind.find(':') != std::string::npos ? "[" + bind + "]" : bind) + p);
  add("localhost" + p);
  add("127.0.0.1" + p);
  add("[::1]" + p);
  return out;
}

std::string settings_usage() {
  std::ostringstream o;
  o << "usage: velmora-service [options]\n\nOptions (each also read from its environment variable):\n";
  for (const auto& opt : options()) {
    if (opt.flag.empty()) continue;
    o << "  --" << opt.flag << (opt.takes_value ? " VALUE" : "") << "  [" << opt.env << "]\n      " << opt.help << "\n";
  }
  o << "\nSecrets, from the environment only:\n";
  for (const auto& opt : options())
    if (opt.flag.empty()) o << "  " << opt.env << "\n      " << opt.help << "\n";
  return o.str();
}

// Environment pairs split at the first '=' only, so values may contain '='; a repeated name keeps
// its last value. Rows are applied in table order, so an error names the first failing row, not
// the first failing pair.
SettingsResult parse_settings(int argc, const char* const* argv, const std::vector<std::string>& environ_pairs) {
  SettingsResult r;
  auto opts = options();
  std::map<std::string, std::string> env;
  for (const auto& kv : environ_pairs)
    if (auto eq = kv.find('='); eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  for (const auto& opt : opts) {
    auto it = env.find(opt.env);
    if (it == env.end()) continue;
    if (!opt.apply(r.settings, it->second)) {
      r.error = "invalid value in " + opt.env;
      return r;
    }
  }
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      r.help = true;
      return r;
    }
    if (a.rfind("--", 0) != 0) {
      r.error = "unexpected argument " + a;
      return r;
    }
    std::string name = a.substr(2), value;
    bool inline_value = false;
    // --port=9000 splits into "port" and "9000"; an inline value is passed even to a switch, so
    // --demo=no turns demo off.
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inline_value = true;
    }
    const Option* found = nullptr;
    for (const auto& opt : opts)
      if (!opt.flag.empty() && opt.flag == name) found = &opt;
    if (!found) {
      r.error = "unknown option --" + name;
      return r;
    }
    // A value-taking flag without '=' consumes the next argument whatever it looks like, so
    // "--bind --port" binds to the text "--port".
    if (found->takes_value && !inline_value) {
      if (i + 1 >= argc) {
        r.error = "--" + name + " needs a value";
        return r;
      }
      value = argv[++i];
    } else if (!found->takes_value && !inline_value) {
      value = "1";
    }
    if (!found->apply(r.settings, value)) {
      r.error = "invalid value for --" + name;
      return r;
    }
  }
  // Checked after both sources are applied, so the final bind address decides, whichever source
  // set it.
  if (r.settings.test_switches && !r.settings.loopback())
    r.error = "test switches are refused unless the service listens on a loopback address";
  return r;
}

}  // namespace velmora
