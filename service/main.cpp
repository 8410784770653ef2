// velmora-service: the local service behind the dashboard.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "areas.h"
#include "common/crypto.h"
#include "common/server.h"
#include "seed/credentials.h"
#include "seed/seed.h"
#include "store/sqlite_database.h"

// The environment is read once at start-up so settings can come from variables as well as from
// arguments.
extern char** environ;

namespace fs = std::filesystem;
using namespace velmora;

namespace {

// The key comes from the environment, or from a file made once in the data directory that only the owner can read.
std::string signing_key(const Settings& s) {
  // A 64-character setting is decoded as hex into the key; any other value, or 64 characters that
  // are not valid hex, is hashed with SHA-256 into the key.
  if (s.signing_key) {
    if (s.signing_key->size() == 64)
      if (auto raw = crypto::hex_decode(*s.signing_key)) return *raw;
    return crypto::sha256(*s.signing_key);
  }
  fs::path file = fs::path(s.data_dir) / "signing.key";
  // O_EXCL lets only the first start create the file; later starts get EEXIST and read the
  // existing key.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) {
    std::string hex = crypto::hex(crypto::random_bytes(32)) + "\n";
    // A short write or a failed fsync stops the start rather than leaving a partial key to be read
    // back.
    bool ok = ::write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) throw std::runtime_error("cannot write " + file.string());
  } else if (errno != EEXIST) {
    throw std::runtime_error("cannot create " + file.string() + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) throw std::runtime_error("cannot read " + file.string());
  // Any group or other permission bit stops the start, whether the file was just made or was
  // already there.
  if (st.st_mode & 077) throw std::runtime_error(file.string() + " may be read by others; make it owner-only (chmod 600)");
  std::ifstream in(file);
  std::string hex;
  in >> hex;
  auto raw = crypto::hex_decode(hex);
  // The file must hold 64 hex characters; a truncated or edited file stops the start.
  if (!raw || raw->size() != 32) throw std::runtime_error(file.string() + " does not hold a 32-byte key");
  return *raw;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  auto parsed = parse_settings(argc, argv, env);
  if (parsed.help) {
    std::cout << settings_usage();
    return 0;
  }
  // Exit codes: 0 for help, 2 for bad settings, 1 for any failure after that.
  if (!parsed.error.empty()) {
    std::cerr << "velmora-service: " << parsed.error << "\n";
    return 2;
  }
  Settings settings = parsed.settings;

  // Signals are taken by one thread below; the workers never see them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // The mask is set before any thread starts, so every later thread inherits it and only the
  // sigwait below receives SIGINT and SIGTERM.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // A write to a closed client connection then fails with an error instead of ending the process.
  signal(SIGPIPE, SIG_IGN);

  try {
    crypto::init();
    // The database holds password hashes and the key: whatever is created here is the owner's alone.
    ::umask(077);
    // create_directories answers true only when it made the directory, so an existing directory
    // keeps its permissions.
    if (fs::create_directories(settings.data_dir))
      fs::permissions(settings.data_dir, fs::perms::owner_all, fs::perm_options::replace);
    if (settings.site_dir && !fs::is_regular_file(fs::path(*settings.site_dir) / "index.html"))
      throw std::runtime_error("no index.html in the site directory " + *settings.site_dir);

    store::SqliteDatabase db((fs::path(settings.data_dir) / "velmora.db").string(),
                             static_cast<std::size_t>(settings.db_connections));
    auto applied = db.migrate(areas::migrations(), areas::renamed_migrations());
    if (!applied.empty()) std::cerr << "applied " << applied.size() << " schema step(s)\n";

    EventBus bus(static_cast<std::size_t>(settings.event_buffer));
    Clock clock;
    // The key is derived after the data directory exists, since signing_key may create its file
    // there.
    TokenSigner signer(signing_key(settings));
    RateLimiter login_limiter(settings.login_attempts_per_minute / 60.0, settings.login_attempts_per_minute);
    FaultSwitch faults;
    Outbox outbox;
    Services svc{settings, db, bus, clock, signer, PermissionCatalogue::builtin(), login_limiter, faults, outbox, {}};
    Api api(Catalogue::builtin(), PermissionCatalogue::builtin());
    areas::install(api, svc);

    if (settings.demo && !seed::demo(svc, std::cout))
      std::cout << "The database already holds data: the demo shop was not seeded again." << std::endl;
    seed::first_operator(svc, std::cout);
    if (auto file = seed::credentials_file(settings.data_dir); fs::exists(file))
      std::cout << "The passwords this service chose for its accounts are in " << file.string()
                << " (readable only by you)." << std::endl;

    Server server(svc, api);
    int port = server.bind();
    // The port printed is the one bind reports, and a value of 0 or below stops the start.
    if (port <= 0) throw std::runtime_error("cannot listen on " + settings.bind + ":" + std::to_string(settings.port));
    std::cout << "velmora-service listening on http://" << settings.bind << ":" << port << " (API under "
              << Catalogue::builtin().prefix() << (settings.site_dir ? ", site from " + *settings.site_dir : "")
              << (settings.test_switches ? ", TEST SWITCHES ON" : "") << ")" << std::endl;

    // A SIGINT or SIGTERM wakes this thread, which stops the server, so run returns and main exits
    // with 0.
    std::thread waiter([&] {
      int sig = 0;
      sigwait(&signals, &sig);
      server.stop();
    });
    waiter.detach();
    server.run();
    std::cerr << "velmora-service stopped\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velmora-service: " << e.what() << "\n";
    return 1;
  }
}
