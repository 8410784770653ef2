// Suppliers, purchase orders and receiving, transfers and waste over HTTP against
// the demo shop: every stock effect through the ledger, the steps each side may
// take, refusals that write nothing, and another shop's ids.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "demo_shop_suite.h"

using namespace velmora::testing;

namespace {

// A call's outcome. Status 0 and a null body mean no response came back.
struct Answer {
  int status = 0;
  json body;
};

class PurchasingTest : public DemoShopSuite<PurchasingTest> {
 protected:
  static void SetUpTestSuite() { start_shops("leaf-purchasing"); }

  // Adds the /api prefix and builds the auth headers from the token and optional branch. A null
  // json is sent as an empty body.
  static Answer call(const std::string& method, const std::string& path, const std::string& token = owner,
                     const json& body = nullptr, const std::optional<std::string>& branch = std::nullopt) {
    auto res = svc->send(method, "/api" + path, svc->auth(token, std::nullopt, branch), body.is_null() ? "" : body.dump());
    EXPECT_TRUE(res) << method << " " << path;
    if (!res) return {};
    // Parses without exceptions: an empty body becomes null, and a non-JSON body becomes a
    // discarded value instead of throwing.
    return {res->status, json::parse(res->body.empty() ? "null" : res->body, nullptr, false)};
  }
  // Fails the test on any status of 300 or above but still returns the body. Unlike call, it takes
  // the body before the token.
  static json ok(const std::string& method, const std::string& path, const json& body = nullptr,
                 const std::string& token = owner) {
    auto a = call(method, path, token, body);
    EXPECT_LT(a.status, 300) << method << " " << path << ": " << a.body.dump();
    return a.body;
  }
  static std::string ingredient(const std::string& name, const std::string& unit, std::int64_t cost) {
    // Creates the ingredient in this shop's org and returns its id. cost_per_unit is in piastres,
    // as the transfer and waste tests below compute.
    return ok("POST", "/inventory/orgs/" + org + "/catalog", {{"name", name}, {"unit", unit}, {"cost_per_unit", cost}})["id"];
  }
  static json stock_row(const std::string& branch, const std::string& id) {
    // Linear search of the branch's stock list. It returns null when the ingredient has no stock
    // row there.
    for (auto& r : ok("GET", "/inventory/branches/" + branch + "/stock"))
      if (r["org_ingredient_id"] == id) return r;
    return nullptr;
  }
  static double on_hand(const std::string& branch, const std::string& id) {
    auto r = stock_row(branch, id);
    // A missing row counts as 0 on hand. Quantities come back in the ingredient's own unit.
    return r.is_null() ? 0 : r["on_hand"].get<double>();
  }
  static json history(const std::string& branch, const std::string& id) {
    // Newest first: the tests read element 0 as the latest movement.
    return ok("GET", "/inventory/branches/" + branch + "/movements?org_ingredient_id=" + id)["data"];
  }
  // Sets on hand through a finalized stocktake of the single ingredient, so the stock arrives as a
  // ledger movement.
  static void count_to(const std::string& branch, const std::string& id, double qty) {
    auto c = ok("POST", "/stocktakes/branches/" + branch, {{"org_ingredient_ids", {id}}});
    ok("PUT", "/stocktakes/" + c["id"].get<std::string>() + "/items",
       {{"items", {{{"org_ingredient_id", id}, {"counted_qty", qty}, {"variance_reason", "other"}}}}});
    ok("POST", "/stocktakes/" + c["id"].get<std::string>() + "/finalize");
  }
  // Every stock row of the branch equals its last movement's balance.
  static void expect_balanced(const std::string& branch) {
    for (auto& r : ok("GET", "/inventory/branches/" + branch + "/stock")) {
      auto moves = history(branch, r["org_ingredient_id"]);
      // An ingredient with a stock row but no movements must show 0.
      double last = moves.empty() ? 0 : moves[0]["balance_after"].get<double>();
      EXPECT_DOUBLE_EQ(r["on_hand"].get<double>(), last) << r["ingredient_name"];
    }
  }

};

TEST_F(PurchasingTest, TheDemoShopHasOrdersTransfersAndWasteInEveryState) {
  std::set<std::string> po, tr;
  for (auto& o : ok("GET", "/purchasing/branches/00000000-0000-0000-0000-000000000000/orders")) po.insert(o["status"]);
  // Each of these five states must appear at least once, and no other state may appear.
  EXPECT_EQ(po, (std::set<std::string>{"draft", "ordered", "partially_received", "received", "cancelled"}));
  auto transfers = ok("GET", "/inventory/branches/00000000-0000-0000-0000-000000000000/transfers");
  for (auto& t : transfers["data"]) tr.insert(t["status"]);
  EXPECT_EQ(tr, (std::set<std::string>{"requested", "draft", "dispatched", "received", "cancelled"}));
  // The seed holds exactly four suppliers.
  EXPECT_EQ(ok("GET", "/purchasing/orgs/" + org + "/suppliers").size(), 4u);
  auto waste = ok("GET", "/inventory/branches/" + zamalek + "/waste");
  std::set<std::string> reasons;
  int late = 0;
  for (auto& w : waste["data"]) {
    reasons.insert(w["reason"]);
    // Counts entries that carry an occurred_at. The seed is expected to hold exactly one.
    late += !w["occurred_at"].is_null();
  }
  EXPECT_TRUE(reasons.count("refund") && reasons.count("order_cancelled"));
  EXPECT_EQ(late, 1);
  expect_balanced(zamalek);
  expect_balanced(warehouse);
}

TEST_F(PurchasingTest, SuppliersAreKeptAndPastOrdersKeepTheirName) {
  std::string path = "/purchasing/orgs/" + org + "/suppliers";
  // Empty name, malformed email and missing name must all be refused as unprocessable.
  for (json bad : {json{{"name", ""}}, json{{"name", "X"}, {"email", "not-an-email"}}, json{{"contact_name", "No name"}}}) {
    auto a = call("POST", path, owner, bad);
    EXPECT_EQ(a.status, 422) << bad.dump();
  }
  auto s = ok("POST", path, {{"name", "Giza Grains"}, {"contact_name", "Ola"}, {"email", "OLA@Giza.example"}, {"phone", "01001234567"}});
  // The stored email is lowercased.
  EXPECT_EQ(s["email"], "ola@giza.example");
  std::string id = s["id"];
  // The supplier is deactivated first, and an order naming it is still accepted below.
  EXPECT_EQ(ok("PATCH", "/purchasing/suppliers/" + id, {{"is_active", false}})["is_active"], false);
  std::string rice = ingredient("Basmati rice", "kg", 6000);
  auto order = ok("POST", "/purchasing/branches/" + zamalek + "/orders",
                  {{"supplier_id", id}, {"lines", {{{"org_ingredient_id", rice}, {"purchase_unit", "kg"}, {"quantity_ordered", 5}, {"line_cost", 30000}}}}});
  // After the delete, the past order keeps the supplier's name, and the supplier answers as
  // missing.
  ok("DELETE", "/purchasing/suppliers/" + id);
  auto kept = ok("GET", "/purchasing/orders/" + order["id"].get<std::string>());
  EXPECT_EQ(kept["supplier_name"], "Giza Grains");
  EXPECT_EQ(call("PATCH", "/purchasing/suppliers/" + id, owner, {{"name", "Back"}}).status, 404);
}

TEST_F(PurchasingTest, AnOrderIsReceivedInPartsIntoTheIngredientsUnitAtItsInvoiceValue) {
  std::string saffron = ingredient("Saffron", "g", 100);
  std::string path = "/purchasing/branches/" + zamalek + "/orders";
  // Bad lines are refused on their field and nothing is written.
  std::size_t before = ok("GET", path).size();
  std::string theirs = ok("POST", "/inventory/orgs/" + other_org + "/catalog", {{"name", "Theirs"}}, other)["id"];
  struct Case {
    json line;
    const char* field;
  } refused[] = {
      {{{"org_ingredient_id", theirs}, {"purchase_unit", "g"}, {"quantity_ordered", 1}, {"line_cost", 1}}, "lines[0].org_ingredient_id"},
      {{{"org_ingredient_id", saffron}, {"purchase_unit", "l"}, {"quantity_ordered", 1}, {"line_cost", 1}}, "lines[0].purchase_unit"},
      {{{"org_ingredient_id", saffron}, {"purchase_unit", "g"}, {"quantity_ordered", 0}, {"line_cost", 1}}, "lines[0].quantity_ordered"},
      {{{"org_ingredient_id", saffron}, {"purchase_unit", "g"}, {"quantity_ordered", 1}, {"line_cost", -5}}, "lines[0].line_cost"},
      {{{"org_ingredient_id", saffron}, {"purchase_unit", "g"}, {"quantity_ordered", 1}, {"line_cost", 12.5}}, "lines[0].line_cost"},
  };
  for (const auto& c : refused) {
    auto a = call("POST", path, owner, {{"lines", {c.line}}});
    EXPECT_EQ(a.status, 422) << c.line.dump();
    EXPECT_EQ(a.body["vars"]["field"], c.field) << a.body.dump();
  }
  EXPECT_EQ(ok("GET", path).size(), before);

  // 4 kg of a gram ingredient for 400.00 EGP.
  auto o = ok("POST", path, {{"lines", {{{"org_ingredient_id", saffron}, {"purchase_unit", "kg"}, {"quantity_ordered", 4}, {"line_cost", 40000}}}}});
  std::string id = o["id"];
  EXPECT_EQ(o["status"], "draft");
  EXPECT_EQ(ok("POST", "/purchasing/orders/" + id + "/submit")["status"], "ordered");
  // A second submit is a conflict, because the order is no longer a draft.
  EXPECT_EQ(call("POST", "/purchasing/orders/" + id + "/submit").status, 409);
  std::string line = o["lines"][0]["id"];
  // 3 of the 4 kg arrive as one purchase_in movement of 3000 g.
  auto part = ok("POST", "/purchasing/orders/" + id + "/receive", {{"lines", {{{"line_id", line}, {"quantity_received", 3}}}}});
  EXPECT_EQ(part["status"], "partially_received");
  auto moves = history(zamalek, saffron);
  EXPECT_EQ(moves[0]["movement_type"], "purchase_in");
  EXPECT_EQ(moves[0]["quantity"], 3000.0);
  // Prorated from the ordered total: 3 kg of 400.00 is 300.00, so 0.10 a gram.
  EXPECT_EQ(stock_row(zamalek, saffron)["cost_per_unit"], 10.0);
  // A partly received order can no longer be cancelled.
  EXPECT_EQ(call("POST", "/purchasing/orders/" + id + "/cancel").status, 409);

  // Only 1 kg is still due, so 1.5 kg is refused on the line and the stock stays at 3000 g.
  auto over = call("POST", "/purchasing/orders/" + id + "/receive", owner, {{"lines", {{{"line_id", line}, {"quantity_received", 1.5}}}}});
  EXPECT_EQ(over.status, 422);
  EXPECT_EQ(over.body["vars"]["field"], "lines[0].quantity_received");
  EXPECT_EQ(over.body["code"], "PURCHASE_OVER_RECEIVE");
  EXPECT_EQ(on_hand(zamalek, saffron), 3000.0);

  // The rest, at a typed invoice total: the receipt keeps the exact unit cost; the branch cost is averaged.
  auto full = ok("POST", "/purchasing/orders/" + id + "/receive", {{"lines", {{{"line_id", line}, {"quantity_received", 1}, {"line_cost", 13000}}}}});
  EXPECT_EQ(full["status"], "received");
  EXPECT_EQ(stock_row(zamalek, saffron)["cost_per_unit"], 10.75);  // (300 + 130) / 4000 g
  // One receipt per receive call, so two here.
  auto receipts = ok("GET", "/purchasing/orders/" + id + "/receipts");
  ASSERT_EQ(receipts.size(), 2u);
  std::set<std::pair<std::int64_t, double>> kept;  // line cost, exact unit cost per purchase unit
  for (auto& r : receipts)
    kept.insert({r["lines"][0]["line_cost"].get<std::int64_t>(), r["lines"][0]["unit_cost_exact"].get<double>()});
  // Per kg: 30000 for 3 kg is 10000, and 13000 for 1 kg is 13000.
  EXPECT_EQ(kept, (std::set<std::pair<std::int64_t, double>>{{30000, 10000.0}, {13000, 13000.0}}));
  // Once fully received, any further receive is a conflict.
  EXPECT_EQ(call("POST", "/purchasing/orders/" + id + "/receive", owner, {{"lines", {{{"line_id", line}, {"quantity_received", 1}}}}}).status, 409);
  expect_balanced(zamalek);
}

TEST_F(PurchasingTest, SuggestionsCountWhatIsAlreadyOnItsWay) {
  std::string tahini = ingredient("Tahini", "kg", 9000);
  // Par runs 5–10 kg, and tahini has no stock, so the suggestion is par_max minus 0.
  ok("PUT", "/inventory/branches/" + maadi + "/stock/" + tahini + "/par", {{"par_min", 5}, {"par_max", 10}});
  auto suggested = [&]() -> double {
    for (auto& g : ok("GET", "/purchasing/branches/" + maadi + "/reorder-suggestions"))
      for (auto& l : g["lines"])
        if (l["org_ingredient_id"] == tahini) return l["suggested_qty"];
    return 0;
  };
  EXPECT_EQ(suggested(), 10.0);
  ok("POST", "/purchasing/branches/" + maadi + "/orders",
     {{"lines", {{{"org_ingredient_id", tahini}, {"purchase_unit", "g"}, {"quantity_ordered", 4000}, {"line_cost", 36000}}}}});
  EXPECT_EQ(suggested(), 6.0);
  for (auto& r : ok("GET", "/reports/branches/" + maadi + "/low-stock"))
    if (r["org_ingredient_id"] == tahini) EXPECT_EQ(r["suggested_qty"], 6.0);
}

TEST_F(PurchasingTest, ATransferSendsReceivesShortAndRecordsTheDifference) {
  std::string syrup = ingredient("Pistachio syrup", "l", 50000);
  // The warehouse starts with 10 l.
  count_to(warehouse, syrup, 10);
  std::string path = "/inventory/transfers";
  struct Case {
    json body;
    const char* field;
  } refused[] = {
      {{{"source_branch_id", warehouse}, {"destination_branch_id", warehouse}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 1}}}}}, "destination_branch_id"},
      {{{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 1}}, {{"org_ingredient_id", syrup}, {"quantity", 2}}}}}, "lines[1].org_ingredient_id"},
      {{{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 0}}}}}, "lines[0].quantity"},
      {{{"source_branch_id", other_branch}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 1}}}}}, "source_branch_id"},
  };
  for (const auto& c : refused) {
    auto a = call("POST", path, owner, c.body);
    EXPECT_EQ(a.status, 422) << c.body.dump();
    EXPECT_EQ(a.body["vars"]["field"], c.field) << a.body.dump();
  }

  // More than on hand can be drafted but not sent.
  auto big = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 12}}}}});
  EXPECT_EQ(big["status"], "draft");
  EXPECT_EQ(big["reference"].get<std::string>().rfind("TR-", 0), 0u);
  auto refused_dispatch = call("POST", path + "/" + big["id"].get<std::string>() + "/dispatch");
  EXPECT_EQ(refused_dispatch.status, 409);
  EXPECT_EQ(refused_dispatch.body["code"], "TRANSFER_INSUFFICIENT_STOCK");
  // Cancelled with an empty object body.
  ok("POST", path + "/" + big["id"].get<std::string>() + "/cancel", json::object());

  auto t = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 10}}}}});
  std::string id = t["id"];
  auto sent = ok("POST", path + "/" + id + "/dispatch");
  EXPECT_EQ(sent["status"], "dispatched");
  EXPECT_EQ(history(warehouse, syrup)[0]["movement_type"], "transfer_out");
  // The source is debited at dispatch, before anything is received.
  EXPECT_EQ(on_hand(warehouse, syrup), 0.0);
  std::string line = sent["lines"][0]["id"];
  // The Zamalek manager cannot receive what is bound for Maadi; a stale line is a changed transfer.
  auto to_maadi = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", maadi}, {"lines", {{{"org_ingredient_id", syrup}, {"quantity", 0.5}}}}});
  // The warehouse now holds 0, so even 0.5 l cannot be sent.
  EXPECT_EQ(call("POST", path + "/" + to_maadi["id"].get<std::string>() + "/dispatch").status, 409);  // nothing left to send
  // Receiving more than the 10 sent needs a note on the line.
  auto over = call("POST", path + "/" + id + "/receive", owner, {{"lines", {{{"line_id", line}, {"qty_received", 10.5}}}}});
  EXPECT_EQ(over.status, 422);
  EXPECT_EQ(over.body["code"], "OVER_RECEIVE_NEEDS_NOTE");
  EXPECT_EQ(over.body["vars"]["field"], "lines[0].note");
  // A line id not on the transfer is reported as a changed transfer. The destination stays at 0.
  EXPECT_EQ(call("POST", path + "/" + id + "/receive", owner, {{"lines", {{{"line_id", "00000000-0000-4000-8000-00000000abcd"}, {"qty_received", 10}}}}}).body["code"], "TRANSFER_CHANGED");
  EXPECT_EQ(on_hand(zamalek, syrup), 0.0);

  // Receiving short, with a null note, is accepted.
  auto got = ok("POST", path + "/" + id + "/receive", {{"lines", {{{"line_id", line}, {"qty_received", 9.5}, {"note", nullptr}}}}});
  EXPECT_EQ(got["status"], "received");
  EXPECT_EQ(got["lines"][0]["qty_received"], 9.5);
  EXPECT_FALSE(got["received"].is_null());
  EXPECT_EQ(history(zamalek, syrup)[0]["movement_type"], "transfer_in");
  EXPECT_EQ(on_hand(zamalek, syrup), 9.5);
  bool listed = false;
  for (auto& d : ok("GET", "/inventory/orgs/" + org + "/transfer-differences"))
    if (d["transfer_id"] == id) {
      listed = true;
      EXPECT_EQ(d["difference"], -0.5);
      // −0.5 l × 50000 piastres per litre gives −25000.
      EXPECT_EQ(d["value_difference"], -25000);
    }
  EXPECT_TRUE(listed);
  expect_balanced(warehouse);
  expect_balanced(zamalek);
}

TEST_F(PurchasingTest, TwoReceiversAtOnceReceiveOnce) {
  // Stock is 8 kg, and 5 are sent, leaving 3.
  std::string beans = ingredient("Yemeni beans", "kg", 200000);
  count_to(warehouse, beans, 8);
  std::string path = "/inventory/transfers";
  auto t = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"lines", {{{"org_ingredient_id", beans}, {"quantity", 5}}}}});
  std::string id = t["id"];
  std::string line = ok("POST", path + "/" + id + "/dispatch")["lines"][0]["id"];
  std::atomic<int> received{0}, stale{0};
  std::vector<std::thread> threads;
  for (const auto& token : {owner, manager})
    threads.emplace_back([&, token] {
      auto a = call("POST", path + "/" + id + "/receive", token, {{"lines", {{{"line_id", line}, {"qty_received", 5}}}}}, zamalek);
      if (a.status == 200) ++received;
      if (a.status == 409 && a.body["code"] == "TRANSFER_STEP_NOT_OPEN") ++stale;
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(received, 1);
  EXPECT_EQ(stale, 1);
  // Exactly one receipt reached the ledger.
  EXPECT_EQ(history(zamalek, beans).size(), 1u);
  EXPECT_EQ(on_hand(zamalek, beans), 5.0);
  expect_balanced(zamalek);

  // A dispatched transfer cancelled puts the stock back at the source (an owner's step).
  auto back = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", maadi}, {"lines", {{{"org_ingredient_id", beans}, {"quantity", 2}}}}});
  ok("POST", path + "/" + back["id"].get<std::string>() + "/dispatch");
  // 3 − 2 = 1 kg left at the warehouse.
  EXPECT_EQ(on_hand(warehouse, beans), 1.0);
  // The Zamalek manager sees what Zamalek sends to Maadi, but receiving it is Maadi's step.
  auto to_maadi = ok("POST", path, {{"source_branch_id", zamalek}, {"destination_branch_id", maadi}, {"lines", {{{"org_ingredient_id", beans}, {"quantity", 1}}}}});
  // Dispatched by the manager from Zamalek's 5 kg.
  auto in_transit = ok("POST", path + "/" + to_maadi["id"].get<std::string>() + "/dispatch", json(nullptr), manager);
  auto refused = call("POST", path + "/" + to_maadi["id"].get<std::string>() + "/receive", manager,
                      {{"lines", {{{"line_id", in_transit["lines"][0]["id"]}, {"qty_received", 1}}}}}, zamalek);
  // The manager is refused even when naming Zamalek, since the destination is Maadi.
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body["code"], "NOT_YOUR_BRANCH");
  EXPECT_EQ(on_hand(maadi, beans), 0.0);
  EXPECT_EQ(ok("POST", path + "/" + back["id"].get<std::string>() + "/cancel", json::object())["status"], "cancelled");
  // The cancel returns the 2 kg in transit, so the warehouse goes from 1 to 3.
  EXPECT_EQ(on_hand(warehouse, beans), 3.0);
  expect_balanced(warehouse);
}

TEST_F(PurchasingTest, RequestsAreAcceptedOrDeclinedByTheSendingSide) {
  std::string flour = ingredient("Whole wheat flour", "kg", 3000);
  std::string path = "/inventory/transfers";
  // Created by the manager as a request. The warehouse holds none of this flour, which is not
  // checked here.
  auto r = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"request", true}, {"lines", {{{"org_ingredient_id", flour}, {"quantity", 5}}}}}, manager);
  EXPECT_EQ(r["status"], "requested");
  EXPECT_FALSE(r["requested"].is_null());
  std::string id = r["id"];
  // The manager works at Zamalek, not the warehouse: accepting is the warehouse's step.
  EXPECT_EQ(call("POST", path + "/" + id + "/accept", manager, {{"lines", {{{"org_ingredient_id", flour}, {"quantity", 3}}}}}, zamalek).status, 403);
  // A decline needs a note.
  EXPECT_EQ(call("POST", path + "/" + id + "/decline", owner, json::object()).body["vars"]["field"], "note");
  auto accepted = ok("POST", path + "/" + id + "/accept", {{"lines", {{{"org_ingredient_id", flour}, {"quantity", 3}}}}});
  // Accepting for 3 of the 5 requested turns the request into a draft with 3 to send.
  EXPECT_EQ(accepted["status"], "draft");
  EXPECT_EQ(accepted["lines"][0]["qty_sent"], 3.0);
  // After acceptance the request can no longer be declined.
  EXPECT_EQ(call("POST", path + "/" + id + "/decline", owner, {{"note", "No"}}).body["code"], "TRANSFER_STEP_NOT_OPEN");
  auto r2 = ok("POST", path, {{"source_branch_id", warehouse}, {"destination_branch_id", zamalek}, {"request", true}, {"lines", {{{"org_ingredient_id", flour}, {"quantity", 1}}}}}, manager);
  auto declined = ok("POST", path + "/" + r2["id"].get<std::string>() + "/decline", {{"note", "Out of stock"}});
  EXPECT_EQ(declined["status"], "cancelled");
  EXPECT_EQ(declined["cancel_note"], "Out of stock");
  // A cashier holds no transfer rights at all.
  EXPECT_EQ(call("POST", path, teller, {{"source_branch_id", zamalek}, {"destination_branch_id", maadi}, {"lines", {{{"org_ingredient_id", flour}, {"quantity", 1}}}}}, zamalek).status, 403);
}

TEST_F(PurchasingTest, WasteUpToOnHandIsValuedAndGroupedByReason) {
  std::string cream = ingredient("Clotted cream", "kg", 20000);
  count_to(maadi, cream, 2.5);
  std::string path = "/inventory/branches/" + maadi + "/waste";
  struct Case {
    json body;
    const char* field;
  } refused[] = {
      {{{"org_ingredient_id", cream}, {"quantity", 2.5001}, {"reason", "expired"}}, "quantity"},
      {{{"org_ingredient_id", cream}, {"quantity", 0}, {"reason", "expired"}}, "quantity"},
      {{{"org_ingredient_id", cream}, {"quantity", 1}, {"reason", "refund"}}, "reason"},
      {{{"org_ingredient_id", "nope"}, {"quantity", 1}, {"reason", "expired"}}, "org_ingredient_id"},
  };
  for (const auto& c : refused) {
    auto a = call("POST", path, owner, c.body);
    EXPECT_EQ(a.status, 422) << c.body.dump();
    EXPECT_EQ(a.body["vars"]["field"], c.field);
  }
  EXPECT_EQ(on_hand(maadi, cream), 2.5);
  auto w = ok("POST", path, {{"org_ingredient_id", cream}, {"quantity", 2.5}, {"reason", "spoiled"}, {"note", " Fridge failed "}});
  // 2.5 kg × 20000 piastres = 50000. The note is trimmed.
  EXPECT_EQ(w["waste_value"], 50000);
  EXPECT_EQ(w["note"], "Fridge failed");
  EXPECT_EQ(w["waste_source"], "dashboard");
  EXPECT_EQ(on_hand(maadi, cream), 0.0);
  EXPECT_EQ(history(maadi, cream)[0]["movement_type"], "waste");

  auto report = ok("GET", "/reports/branches/" + maadi + "/waste-report");
  bool spoiled = false;
  for (auto& r : report["rows"])
    if (r["reason"] == "spoiled") spoiled = r["waste_value"].get<std::int64_t>() >= 50000;
  EXPECT_TRUE(spoiled);
  auto page = ok("GET", "/inventory/branches/" + zamalek + "/waste?limit=2&offset=1");
  EXPECT_EQ(page["data"].size(), 2u);
  // total counts every entry, not just the page of 2 after skipping 1.
  EXPECT_GT(page["total"].get<int>(), 3);
  // A zero limit is refused on its field.
  EXPECT_EQ(call("GET", "/inventory/branches/" + zamalek + "/waste?limit=0").body["vars"]["field"], "limit");
  // The teller is refused at the branch they use.
  EXPECT_EQ(call("POST", path, teller, {{"org_ingredient_id", cream}, {"quantity", 1}, {"reason", "expired"}}, zamalek).status, 403);
}

TEST_F(PurchasingTest, AnotherShopsIdsAreAnsweredAsMissing) {
  std::string their_supplier = ok("POST", "/purchasing/orgs/" + other_org + "/suppliers", {{"name", "Their grocer"}}, other)["id"];
  std::string their_ing = ok("POST", "/inventory/orgs/" + other_org + "/catalog", {{"name", "Their rice"}, {"unit", "kg"}}, other)["id"];
  auto their_order = ok("POST", "/purchasing/branches/" + other_branch + "/orders",
                        {{"lines", {{{"org_ingredient_id", their_ing}, {"purchase_unit", "kg"}, {"quantity_ordered", 1}, {"line_cost", 100}}}}}, other);
  std::string po = their_order["id"];
  struct Case {
    const char* method;
    std::string path;
    json body;
  } cases[] = {
      {"POST", "/purchasing/orgs/" + other_org + "/suppliers", {{"name", "Sneaky"}}},
      {"PATCH", "/purchasing/suppliers/" + their_supplier, {{"name", "Mine"}}},
      {"DELETE", "/purchasing/suppliers/" + their_supplier, nullptr},
      {"GET", "/purchasing/branches/" + other_branch + "/orders", nullptr},
      {"GET", "/purchasing/orgs/" + other_org + "/orders", nullptr},
      {"POST", "/purchasing/branches/" + other_branch + "/orders", {{"lines", json::array()}}},
      {"GET", "/purchasing/orders/" + po, nullptr},
      {"POST", "/purchasing/orders/" + po + "/submit", nullptr},
      {"POST", "/purchasing/orders/" + po + "/cancel", nullptr},
      {"POST", "/purchasing/orders/" + po + "/receive", {{"lines", {{{"line_id", "x"}, {"quantity_received", 1}}}}}},
      {"GET", "/purchasing/orders/" + po + "/receipts", nullptr},
      {"GET", "/purchasing/branches/" + other_branch + "/reorder-suggestions", nullptr},
      {"GET", "/inventory/branches/" + other_branch + "/transfers", nullptr},
      {"GET", "/inventory/orgs/" + other_org + "/transfer-locations", nullptr},
      {"GET", "/inventory/orgs/" + other_org + "/transfer-differences", nullptr},
      {"GET", "/inventory/warehouses/" + other_branch + "/replenishment?branch_id=" + zamalek, nullptr},
      {"GET", "/inventory/branches/" + other_branch + "/waste", nullptr},
      {"POST", "/inventory/branches/" + other_branch + "/waste", {{"org_ingredient_id", their_ing}, {"quantity", 1}, {"reason", "expired"}}},
      {"GET", "/reports/branches/" + other_branch + "/waste-report", nullptr},
      {"GET", "/reports/orgs/" + other_org + "/waste-report", nullptr},
  };
  // Each one is answered as missing rather than forbidden.
  for (const auto& c : cases) {
    auto a = call(c.method, c.path, owner, c.body);
    EXPECT_EQ(a.status, 404) << c.method << " " << c.path << ": " << a.body.dump();
  }
  // Their records named in our bodies are refused on their fields.
  auto a = call("POST", "/purchasing/branches/" + zamalek + "/orders", owner,
                {{"supplier_id", their_supplier}, {"lines", {{{"org_ingredient_id", their_ing}, {"purchase_unit", "kg"}, {"quantity_ordered", 1}, {"line_cost", 1}}}}});
  EXPECT_EQ(a.status, 422);
  EXPECT_EQ(a.body["vars"]["field"], "supplier_id");
  a = call("POST", "/inventory/transfers", owner,
           {{"source_branch_id", warehouse}, {"destination_branch_id", other_branch}, {"lines", {{{"org_ingredient_id", their_ing}, {"quantity", 1}}}}});
  // Only the field is checked here, not the status.
  EXPECT_EQ(a.body["vars"]["field"], "destination_branch_id");
  // Their order is still a draft, so the refused submit and cancel changed nothing.
  EXPECT_EQ(ok("GET", "/purchasing/orders/" + po, nullptr, other)["status"], "draft");
}

}  // namespace
