// Pieces of the service that can be checked without a running server.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <nlohmann/json.hpp>

#include "common/crypto.h"
#include "common/event_bus.h"
#include "common/json_writer.h"
#include "common/rate_limit.h"
#include "common/read_cache.h"
#include "common/settings.h"
#include "common/token.h"
#include "store/sqlite_database.h"

using namespace velmora;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Registered as a global environment, so crypto::init runs once before any test. Google Test takes
// ownership of the object, and kCrypto exists only so the registration runs during static
// initialisation.
struct CryptoInit : ::testing::Environment {
  void SetUp() override { crypto::init(); }
};
const auto* const kCrypto = ::testing::AddGlobalTestEnvironment(new CryptoInit);

TEST(JsonWriter, WritesWhatTheDocumentWriterWould) {
  JsonWriter w;
  w.begin_object();
  w.key("text").value("quote \" backslash \\ newline \n tab \t bell \x07 arabic \xd9\x85");
  w.key("int").value(std::int64_t{-9007199254740991});
  w.key("whole").value(2.0);
  w.key("small").value(1e-7);
  w.key("lat").value(30.0626);
  w.key("tenth").value(0.1);
  w.key("none").null();
  w.key("yes").value(true);
  w.key("missing").value(std::optional<std::string>{});
  w.key("list").begin_array().value(std::int64_t{1}).begin_object().end_object().begin_array().end_array().end_array();
  w.end_object();
  // The output is parsed back and compared with the same values built by nlohmann::json. An
  // optional with no value must be written as null.
  auto parsed = json::parse(w.str());
  json expected = {{"text", "quote \" backslash \\ newline \n tab \t bell \x07 arabic \xd9\x85"},
                   {"int", -9007199254740991LL},
                   {"whole", 2.0},
                   {"small", 1e-7},
                   {"lat", 30.0626},
                   {"tenth", 0.1},
                   {"none", nullptr},
                   {"yes", true},
                   {"missing", nullptr},
                   {"list", json::array({1, json::object(), json::array()})}};
  EXPECT_EQ(parsed, expected);
  // The parsed value is a float only if the writer kept a decimal point or exponent for 2.0,
  // rather than writing it like an integer.
  EXPECT_TRUE(parsed["whole"].is_number_float());
}

TEST(Token, SignedTokensVerifyUntilTheyExpireAndOnlyWithTheirKey) {
  TokenSigner signer(crypto::random_bytes(32));
  // The test only reads user_id and org_id by name. The third and fourth numbers act as issue time
  // and expiry here, because the token verifies at 1999 and fails at 2000, so the expiry is
  // exclusive.
  auto token = signer.issue({"u1", "teller", std::string("o1"), 1000, 2000});
  auto ok = signer.verify(token, 1999);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->user_id, "u1");
  EXPECT_EQ(ok->org_id, std::optional<std::string>("o1"));
  EXPECT_FALSE(signer.verify(token, 2000));
  EXPECT_FALSE(TokenSigner(crypto::random_bytes(32)).verify(token, 1500));
  // The payload says exp in its middle segment, readable without the key.
  auto middle = token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1);
  EXPECT_EQ(json::parse(*crypto::base64url_decode(middle))["exp"], 2000);
  // A payload re-signed by nobody: the same header and signature with a longer expiry.
  auto forged_payload = crypto::base64url(R"({"sub":"u1","role":"org_admin","org":"o1","iat":1000,"exp":99999})");
  // Splices the forged payload between the original header and signature, so only the signature
  // check can reject it.
  auto forged = token.substr(0, token.find('.') + 1) + forged_payload + token.substr(token.rfind('.'));
  EXPECT_FALSE(signer.verify(forged, 1500));
}

TEST(Token, AVerifiedTokenIsRememberedOnlyByItsExactTextAndUntilItExpires) {
  TokenSigner signer(crypto::random_bytes(32));
  auto token = signer.issue({"u1", "teller", std::string("o1"), 1000, 2000});
  ASSERT_TRUE(signer.verify(token, 1500));
  ASSERT_EQ(signer.verified_count(), 1u);
  // Once remembered, every altered copy is still checked in full and refused.
  auto first = token.find('.'), last = token.rfind('.');
  // The flipped positions cover the first header character, inside the payload, the payload's last
  // character, inside the signature and the final character. Each character becomes 'A', or 'B' if
  // it already was 'A'.
  for (std::size_t at : {std::size_t{0}, first + 2, last - 1, last + 2, token.size() - 1}) {
    auto altered = token;
    altered[at] = altered[at] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(signer.verify(altered, 1500)) << at;
  }
  // An appended or dropped character must also fail, even though the exact token is already
  // remembered.
  EXPECT_FALSE(signer.verify(token + "A", 1500));
  EXPECT_FALSE(signer.verify(token.substr(0, token.size() - 1), 1500));
  // The remembered claims are the token's own, and lapse at its expiry.
  auto other = signer.issue({"u2", "waiter", std::string("o2"), 1000, 3000});
  EXPECT_EQ(signer.verify(other, 1500)->user_id, "u2");
  EXPECT_EQ(signer.verify(token, 1999)->user_id, "u1");
  EXPECT_EQ(signer.verify(other, 1999)->org_id, std::optional<std::string>("o2"));
  EXPECT_FALSE(signer.verify(token, 2000));
  // The other token expires at 3000, so it still verifies at 2000 after the first has lapsed.
  EXPECT_TRUE(signer.verify(other, 2000));
  // Another key's signer never takes this one's word for a token.
  EXPECT_FALSE(TokenSigner(crypto::random_bytes(32)).verify(other, 1500));
}

TEST(Token, TheVerifiedSetStaysBounded) {
  TokenSigner signer(crypto::random_bytes(32));
  std::vector<std::string> tokens;
  // Each token has a different user id, so every one is distinct text. There are more than the
  // limit, which forces eviction.
  for (std::size_t i = 0; i < TokenSigner::kVerifiedLimit + 100; ++i)
    tokens.push_back(signer.issue({"u" + std::to_string(i), "teller", std::string("o1"), 0, 1000}));
  for (const auto& t : tokens) ASSERT_TRUE(signer.verify(t, 10));
  EXPECT_LE(signer.verified_count(), TokenSigner::kVerifiedLimit);
  // A second pass after eviction still verifies every token, because dropping a token from the
  // remembered set never makes it invalid. The set stays within its limit.
  for (const auto& t : tokens) ASSERT_TRUE(signer.verify(t, 10));
  EXPECT_LE(signer.verified_count(), TokenSigner::kVerifiedLimit);
}

TEST(EventBus, ResumesFromKnownIdsAndAsksForResyncOtherwise) {
  // Capacity 4 and six publishes give seq 1 to 6.
  EventBus bus(4);
  for (int i = 0; i < 6; ++i) bus.publish("o", "b", "floor.changed", json::object());
  // The ring holds seq 3..6.
  struct Case {
    std::optional<std::string> last;
    std::uint64_t after;
    bool resync;
  } cases[] = {
      {std::nullopt, 6, false},         {bus.frame_id(6), 6, false},       {bus.frame_id(2), 2, false},
      {bus.frame_id(1), 0, true},       {bus.frame_id(7), 0, true},        {std::string("nonsense"), 0, true},
      {std::string("abcd1234-3"), 0, true}, {bus.frame_id(3) + "x", 0, true},
  };
  for (const auto& tc : cases) {
    auto r = bus.resume_from(tc.last);
    EXPECT_EQ(r.resync, tc.resync) << tc.last.value_or("(none)");
    if (!tc.resync) {
      EXPECT_EQ(r.after, tc.after) << tc.last.value_or("(none)");
    }
  }
  std::uint64_t seen = 0;
  auto sub = bus.subscribe("o", {});
  // With a deadline of now it does not block. Events after seq 4 are 5 and 6, and seen advances to
  // 6.
  auto events = bus.wait(*sub, 4, [](const LiveEvent&) { return true; }, std::chrono::steady_clock::now(), seen);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].seq, 5u);
  EXPECT_EQ(seen, 6u);
}

TEST(EventBus, AStreamWakesOnlyForItsOwnOrganisationAndBranches) {
  EventBus bus(64);
  // An empty branch set subscribes to every branch of the organisation.
  auto zamalek = bus.subscribe("o1", {"z"});
  auto all_of_o1 = bus.subscribe("o1", {});
  auto any = [](const LiveEvent&) { return true; };
  std::uint64_t seen = 0;
  auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::milliseconds(20); };
  bus.publish("o2", "z", "till.opened", json::object());  // another shop's branch of the same id
  bus.publish("o1", "m", "till.opened", json::object());
  EXPECT_TRUE(bus.wait(*zamalek, 0, any, soon(), seen).empty());
  EXPECT_EQ(seen, 2u);  // the cursor moved past what did not concern it
  auto mine = bus.wait(*all_of_o1, 0, any, soon(), seen);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].branch_id, "m");

  // A waiting stream is woken by its own event, from another thread.
  std::thread later([&] { bus.publish("o1", "z", "branch.settings_changed", json::object()); });
  // The 30-second deadline is an upper bound. The wait returns as soon as the other thread
  // publishes seq 3.
  auto got = bus.wait(*zamalek, 2, any, std::chrono::steady_clock::now() + std::chrono::seconds(30), seen);
  later.join();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].seq, 3u);

  // A wake for an account check returns at once with nothing.
  bus.wake_all();
  // After wake_all, the wait returns empty straight away instead of waiting out the 30 seconds.
  EXPECT_TRUE(bus.wait(*zamalek, 3, any, std::chrono::steady_clock::now() + std::chrono::seconds(30), seen).empty());
}

TEST(EventBus, TopicsComeFromTheEventName) {
  struct Case {
    const char* name;
    const char* topic;
  } cases[] = {{"booking.created", "bookings"}, {"table.moved", "floor"},           {"transfer.done", "floor"},
               {"ticket.table_changed", "tickets"}, {"delivery.assigned", "delivery"}, {"kitchen.bumped", "kitchen"},
               {"till.closed", "tills"},          {"payment_methods.availability_changed", "tills"},
               {"branch.settings_changed", "branch"}};
  for (const auto& tc : cases) EXPECT_EQ(topic_of(tc.name), tc.topic) << tc.name;
}

TEST(RateLimiter, RefusesPastTheBurstPerClient) {
  // Here the first argument acts as a refill rate and the second as a burst. Three takes pass
  // immediately and the fourth returns a positive value. Client "b" has its own allowance.
  RateLimiter limiter(0.001, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.take("a"), 0);
  EXPECT_GT(limiter.take("a"), 0);
  EXPECT_EQ(limiter.take("b"), 0);
  // A rate of 0 disables limiting: a hundred takes all return 0.
  RateLimiter off(0, 1);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(off.take("a"), 0);
}

TEST(ReadCache, AnAnswerReadBeforeAWriteIsNeverKept) {
  ReadCache<int> cache;
  auto before = cache.generation("org");
  cache.invalidate("org");  // a write commits while the reader was reading
  // The put carries the generation read before the invalidate, so it is dropped. This is what
  // keeps a result read before a write from being cached.
  cache.put("org", "k", before, std::make_shared<int>(1));
  EXPECT_EQ(cache.get("org", "k"), nullptr);
  cache.put("org", "k", cache.generation("org"), std::make_shared<int>(2));
  ASSERT_NE(cache.get("org", "k"), nullptr);
  EXPECT_EQ(*cache.get("org", "k"), 2);
  // Invalidating another key leaves this organisation's entry in place.
  cache.invalidate("other");
  EXPECT_NE(cache.get("org", "k"), nullptr);
}

SettingsResult parse(std::vector<const char*> args, std::vector<std::string> env = {}) {
  // Prepends a program name as argv[0], as parse_settings sees it at startup.
  args.insert(args.begin(), "velmora-service");
  return parse_settings(static_cast<int>(args.size()), args.data(), env);
}

TEST(Settings, FlagsOverrideEnvironmentAndBadValuesStopTheStart) {
  // The flag's port wins over the environment's, while values given only in the environment still
  // apply.
  auto r = parse({"--port", "9000"}, {"VELMORA_PORT=7000", "VELMORA_TOKEN_TTL=600", "VELMORA_DEMO=1"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.settings.port, 9000);
  EXPECT_EQ(r.settings.token_ttl_seconds, 600);
  EXPECT_TRUE(r.settings.demo);
  EXPECT_FALSE(r.settings.test_switches);
  EXPECT_EQ(r.settings.bind, "127.0.0.1");

  auto defaults = parse({});
  // With no settings, the allowed origins are an app scheme plus both loopback host forms on the
  // given port.
  EXPECT_EQ(defaults.settings.effective_origins(8080),
            (std::vector<std::string>{"velmora://app", "http://127.0.0.1:8080", "http://localhost:8080"}));
  EXPECT_EQ(parse({"--allowed-origins", "https://a.example, velmora://app"}).settings.allowed_origins,
            (std::vector<std::string>{"https://a.example", "velmora://app"}));

  // Each case must produce an error message rather than start: a port out of range, a flag without
  // its value, a token lifetime too short, a negative rate, a signing key on the command line,
  // test switches on a non-loopback bind, and a stray argument.
  for (auto bad : std::vector<std::vector<const char*>>{{"--port", "65536"},
                                                         {"--port"},
                                                         {"--token-ttl", "10"},
                                                         {"--rate-limit", "-1"},
                                                         {"--signing-key", "x"},  // secrets never on the command line
                                                         {"--bind", "0.0.0.0", "--test-switches"},
                                                         {"stray"}})
    EXPECT_FALSE(parse(bad).error.empty()) << bad[0];
  // Test switches are accepted with a loopback bind, and refused through the environment with
  // another address.
  EXPECT_TRUE(parse({"--bind", "127.0.0.1", "--test-switches"}).error.empty());
  EXPECT_FALSE(parse({}, {"VELMORA_SIGNING_KEY=short"}).error.empty());
  EXPECT_FALSE(parse({}, {"VELMORA_TEST_SWITCHES=1", "VELMORA_BIND=10.0.0.5"}).error.empty());
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random directory name keeps concurrent runs from sharing a database. TearDown closes the
    // database before removing the directory.
    dir = fs::temp_directory_path() / ("velmora-store-" + crypto::hex(crypto::random_bytes(6)));
    fs::create_directories(dir);
    db = std::make_unique<store::SqliteDatabase>((dir / "t.db").string(), 4);
    steps = {{"0001-a", {"CREATE TABLE a (id TEXT PRIMARY KEY, n INTEGER NOT NULL)"}},
             {"0002-b", {"CREATE TABLE b (id TEXT PRIMARY KEY, a_id TEXT NOT NULL REFERENCES a(id))"}}};
  }
  void TearDown() override {
    db.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<store::SqliteDatabase> db;
  std::vector<store::Migration> steps;
};

TEST_F(StoreTest, MigrationsRunOnceInOrder) {
  // migrate returns the names it applied, in order. A second run applies none, and a newly
  // appended step runs alone.
  EXPECT_EQ(db->migrate(steps), (std::vector<std::string>{"0001-a", "0002-b"}));
  EXPECT_TRUE(db->migrate(steps).empty());
  steps.push_back({"0003-c", {"ALTER TABLE a ADD COLUMN note TEXT"}});
  EXPECT_EQ(db->migrate(steps), (std::vector<std::string>{"0003-c"}));
  EXPECT_TRUE(db->integrity_ok());
}

TEST_F(StoreTest, AFailedWriteLeavesNothingBehind) {
  db->migrate(steps);
  // The second insert breaks the foreign key and throws ConstraintError. The read below finds no
  // rows, so the first insert was rolled back too.
  EXPECT_THROW(db->write([](store::Tx& tx) {
    tx.exec("INSERT INTO a (id, n) VALUES (?, ?)", {std::string("x"), std::int64_t{1}});
    tx.exec("INSERT INTO b (id, a_id) VALUES (?, ?)", {std::string("b1"), std::string("missing")});
  }),
               store::ConstraintError);
  // rows starts at 99, so a read callback that never ran would fail the check.
  std::size_t rows = 99;
  db->read([&](store::Tx& tx) { rows = tx.query("SELECT id FROM a").size(); });
  EXPECT_EQ(rows, 0u);
  db->write([](store::Tx& tx) { tx.exec("INSERT INTO a (id, n) VALUES (?, ?)", {std::string("x"), std::int64_t{1}}); });
  // Reusing the primary key "x" must also throw ConstraintError.
  EXPECT_THROW(db->write([](store::Tx& tx) {
    tx.exec("INSERT INTO a (id, n) VALUES (?, ?)", {std::string("x"), std::int64_t{2}});
  }),
               store::ConstraintError);
  // Input stays data: a quote in a value is stored as it is.
  std::string tricky = "x'); DROP TABLE a; --";
  db->write([&](store::Tx& tx) { tx.exec("INSERT INTO a (id, n) VALUES (?, ?)", {tricky, std::int64_t{3}}); });
  db->read([&](store::Tx& tx) {
    auto r = tx.one("SELECT n FROM a WHERE id = ?", {tricky});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer(0), 3);
  });
  // A placeholder with no bound value throws std::logic_error instead of running the query.
  EXPECT_THROW(db->read([](store::Tx& tx) { tx.query("SELECT n FROM a WHERE id = ?", {}); }), std::logic_error);
}

}  // namespace
