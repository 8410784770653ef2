// The pieces every operation is written with: field rules, table declarations,
// joined statements, constraint refusals, schema steps and stored instants.
#include <gtest/gtest.h>

#include "common/crypto.h"
#include "common/fields.h"
#include "common/rows.h"
#include "store/sqlite_database.h"

using namespace velmora;
using namespace velmora::fields;
namespace fs = std::filesystem;

namespace {

// crypto::init runs once before any test as a global environment; fresh() below relies on
// crypto::random_bytes.
struct CryptoInit : ::testing::Environment {
  void SetUp() override { crypto::init(); }
};
const auto* const kCrypto = ::testing::AddGlobalTestEnvironment(new CryptoInit);

// Checks one body; answers the clean value of `field`, or "!<field path> <reason>" when refused.
std::string outcome(const Fields& fields, const std::string& body, const std::string& field) {
  try {
    auto clean = check(fields, json::parse(body));
    return clean.contains(field) ? clean[field].dump() : "(absent)";
  } catch (const ApiError& e) {
    auto env = e.envelope();
    // When vars carries no reason, the error's code stands in for it, so every refusal still
    // yields text after the path.
    return "!" + env["vars"].value("field", std::string("?")) + " " + env["vars"].value("reason", env["code"].get<std::string>());
  }
}

TEST(FieldRules, EachRuleCleansOrRefusesWithTheFieldsPath) {
  // One rule of each kind, with limits small enough that the cases below can cross them.
  const Fields f = {
      text("name").max(5),
      text("note").nullable(),
      email("email"),
      phone("phone"),
      whole("qty").range(1, 10),
      piastres("price"),
      bps("discount_bps"),
      rate("tax_rate"),
      decimal("amount").places(3),
      one_of("kind", {"branch", "warehouse"}),
      boolean("on"),
      date("day"),
      time_of_day("at"),
      instant("when"),
      time_zone("zone"),
      colour("colour"),
      translations("name_translations").max(5),
      list_of("lines", {decimal("qty").required().range(0.001, 1e9), id("ingredient_id").required()}).max(3),
      object("owner", {email("email").required()}),
  };
  // Each case gives a body and the field to read, then either that field's cleaned JSON text or
  // "!" followed by the field path and the reason.
  struct Case {
    std::string body, field, expected;
  } cases[] = {
      {R"({"name":"  Latte "})", "name", R"("Latte")"},
      {R"({"name":"مرحباً"})", "name", "!name too_long"},  // six characters, though twelve bytes
      {R"({"name":"قهوة"})", "name", R"("قهوة")"},
      {R"({"name":"   "})", "name", "!name required"},
      {R"({"name":null})", "name", "!name required"},
      {R"({"name":5})", "name", "!name type"},
      {R"({"note":"  "})", "note", "null"},
      {R"({"email":" Owner@Example.COM "})", "email", R"("owner@example.com")"},
      {R"({"email":"owner@"})", "email", "!email format"},
      {R"({"phone":"0101 234 5678"})", "phone", R"("201012345678")"},
      {R"({"phone":"12"})", "phone", "!phone format"},
      {R"({"qty":3})", "qty", "3"},
      {R"({"qty":3.0})", "qty", "3"},
      {R"({"qty":3.5})", "qty", "!qty type"},
      {R"({"qty":11})", "qty", "!qty range"},
      {R"({"qty":"3"})", "qty", "!qty type"},
      {R"({"price":-1})", "price", "!price range"},
      {R"({"price":12.5})", "price", "!price type"},
      {R"({"discount_bps":10001})", "discount_bps", "!discount_bps range"},
      {R"({"tax_rate":1.4})", "tax_rate", "!tax_rate range"},
      {R"({"amount":"2.5"})", "amount", R"("2.5")"},
      {R"({"amount":0.1234})", "amount", R"("0.123")"},
      {R"({"amount":0.0005})", "amount", R"("0.001")"},  // half away from zero
      {R"({"amount":"abc"})", "amount", "!amount type"},
      {R"({"kind":"shop"})", "kind", "!kind one_of"},
      {R"({"on":1})", "on", "!on type"},
      {R"({"day":"2026-02-29"})", "day", "!day format"},
      {R"({"day":"2028-02-29"})", "day", R"("2028-02-29")"},
      {R"({"at":"24:00"})", "at", "!at format"},
      {R"({"when":"2026-12-13T23:59:59+02:00"})", "when", R"("2026-12-13T21:59:59.000Z")"},
      {R"({"when":"2026-12-13T22:00Z"})", "when", R"("2026-12-13T22:00:00.000Z")"},
      {R"({"when":"2026-12-13 22:00"})", "when", "!when format"},
      {R"({"zone":"Africa/Cairo"})", "zone", R"("Africa/Cairo")"},
      {R"({"zone":"Mars/Olympus"})", "zone", "!zone format"},
      {R"({"colour":"#3b2417"})", "colour", R"("#3B2417")"},
      {R"({"name_translations":{"ar":" لاتيه ","en":""}})", "name_translations", R"({"ar":"لاتيه"})"},
      {R"({"name_translations":{"ar":"لاتيه بالحليب"}})", "name_translations", "!name_translations.ar too_long"},
      {R"({"lines":[{"qty":"1","ingredient_id":"a"},{"qty":0,"ingredient_id":"b"}]})", "lines", "!lines[1].qty range"},
      {R"({"lines":[{"qty":1,"ingredient_id":"a","unit":"g"}]})", "lines", "!lines[0].unit unknown"},
      {R"({"lines":[{"qty":1}]})", "lines", "!lines[0].ingredient_id required"},
      {R"({"lines":[{},{},{},{}]})", "lines", "!lines too_many"},
      {R"({"owner":{"email":"x"}})", "owner", "!owner.email format"},
      {R"({"owner":{}})", "owner", "!owner.email required"},
      {R"({"nmae":"x"})", "name", "!nmae unknown"},
      {R"({})", "name", "(absent)"},
  };
  // Values are compared as dumped text. For example, amount 0.1234 with places(3) becomes the
  // string "0.123", qty 3.0 becomes 3, and 3.5 is a type error.
  for (const auto& tc : cases) EXPECT_EQ(outcome(f, tc.body, tc.field), tc.expected) << tc.body;

  // A setting out of range is refused with its bounds, in the shape the dashboard phrases.
  try {
    // setting() makes the refusal SETTING_OUT_OF_RANGE and carries the bounds, so 169 against
    // range(1, 168) reports max 168.
    check({whole("old_bill_hours").range(1, 168).setting()}, json{{"old_bill_hours", 169}});
    // Reached only if check did not throw.
    FAIL();
  } catch (const ApiError& e) {
    auto env = e.envelope();
    EXPECT_EQ(env["code"], "SETTING_OUT_OF_RANGE");
    EXPECT_EQ(env["vars"]["max"], 168);
  }
  // Each refusal also carries its sentence without the field, in both languages.
  try {
    check({text("name").max(5)}, json{{"name", "Cappuccino"}});
    FAIL();
  } catch (const ApiError& e) {
    auto vars = e.envelope()["vars"];
    EXPECT_EQ(vars["problem"], "must be at most 5 characters");
    EXPECT_EQ(vars["problem_ar"], "يجب ألا يزيد عن 5 حرفًا");
  }
  // thousandths turns decimal text into a whole count of thousandths: "2.5" gives 2500, and
  // "-0.0005" rounds half away from zero to -1.
  EXPECT_EQ(thousandths(json("2.5")), 2500);
  EXPECT_EQ(thousandths(json("-0.0005")), -1);
}

class StoreFixture : public ::testing::Test {
 protected:
  // Each test gets its own temporary directory and a database built by one schema step. That step
  // creates things, with a name unique per org_id and a qty that is null or non-negative, and
  // parts, which refer to things.
  void SetUp() override {
    dir = fresh();
    db = std::make_unique<store::SqliteDatabase>((dir / "t.db").string(), 2);
    db->migrate({{"0001-things",
                  {"CREATE TABLE things (id TEXT PRIMARY KEY, org_id TEXT NOT NULL, name TEXT NOT NULL,"
                   " qty BIGINT, price DOUBLE PRECISION, active BOOLEAN NOT NULL DEFAULT TRUE,"
                   " extra TEXT, made_at TEXT NOT NULL, CHECK (qty IS NULL OR qty >= 0))",
                   "CREATE UNIQUE INDEX things_name ON things (org_id, name)",
                   "CREATE TABLE parts (id TEXT PRIMARY KEY, thing_id TEXT NOT NULL REFERENCES things(id))"}}});
  }
  void TearDown() override {
    // The database is closed before its directory is removed.
    db.reset();
    fs::remove_all(dir);
  }
  static fs::path fresh() {
    auto d = fs::temp_directory_path() / ("velmora-fw-" + crypto::hex(crypto::random_bytes(6)));
    fs::create_directories(d);
    return d;
  }
  fs::path dir;
  std::unique_ptr<store::SqliteDatabase> db;
};

// The column types decide how insert, json_of and text_of convert values in both directions. Their
// order gives the column indexes, so made_at is column 7.
const Table kThings("things", {{"id", Col::Text},
                               {"org_id", Col::Text},
                               {"name", Col::Text},
                               {"qty", Col::Int},
                               {"price", Col::Real},
                               {"active", Col::Bool},
                               {"extra", Col::Json},
                               {"made_at", Col::Instant}});

TEST_F(StoreFixture, ATableDeclarationReadsAndWritesItsRowsOneWay) {
  json row = {{"id", "t1"},     {"org_id", "o"},          {"name", "Beans"},
              {"qty", 5},       {"price", 12.5},          {"active", false},
              {"extra", {{"a", 1}}}, {"made_at", store::instant(1765663199000)}};
  // A Bool false, a Json object and an Instant text must all come back equal to what was written.
  db->write([&](store::Tx& tx) { kThings.insert(tx, row); });
  json back;
  std::string text;
  db->read([&](store::Tx& tx) {
    auto r = tx.one(kThings.select("WHERE id = ? AND org_id = ?", {std::string("t1"), std::string("o")}));
    ASSERT_TRUE(r);
    back = kThings.json_of(*r);
    text = kThings.text_of(*r);
    // millis parses the stored instant text of column 7 back into milliseconds.
    EXPECT_EQ(r->millis(7), 1765663199000);
  });
  EXPECT_EQ(back, row);
  EXPECT_EQ(json::parse(text), row);

  json changed = back;
  changed["name"] = "Oat";
  changed["active"] = true;
  // A null qty must be written as SQL NULL, which the table's check allows.
  changed["qty"] = nullptr;
  std::int64_t n = 0;
  // update returns the number of rows changed; the org_id in the WHERE confines it to one
  // organisation.
  db->write([&](store::Tx& tx) { n = kThings.update(tx, changed, "WHERE id = ? AND org_id = ?", {std::string("t1"), std::string("o")}); });
  EXPECT_EQ(n, 1);
  db->write([&](store::Tx& tx) {
    // Another organisation's WHERE matches nothing.
    EXPECT_EQ(kThings.update(tx, changed, "WHERE id = ? AND org_id = ?", {std::string("t1"), std::string("x")}), 0);
  });
  db->read([&](store::Tx& tx) {
    EXPECT_EQ(kThings.json_of(*tx.one(kThings.select("WHERE id = ?", {std::string("t1")}))), changed);
  });
}

TEST_F(StoreFixture, JoinedStatementsAreTheSameTextForTheSameFragments) {
  auto build = [](bool filtered, const std::string& q) {
    store::Query query("SELECT id FROM things WHERE org_id = ?");
    // add_if appends the fragment and its parameter only when filtered is true.
    query.add_if(filtered, "AND name LIKE ?", {q});
    query.add("ORDER BY name, id");
    return query;
  };
  auto a = build(true, "B%"), b = build(true, "'; DROP TABLE things; --"), c = build(false, "x");
  // The two filtered queries differ only in the bound value, so their text is identical. The
  // quote-laden input stays a single parameter.
  EXPECT_EQ(a.sql().text(), b.sql().text());  // one text, kept once: the value stays a value
  EXPECT_NE(a.sql().text(), c.sql().text());
  // Fragments are joined with single spaces.
  EXPECT_STREQ(c.sql().text(), "SELECT id FROM things WHERE org_id = ? ORDER BY name, id");
  EXPECT_EQ(b.params().size(), 1u);
}

TEST_F(StoreFixture, ConstraintRefusalsSayTheirKindAndColumn) {
  using K = store::ConstraintError::Kind;
  // Seeds t1 so that the unique cases below have something to collide with.
  db->write([&](store::Tx& tx) {
    kThings.insert(tx, {{"id", "t1"}, {"org_id", "o"}, {"name", "Beans"}, {"active", true}, {"made_at", store::instant(0)}});
  });
  struct Case {
    const char* what;
    std::function<void(store::Tx&)> write;
    K kind;
    const char* column;
  } cases[] = {
      {"same name in the organisation",
       [](store::Tx& t) { kThings.insert(t, {{"id", "t2"}, {"org_id", "o"}, {"name", "Beans"}, {"active", true}, {"made_at", store::instant(0)}}); },
       K::Unique, "name"},
      {"same id",
       [](store::Tx& t) { kThings.insert(t, {{"id", "t1"}, {"org_id", "p"}, {"name", "Other"}, {"active", true}, {"made_at", store::instant(0)}}); },
       K::Unique, "id"},
      {"missing name", [](store::Tx& t) { kThings.insert(t, {{"id", "t3"}, {"org_id", "o"}, {"active", true}, {"made_at", store::instant(0)}}); },
       K::NotNull, "name"},
      {"negative quantity",
       [](store::Tx& t) { kThings.insert(t, {{"id", "t4"}, {"org_id", "o"}, {"name", "N"}, {"qty", -1}, {"active", true}, {"made_at", store::instant(0)}}); },
       K::Check, ""},
      {"part of nothing",
       [](store::Tx& t) { t.exec("INSERT INTO parts (id, thing_id) VALUES (?, ?)", {std::string("p"), std::string("none")}); },
       K::ForeignKey, ""},
  };
  for (const auto& tc : cases) {
    try {
      db->write(tc.write);
      ADD_FAILURE() << tc.what << " was written";
    } catch (const store::ConstraintError& e) {
      EXPECT_EQ(e.kind(), tc.kind) << tc.what << ": " << e.what();
      // The column is compared only when the case names one. The check and foreign key cases leave
      // it empty.
      if (*tc.column) EXPECT_EQ(e.column(), tc.column) << tc.what << ": " << e.what();
    }
  }
}

TEST_F(StoreFixture, CommitsReportTheTablesTheyChangedAndRollbacksNothing) {
  std::vector<store::ChangedTables> seen;
  // The listener records each report, so the test can see which transactions reported and what
  // they named.
  db->on_commit([&](const store::ChangedTables& t) { seen.push_back(t); });
  db->write([&](store::Tx& tx) {
    kThings.insert(tx, {{"id", "t1"}, {"org_id", "o"}, {"name", "A"}, {"active", true}, {"made_at", store::instant(0)}});
    tx.exec("INSERT INTO parts (id, thing_id) VALUES (?, ?)", {std::string("p"), std::string("t1")});
  });
  // The exception rolls the transaction back and reaches the caller, so the deleted parts are
  // never reported.
  EXPECT_THROW(db->write([&](store::Tx& tx) {
    tx.exec("DELETE FROM parts");
    throw std::runtime_error("changed my mind");
  }),
               std::runtime_error);
  // A read transaction reports nothing either.
  db->read([&](store::Tx& tx) { tx.query("SELECT * FROM things"); });
  ASSERT_EQ(seen.size(), 1u);
  // Exactly one report, from the first transaction, naming both tables it wrote.
  EXPECT_EQ(seen[0], (store::ChangedTables{"parts", "things"}));
}

TEST_F(StoreFixture, SchemaStepsRunByNumberAndRefuseAStepTheyDoNotKnow) {
  std::vector<store::Migration> steps = {
      {"0001-things", {"SELECT 1"}},  // already applied in SetUp
      {"0003-later", {"ALTER TABLE things ADD COLUMN note TEXT"}},
      {"0002-earlier", {"ALTER TABLE things ADD COLUMN colour TEXT"}},
  };
  // Returns the ids it applied, sorted by number although they are listed out of order. 0001 is
  // already recorded, so its SELECT 1 never runs.
  EXPECT_EQ(db->migrate(steps), (std::vector<std::string>{"0002-earlier", "0003-later"}));
  // Two steps may not share a number, and ids keep their form.
  EXPECT_THROW(db->migrate({{"0001-things", {}}, {"0001-other", {}}}), std::logic_error);
  EXPECT_THROW(db->migrate({{"things", {}}}), std::logic_error);
  // A database made by a newer program (a step this one lacks) is refused, not changed.
  EXPECT_THROW(db->migrate({{"0001-things", {}}, {"0002-earlier", {}}}), std::runtime_error);
  // A step recorded under its old id counts as applied under the new one.
  auto d2 = fresh();
  store::SqliteDatabase old((d2 / "o.db").string(), 1);
  old.migrate({{"0005-made", {"CREATE TABLE made (id TEXT)"}}});
  // The second argument maps an old id to a new one. 0006 is therefore taken as already applied,
  // and its CREATE TABLE, which would clash with the existing table, is not run. Only 0007 is
  // applied.
  EXPECT_EQ(old.migrate({{"0006-made", {"CREATE TABLE made (id TEXT)"}}, {"0007-next", {"SELECT 1"}}},
                        {{"0005-made", "0006-made"}}),
            (std::vector<std::string>{"0007-next"}));
  fs::remove_all(d2);
}

TEST(StoredInstants, TextInOneFormReadsBackToTheMillisecond) {
  // Every value, including -1 before the epoch, gives fixed-width text of 24 characters and parses
  // back exactly.
  for (std::int64_t ms : {0LL, 1765663199999LL, 1765663200000LL, 951782400000LL /* 2000-02-29 */, -1LL}) {
    auto text = store::instant(ms);
    EXPECT_EQ(text.size(), 24u) << text;
    EXPECT_EQ(store::parse_instant(text), ms) << text;
  }
  EXPECT_EQ(store::instant(1765663199999), "2025-12-13T21:59:59.999Z");
  // Text sorts as time does.
  EXPECT_LT(store::instant(1765663199999), store::instant(1765663200000));
  // Text without milliseconds is refused: only the one full form is read back.
  EXPECT_FALSE(store::parse_instant("2025-12-13T21:59:59Z"));
}

}  // namespace
