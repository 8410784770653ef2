// Killing the service in the middle of writes loses nothing it acknowledged
// and leaves a database that passes its integrity check.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "service_process.h"

using namespace velmora::testing;
namespace fs = std::filesystem;

TEST(CrashSafety, AcknowledgedWritesSurviveSigkill) {
  // The data directory sits inside a fresh directory, and that parent is removed at the end.
  auto dir = fresh_dir() / "data";
  std::set<std::string> acknowledged;
  std::mutex mu;
  std::string org;
  {
    ServiceProcess svc({.data_dir = dir});
    auto owner = svc.login("owner@demo.velmora.local");
    org = svc.get_json("/api/auth/me", svc.auth(owner))["org_id"];
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    // Four threads, each with its own client, create warehouses named "Crash <writer>-<n>". A name
    // is recorded only after a 201 answer, so the set holds exactly what the service acknowledged.
    for (int w = 0; w < 4; ++w)
      writers.emplace_back([&, w] {
        auto c = svc.client();
        c.set_read_timeout(5);
        for (int i = 0; !stop; ++i) {
          std::string name = "Crash " + std::to_string(w) + "-" + std::to_string(i);
          auto res = c.Post("/api/branches", svc.auth(owner), json{{"name", name}, {"kind", "warehouse"}}.dump(),
                            "application/json");
          // Once the service is killed the request fails, and the thread ends through this return.
          if (!res) return;  // the service is gone
          if (res->status == 201) {
            std::lock_guard lk(mu);
            acknowledged.insert(name);
          }
        }
      });
    // Kill while the writers are still going, once a fair number has been answered.
    for (;;) {
      {
        std::lock_guard lk(mu);
        // Polls every 5 ms until at least 150 writes are acknowledged. The kill then lands while
        // writers are still sending, so some writes are in flight.
        if (acknowledged.size() >= 150) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    svc.kill_hard();
    // stop is set only after the kill. Writers mostly leave through the failed request; the flag
    // ends any loop that got an answer just before.
    stop = true;
    for (auto& t : writers) t.join();
  }
  ASSERT_GE(acknowledged.size(), 150u);

  sqlite3* db = nullptr;
  // The integrity check opens the file as the kill left it, before a new service starts on the
  // same directory.
  ASSERT_EQ(sqlite3_open((dir / "velmora.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_close(db);

  // A second service on the same directory must list every acknowledged name. Writes that were in
  // flight but unanswered may or may not be present.
  ServiceProcess again({.data_dir = dir});
  auto owner = again.login("owner@demo.velmora.local");
  std::set<std::string> stored;
  for (const auto& b : again.get_json("/api/branches?include_warehouses=true", again.auth(owner)))
    stored.insert(b["name"].get<std::string>());
  for (const auto& name : acknowledged) EXPECT_TRUE(stored.count(name)) << name << " was acknowledged but is gone";
  again.stop();
  fs::remove_all(dir.parent_path());
}
