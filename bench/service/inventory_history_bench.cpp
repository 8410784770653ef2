// Reading one ingredient's stock history when it has 100,000 movements: pages of 50 at the
// start (the drawer's newest page), the middle and the end, over HTTP from the real service.
// Prints each position's p50 and p99 beside the 20 ms goal.
// usage: inventory_history_bench SERVICE_BINARY [requests per position]
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "areas.h"
#include "common/crypto.h"
#include "inventory/ledger.h"
#include "store/sqlite_database.h"

// posix_spawn passes environ to the child, so the VELMORA_DEMO_PASSWORD set in start reaches the
// service.
extern char** environ;

namespace fs = std::filesystem;
using namespace velmora;
using nlohmann::json;

namespace {

// With 50 per page, 100,000 movements make 2,000 pages.
constexpr int kMovements = 100000;
constexpr int kPerPage = 50;
// Only the p99 of each position is compared with this goal.
constexpr double kGoalMs = 20.0;
const char* kPassword = "bench-pass-123";

struct Running {
  pid_t pid = -1;
  int port = 0;
};

// Starts the service with port 0 and stdout sent to service.out. It then re-reads that file every
// 100 ms, at most 300 times, until the "listening on" line gives the chosen port. It throws if
// spawning fails or no port appears.
Running start(const std::string& binary, const fs::path& dir) {
  fs::path out = dir / "service.out";
  std::vector<std::string> args = {binary, "--port", "0", "--data-dir", (dir / "data").string(), "--demo", "--quiet",
                                   "--rate-limit", "0"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (dir / "service.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Set before spawning so the child inherits it in its environment.
  setenv("VELMORA_DEMO_PASSWORD", kPassword, 1);
  Running r;
  if (posix_spawn(&r.pid, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + binary);
  posix_spawn_file_actions_destroy(&actions);
  std::regex listening("listening on http://127\\.0\\.0\\.1:([0-9]+)");
  for (int i = 0; i < 300 && r.port == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    std::string s = text.str();
    if (std::regex_search(s, m, listening)) r.port = std::stoi(m[1]);
  }
  if (r.port == 0) throw std::runtime_error("the service did not start");
  return r;
}

// waitpid blocks until the service has exited, so its database is no longer in use when the caller
// opens it.
void stop(Running& r) {
  kill(r.pid, SIGTERM);
  waitpid(r.pid, nullptr, 0);
}

// Nearest rank on a sorted copy, at index round(p × (n − 1)). With 400 samples, p 0.99 picks index
// 395 and p 0.5 picks 200; the min keeps the index inside the vector.
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: inventory_history_bench SERVICE_BINARY [requests per position]\n";
    return 2;
  }
  int requests = argc > 2 ? std::atoi(argv[2]) : 400;
  crypto::init();
  fs::path dir = fs::temp_directory_path() / ("velmora-bench-history-" + std::to_string(getpid()));
  fs::create_directories(dir);

  // The demo shop, then 100,000 movements of one ingredient at Zamalek written through the ledger.
  Running first = start(argv[1], dir);
  // The first run only creates the demo data; it must have exited before the database is written
  // directly below.
  stop(first);
  std::string org, branch, ingredient;
  {
    store::SqliteDatabase db((dir / "data" / "velmora.db").string(), 1);
    db.migrate(areas::migrations(), areas::renamed_migrations());
    auto began = std::chrono::steady_clock::now();
    // All 100,000 posts run in one write transaction, after the organisation, the Zamalek branch
    // and the milk ingredient are looked up by name.
    db.write([&](store::Tx& tx) {
      org = tx.one("SELECT id FROM orgs")->text(0);
      branch = tx.one("SELECT id FROM branches WHERE org_id = ? AND name = 'Zamalek'", {org})->text(0);
      ingredient = tx.one("SELECT id FROM ingredients WHERE org_id = ? AND name = 'Full cream milk'", {org})->text(0);
      // The instant advances by 60000 before every post, so the movements are strictly increasing.
      // Every tenth is a purchase of 12000 and the rest are sales of −1200, so each ten movements
      // net 12000 − 9 × 1200 = 1200.
      std::int64_t at = 1700000000000;
      for (int i = 0; i < kMovements; ++i)
        inventory::ledger::post(tx, {.org_id = org, .branch_id = branch, .ingredient_id = ingredient,
                                     .type = i % 10 == 0 ? "purchase_in" : "sale",
                                     .quantity = i % 10 == 0 ? 12000 : -1200, .at = store::instant(at += 60000)});
    });
    std::printf("wrote %d movements in %.1f s\n", kMovements,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }

  // Restarted on the filled database; the port may differ from the first run.
  Running service = start(argv[1], dir);
  httplib::Client client("127.0.0.1", service.port);
  auto login = client.Post("/api/auth/login",
                           json{{"email", "owner@demo.velmora.local"}, {"password", kPassword}}.dump(), "application/json");
  if (!login || login->status != 200) {
    std::cerr << "sign-in failed\n";
    stop(service);
    return 1;
  }
  httplib::Headers auth = {{"Authorization", "Bearer " + json::parse(login->body)["token"].get<std::string>()}};
  const int pages = kMovements / kPerPage;
  bool met = true;
  std::printf("%-8s %8s %10s %10s %10s\n", "page", "of", "p50 ms", "p99 ms", "goal ms");
  // Pages 1, 1000 and 2000 of 2,000.
  for (auto [name, page] : std::vector<std::pair<const char*, int>>{{"start", 1}, {"middle", pages / 2}, {"end", pages}}) {
    std::string path = "/api/inventory/branches/" + branch + "/movements?org_ingredient_id=" + ingredient +
                       "&per_page=" + std::to_string(kPerPage) + "&page=" + std::to_string(page);
    std::vector<double> ms;
    for (int i = 0; i < requests + 20; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      auto res = client.Get(path, auth);
      double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      // A failed request, a wrong status or a page not holding exactly 50 items stops the service
      // and ends with status 1.
      if (!res || res->status != 200 || json::parse(res->body)["data"].size() != kPerPage) {
        std::cerr << "unexpected answer for " << name << "\n";
        stop(service);
        return 1;
      }
      if (i >= 20) ms.push_back(took);  // the first requests warm the connection and the caches
    }
    double p99 = percentile(ms, 0.99);
    // met stays true only while every position's p99 is at most 20 ms; the exit status is 0 either
    // way.
    met = met && p99 <= kGoalMs;
    std::printf("%-8s %8d %10.2f %10.2f %10.1f\n", name, pages, percentile(ms, 0.5), p99, kGoalMs);
  }
  stop(service);
  fs::remove_all(dir);
  std::printf("%s\n", met ? "every p99 is within the goal" : "a p99 is above the goal");
  return 0;
}
