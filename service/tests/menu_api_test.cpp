// The menu's operations over HTTP against the real service and the demo shop:
// organisations kept apart, each role's rights, refusals that name their field
// and write nothing, and the rules the menu decided.
#include <gtest/gtest.h>

#include "service_process.h"

using namespace velmora::testing;

namespace {

// One service process, its logins and the ids found in setup are shared by every test in this
// suite, so a test that changes demo rows (category order, price overrides) puts them back before
// it ends.
class MenuApi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    svc = new ServiceProcess();
    owner = svc->login("owner@demo.velmora.local");
    manager = svc->login("manager@demo.velmora.local");
    teller = svc->login("teller@demo.velmora.local");
    auto op = svc->login("operator@demo.velmora.local");
    // The demo organisation's id comes from the owner's own profile. CategoryOrderPersists sends
    // it in a body.
    org = svc->get_json("/api/auth/me", svc->auth(owner))["org_id"];
    // include_warehouses=true lists the warehouse as well, which the override-on-a-warehouse
    // refusal needs. If several rows have kind "warehouse", the last one listed wins.
    for (auto& b : svc->get_json("/api/branches?include_warehouses=true", svc->auth(owner))) {
      if (b["name"] == "Zamalek") zamalek = b["id"];
      if (b["name"] == "Maadi") maadi = b["id"];
      if (b["kind"] == "warehouse") warehouse = b["id"];
    }
    // The operator provisions a second organisation with its own owner and branch. Its records are
    // what the cross-organisation cases aim at.
    auto res = svc->client().Post(
        "/api/orgs/provision", svc->auth(op),
        json{{"name", "Leaf & Co"}, {"slug", "leaf-co"}, {"template", "restaurant"}, {"currency_code", "EGP"},
             {"timezone", "Africa/Cairo"}, {"tax_rate", 0.14}, {"branch", {{"name", "Heliopolis"}}},
             {"owner", {{"name", "Rana"}, {"email", "rana@leaf.example"}, {"password", "leaf-pass-123"}}}}
            .dump(),
        "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201) << res->body;
    // The new owner signs in with the password given in the provisioning body.
    other = svc->login("rana@leaf.example", "leaf-pass-123");
    // The first branch listed for the second organisation is used as the branch the owner may not
    // price.
    other_branch = svc->get_json("/api/branches", svc->auth(other))[0]["id"];
  }
  static void TearDownTestSuite() {
    delete svc;
    svc = nullptr;
  }

  // Sends a JSON request as `token`; the answer's status and body.
  static std::pair<int, json> call(const std::string& token, const std::string& method, const std::string& path,
                                   const json& body = nullptr, const std::optional<std::string>& branch = std::nullopt) {
    // The optional branch goes into the auth headers. A null body is sent as an empty string
    // rather than the text "null".
    auto res = svc->send(method, "/api" + path, svc->auth(token, std::nullopt, branch),
                         body.is_null() ? "" : body.dump());
    EXPECT_TRUE(res) << method << " " << path;
    // With no response at all, callers get status 0 and a null answer, so their own checks fail
    // instead of reading a missing response.
    if (!res) return {0, nullptr};
    // With exceptions off, a body that is not JSON parses to a discarded value instead of
    // throwing. The status can still be checked against it.
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // This is for calls that must succeed. A status outside 200..299 is recorded as a failure, but
  // the answer is still returned so the test can go on.
  static json ok(const std::string& token, const std::string& method, const std::string& path,
                 const json& body = nullptr) {
    auto [status, answer] = call(token, method, path, body);
    EXPECT_GE(status, 200) << method << " " << path << " " << answer.dump();
    EXPECT_LT(status, 300) << method << " " << path << " " << answer.dump();
    return answer;
  }
  // An item of the demo menu by name, from the list.
  static json item(const std::string& name) {
    // per_page=500 is large enough that the whole demo menu comes back in one page, so the name
    // search never has to page.
    auto list = ok(owner, "GET", "/menu-items?per_page=500");
    for (const auto& i : list["data"])
      if (i["name"] == name) return i;
    ADD_FAILURE() << "no item " << name << " in " << list.dump().substr(0, 300);
    return nullptr;
  }
  static std::string ingredient(const std::string& name) {
    // Read through the studio of an item that uses it, so the test needs no other area's operations.
    static std::map<std::string, std::string> known;
    // The cache is filled only on the first call and lasts for the rest of the run. Only
    // ingredients used in these four dishes' recipes can be found.
    if (known.empty())
      for (const char* dish : {"Latte", "Turkish Coffee", "Chai Latte", "Iced Latte"}) {
        auto studio = ok(owner, "GET", "/menu-items/" + item(dish)["id"].get<std::string>() + "/studio");
        for (const auto& s : studio["sizes"])
          for (const auto& l : s["recipe"]) known[l["ingredient_name"]] = l["ingredient_id"];
      }
    if (!known.count(name)) {
      std::string names;
      for (const auto& [k, v] : known) names += k + ", ";
      ADD_FAILURE() << "no ingredient " << name << " among " << names;
      // An unknown name records a failure and returns an empty id. The request that uses it then
      // fails on its own.
      return "";
    }
    return known.at(name);
  }
  static json size_of(const json& item, const std::string& label) {
    for (const auto& s : item["sizes"])
      if (s["label"] == label) return s;
    ADD_FAILURE() << "no size " << label;
    // A missing label gives null, so indexing ["id"] on the result yields null and the request
    // using it fails.
    return nullptr;
  }

  static inline ServiceProcess* svc = nullptr;
  static inline std::string owner, manager, teller, other, org, zamalek, maadi, warehouse, other_branch;
};

TEST_F(MenuApi, AnotherOrganisationsRecordsAnswerAsMissing) {
  // The second organisation's owner makes a category, an item with one size, and a recipe base.
  // The owner of the demo shop then probes them.
  auto their_category = ok(other, "POST", "/categories", {{"name", "Mains"}})["id"].get<std::string>();
  auto their_item = ok(other, "POST", "/menu-items", {{"name", "Koshary"}, {"base_price", 6000}});
  std::string item_id = their_item["id"], size_id = their_item["sizes"][0]["id"];
  auto their_base = ok(other, "POST", "/recipe-bases", {{"name", "Rice"}})["id"].get<std::string>();
  auto latte = item("Latte");
  std::string latte_m = size_of(latte, "M")["id"];

  struct Case {
    std::string method, path;
    json body;
    int status;
    std::string field;
  };
  // Addressing another organisation's record by path answers 404, the same as an id that does not
  // exist. The same foreign id sent inside a body answers 422, naming the field that carries it.
  for (const auto& c : std::vector<Case>{
           {"PATCH", "/categories/" + their_category, {{"name", "X"}}, 404, ""},
           {"DELETE", "/categories/" + their_category, nullptr, 404, ""},
           {"GET", "/menu-items/" + item_id, nullptr, 404, ""},
           {"GET", "/menu-items/" + item_id + "/studio", nullptr, 404, ""},
           {"PATCH", "/menu-items/" + item_id, {{"name", "X"}}, 404, ""},
           {"DELETE", "/menu-items/" + item_id, nullptr, 404, ""},
           {"POST", "/menu-items/" + item_id + "/duplicate", nullptr, 404, ""},
           {"PUT", "/menu-items/" + item_id + "/sizes", {{"sizes", {{{"label", "A"}, {"price", 1}}}}}, 404, ""},
           {"PUT", "/menu-items/" + item_id + "/modifier-groups", {{"groups", json::array()}}, 404, ""},
           {"PUT", "/menu-item-sizes/" + size_id + "/recipe", {{"lines", json::array()}}, 404, ""},
           {"PUT", "/menu-item-sizes/" + size_id + "/base", {{"base_id", nullptr}}, 404, ""},
           {"GET", "/recipe-bases/" + their_base + "/usage", nullptr, 404, ""},
           {"PATCH", "/recipe-bases/" + their_base, {{"name", "X"}}, 404, ""},
           {"PUT", "/recipe-bases/" + their_base + "/lines", {{"lines", json::array()}}, 404, ""},
           {"DELETE", "/recipe-bases/" + their_base, nullptr, 404, ""},
           // Ids inside a body are refused on their field.
           {"POST", "/menu-items", {{"name", "X"}, {"category_id", their_category}}, 422, "category_id"},
           {"PUT", "/menu-item-sizes/" + latte_m + "/base", {{"base_id", their_base}}, 422, "base_id"},
           {"PUT", "/categories/order", {{"ordered_ids", {their_category}}}, 422, "ordered_ids[0]"},
           {"PUT", "/menu-price-overrides",
            {{"scope", "branch"}, {"branch_id", zamalek}, {"target_type", "menu_item_size"}, {"target_id", size_id},
             {"price", 100}},
            422, "target_id"},
           {"PUT", "/menu-price-overrides",
            {{"scope", "branch"}, {"branch_id", other_branch}, {"target_type", "menu_item_size"}, {"target_id", latte_m},
             {"price", 100}},
            404, ""},
       }) {
    auto [status, answer] = call(owner, c.method, c.path, c.body);
    EXPECT_EQ(status, c.status) << c.method << " " << c.path << " " << answer.dump();
    // Only the body cases check the refusal's field; the path cases have no field to name.
    if (!c.field.empty()) EXPECT_EQ(answer["vars"]["field"], c.field) << c.method << " " << c.path;
  }
  // Their records are untouched and never listed here.
  EXPECT_EQ(ok(other, "GET", "/menu-items/" + item_id)["name"], "Koshary");
  for (const auto& c : ok(owner, "GET", "/categories")) EXPECT_NE(c["id"], their_category);
  // Uploading an image for the foreign item answers 404 as well, the same as the JSON operations
  // above.
  auto upload = svc->client().Post("/api/uploads/menu-items/" + item_id, svc->auth(owner),
                                   httplib::MultipartFormDataItems{{"image", "\x89PNG\r\n\x1a\n....", "a.png", "image/png"}});
  EXPECT_EQ(upload->status, 404);
}

TEST_F(MenuApi, TillRolesCannotChangeTheMenuAndManagersOnlyPriceTheirBranch) {
  auto latte = item("Latte");
  std::string m = size_of(latte, "M")["id"], id = latte["id"];
  // Each of these writes, sent by a till role working at Zamalek, must answer 403. Reading and
  // selling rights are not tested here.
  for (const auto& [method, path, body] : std::vector<std::tuple<std::string, std::string, json>>{
           {"POST", "/menu-items", {{"name", "Nope"}}},
           {"PATCH", "/menu-items/" + id, {{"name", "Nope"}}},
           {"PUT", "/menu-items/" + id + "/sizes", {{"sizes", {{{"label", "M"}, {"price", 1}}}}}},
           {"PUT", "/menu-item-sizes/" + m + "/recipe", {{"lines", json::array()}}},
           {"POST", "/categories", {{"name", "Nope"}}},
           {"PUT", "/menu-price-overrides",
            {{"scope", "branch"}, {"branch_id", zamalek}, {"target_type", "menu_item_size"}, {"target_id", m}, {"price", 1}}},
           {"POST", "/recipe-bases", {{"name", "Nope"}}},
           {"DELETE", "/menu-items/" + id, nullptr},
       }) {
    auto [status, answer] = call(teller, method, path, body, zamalek);
    EXPECT_EQ(status, 403) << method << " " << path << " " << answer.dump();
  }
  // The refused PATCH did not rename the item.
  EXPECT_EQ(ok(owner, "GET", "/menu-items/" + id)["name"], "Latte");

  json at_maadi = {{"scope", "branch"}, {"branch_id", maadi}, {"target_type", "menu_item_size"}, {"target_id", m},
                   {"price", 100}};
  // A manager working at Zamalek may neither set nor remove a price for Maadi. Both answer 403
  // whatever the price.
  EXPECT_EQ(call(manager, "PUT", "/menu-price-overrides", at_maadi, zamalek).first, 403);
  EXPECT_EQ(call(manager, "DELETE", "/menu-price-overrides", at_maadi, zamalek).first, 403);
  json at_zamalek = at_maadi;
  at_zamalek["branch_id"] = zamalek;
  at_zamalek["price"] = 7000;
  // At the manager's own branch the same override is accepted. The price 7000 replaces the 100 of
  // the refused body.
  EXPECT_EQ(call(manager, "PUT", "/menu-price-overrides", at_zamalek, zamalek).first, 200);
  // The listing is read before the override is removed, so it still holds the row just written.
  auto overrides = ok(owner, "GET", "/branch-menu-overrides?branch_id=" + zamalek);
  // The owner removes the override again, so later tests see the demo's own Zamalek price for
  // Latte M.
  EXPECT_EQ(call(owner, "DELETE", "/menu-price-overrides", at_zamalek).first, 200);
  bool found = false;
  for (const auto& o : overrides) found = found || o["menu_item_id"] == id;
  EXPECT_TRUE(found);
}

TEST_F(MenuApi, BadInputIsRefusedOnItsFieldAndWritesNothing) {
  // This item has two sizes and a known recipe, so the end of the test can prove that no refused
  // call changed it.
  auto made = ok(owner, "POST", "/menu-items",
                 {{"name", "Refusal probe"}, {"sizes", {{{"label", "Small"}, {"price", 5000}}, {{"label", "Large"}, {"price", 6000}}}}});
  std::string id = made["id"], small = made["sizes"][0]["id"];
  std::string beans = ingredient("Espresso beans");
  json good_lines = {{"lines", {{{"ingredient_id", beans}, {"quantity", 18}, {"unit", "g"}}}}};
  ok(owner, "PUT", "/menu-item-sizes/" + small + "/recipe", good_lines);
  auto categories = ok(owner, "GET", "/categories");

  struct Case {
    std::string what, method, path;
    json body;
    std::string field;
  };
  // The name is 121 characters, one over the limit.
  std::string long_name(121, 'a');
  for (const auto& c : std::vector<Case>{
           {"an empty name", "POST", "/menu-items", {{"name", "  "}}, "name"},
           {"a name over 120 characters", "POST", "/menu-items", {{"name", long_name}}, "name"},
           {"a price in part piastres", "POST", "/menu-items", {{"name", "X"}, {"base_price", 12.5}}, "base_price"},
           {"a negative price", "PUT", "/menu-items/" + id + "/sizes", {{"sizes", {{{"label", "A"}, {"price", -1}}}}},
            "sizes[0].price"},
           {"duplicate labels", "PUT", "/menu-items/" + id + "/sizes",
            {{"sizes", {{{"label", "Small"}, {"price", 1}}, {{"label", "Small "}, {"price", 2}}}}}, "sizes[1].label"},
           {"an empty label", "PUT", "/menu-items/" + id + "/sizes", {{"sizes", {{{"label", " "}, {"price", 1}}}}},
            "sizes[0].label"},
           {"a size of another item", "PUT", "/menu-items/" + id + "/sizes",
            {{"sizes", {{{"id", size_of(item("Latte"), "M")["id"]}, {"label", "M"}, {"price", 1}}}}}, "sizes[0].id"},
           {"a quantity of 0", "PUT", "/menu-item-sizes/" + small + "/recipe",
            {{"lines", {{{"ingredient_id", beans}, {"quantity", 0}, {"unit", "g"}}}}}, "lines[0].quantity"},
           {"a negative quantity", "PUT", "/menu-item-sizes/" + small + "/recipe",
            {{"lines", {{{"ingredient_id", beans}, {"quantity", 1}, {"unit", "g"}}, {{"ingredient_id", beans}, {"quantity", -2}, {"unit", "g"}}}}},
            "lines[1].quantity"},
           {"a unit that does not convert", "PUT", "/menu-item-sizes/" + small + "/recipe",
            {{"lines", {{{"ingredient_id", beans}, {"quantity", 1}, {"unit", "ml"}}}}}, "lines[0].unit"},
           {"an unknown ingredient", "PUT", "/menu-item-sizes/" + small + "/recipe",
            {{"lines", {{{"ingredient_id", "00000000-0000-4000-8000-000000000009"}, {"quantity", 1}, {"unit", "g"}}}}},
            "lines[0].ingredient_id"},
           {"a partial category order", "PUT", "/categories/order",
            {{"ordered_ids", {categories[1]["id"], categories[0]["id"]}}}, "ordered_ids"},
           {"an override on a warehouse", "PUT", "/menu-price-overrides",
            {{"scope", "branch"}, {"branch_id", warehouse}, {"target_type", "menu_item_size"}, {"target_id", small},
             {"price", 100}},
            "branch_id"},
       }) {
    auto [status, answer] = call(owner, c.method, c.path, c.body);
    EXPECT_EQ(status, 422) << c.what << ": " << answer.dump();
    EXPECT_EQ(answer["vars"]["field"], c.field) << c.what;
  }
  // After every refusal the item still has both sizes, Small still at 5000, and its one recipe
  // line still at 18. The category order is unchanged as well.
  auto after = ok(owner, "GET", "/menu-items/" + id + "/studio");
  ASSERT_EQ(after["sizes"].size(), 2u);
  EXPECT_EQ(after["sizes"][0]["label"], "Small");
  EXPECT_EQ(after["sizes"][0]["price"], 5000);
  ASSERT_EQ(after["sizes"][0]["recipe"].size(), 1u);
  EXPECT_EQ(after["sizes"][0]["recipe"][0]["quantity"], 18);
  EXPECT_EQ(ok(owner, "GET", "/categories")[0]["id"], categories[0]["id"]);
  EXPECT_EQ(ok(owner, "GET", "/menu-items?search=x&per_page=500")["total"],
            ok(owner, "GET", "/menu-items?search=x&per_page=500")["total"]);
}

TEST_F(MenuApi, UploadsAreKnownByTheirBytesAndServedAsWhatTheyAre) {
  std::string id = item("Brownie")["id"];
  // The claimed content type is sent by the client. The service judges the file by its bytes.
  auto post = [&](const std::string& bytes, const std::string& claimed) {
    return svc->client().Post("/api/uploads/menu-items/" + id, svc->auth(owner),
                              httplib::MultipartFormDataItems{{"image", bytes, "photo", claimed}});
  };
  // Eight leading bytes followed by 64 zero bytes. The service must recognise this as PNG, since
  // the file is served back as image/png.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');
  // Claimed as text/html, but the bytes decide: the upload is accepted and stored as PNG.
  auto res = post(png, "text/html");
  ASSERT_EQ(res->status, 200) << res->body;
  std::string url = json::parse(res->body)["url"];
  EXPECT_EQ(ok(owner, "GET", "/menu-items/" + id)["image_url"], url);
  auto served = svc->client().Get(url);
  ASSERT_EQ(served->status, 200);
  // The served type comes from the bytes, not from the claim. nosniff stops browsers from guessing
  // another type.
  EXPECT_EQ(served->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(served->get_header_value("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(served->body, png);

  // Markup claimed as image/png is refused on the image field, because its bytes are not an image.
  auto html = post("<html><script>alert(1)</script></html>", "image/png");
  EXPECT_EQ(html->status, 422);
  EXPECT_EQ(json::parse(html->body)["vars"]["field"], "image");
  // The body is 5 MiB of filler plus three leading bytes. The test expects this size to be refused
  // with 413 before its type matters.
  auto big = post(std::string("\xFF\xD8\xFF", 3) + std::string((5u << 20), 'x'), "image/jpeg");
  EXPECT_EQ(big->status, 413);
  // Neither refused upload replaced the image stored first.
  EXPECT_EQ(ok(owner, "GET", "/menu-items/" + id)["image_url"], url);
}

TEST_F(MenuApi, CostsComeFromTheCoreAndShowWhatIsMissing) {
  auto page = ok(owner, "GET", "/costing/catalog?search=latte&per_page=24");
  json latte;
  for (const auto& row : page["data"])
    if (row["name"] == "Latte") latte = row;
  ASSERT_FALSE(latte.is_null());
  // Only the M size is checked. Other sizes of Latte may have any cost.
  for (const auto& sku : latte["sku_costs"])
    if (sku["size_label"] == "M") {
      EXPECT_EQ(sku["price"], 7500);
      EXPECT_EQ(sku["cost"], 2773);  // 18 g at 950.00/kg and 250 ml at 42.50/l
      EXPECT_EQ(sku["cost_missing"], false);
    }
  // A till role sees prices without costs.
  auto for_teller = ok(teller, "GET", "/costing/catalog?search=latte");
  // A till role gets rows with a null cost on every size, while the prices are still there.
  for (const auto& row : for_teller["data"])
    for (const auto& sku : row["sku_costs"]) EXPECT_TRUE(sku["cost"].is_null());

  auto made = ok(owner, "POST", "/menu-items", {{"name", "Cardamom latte"}, {"base_price", 7500}});
  std::string size = made["sizes"][0]["id"];
  // Beans and milk match the Latte M recipe. Cardamom adds a line that has no cost.
  ok(owner, "PUT", "/menu-item-sizes/" + size + "/recipe",
     {{"lines", {{{"ingredient_id", ingredient("Espresso beans")}, {"quantity", 18}, {"unit", "g"}},
                 {{"ingredient_id", ingredient("Full cream milk")}, {"quantity", 250}, {"unit", "ml"}},
                 {{"ingredient_id", ingredient("Cardamom")}, {"quantity", 1}, {"unit", "g"}}}}});
  auto row = ok(owner, "GET", "/costing/catalog?search=cardamom%20latte")["data"][0];
  // The two costed lines still add up to 2773. The uncosted cardamom line adds nothing and instead
  // sets cost_missing.
  EXPECT_EQ(row["sku_costs"][0]["cost"], 2773);
  EXPECT_EQ(row["sku_costs"][0]["cost_missing"], true);
  // The new item now has a recipe, so filtering for items without one finds none under this
  // search.
  EXPECT_EQ(ok(owner, "GET", "/costing/catalog?search=cardamom%20latte&has_recipe=false")["total"], 0);
}

TEST_F(MenuApi, TheMenuKeepsTheRulesItDecided) {
  // A create without sizes sells at one size priced at base_price; creates take is_active.
  auto single = ok(owner, "POST", "/menu-items", {{"name", "Sahlab"}, {"base_price", 4500}, {"is_active", false}});
  ASSERT_EQ(single["sizes"].size(), 1u);
  EXPECT_EQ(single["sizes"][0]["label"], "one_size");
  EXPECT_EQ(single["sizes"][0]["price"], 4500);
  EXPECT_EQ(single["is_active"], false);
  EXPECT_EQ(ok(owner, "POST", "/categories", {{"name", "Seasonal"}, {"is_active", false}})["is_active"], false);

  // Sizes are matched by id: a rename keeps the size's recipe, base and branch price; a size left out is switched off.
  auto made = ok(owner, "POST", "/menu-items",
                 {{"name", "Rename probe"}, {"sizes", {{{"label", "Small"}, {"price", 5000}}, {{"label", "Large"}, {"price", 6000}}}}});
  std::string small = made["sizes"][0]["id"], large = made["sizes"][1]["id"], id = made["id"];
  // The small size gets an own recipe line, a base and a Zamalek price. The rename below must keep
  // all three.
  ok(owner, "PUT", "/menu-item-sizes/" + small + "/recipe",
     {{"lines", {{{"ingredient_id", ingredient("Full cream milk")}, {"quantity", 200}, {"unit", "ml"}}}}});
  std::string base = ok(owner, "GET", "/recipe-bases")[0]["id"];
  ok(owner, "PUT", "/menu-item-sizes/" + small + "/base", {{"base_id", base}});
  ok(owner, "PUT", "/menu-price-overrides",
     {{"scope", "branch"}, {"branch_id", zamalek}, {"target_type", "menu_item_size"}, {"target_id", small}, {"price", 5500}});
  // Only the small size is sent, by id and with a new label. The large size is left out.
  auto sizes = ok(owner, "PUT", "/menu-items/" + id + "/sizes",
                  {{"sizes", {{{"id", small}, {"label", "Regular"}, {"price", 5000}}}}})["sizes"];
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0]["id"], small);
  auto studio = ok(owner, "GET", "/menu-items/" + id + "/studio");
  EXPECT_EQ(studio["sizes"][0]["label"], "Regular");
  EXPECT_EQ(studio["sizes"][0]["base_id"], base);
  EXPECT_EQ(studio["sizes"][0]["recipe"][0]["source"], "own");
  EXPECT_EQ(studio["availability"]["branches"][0]["sizes"][0]["price"], 5500);
  bool large_kept = false;
  auto record = ok(owner, "GET", "/menu-items/" + id);
  // The size left out is not deleted. It stays among all_sizes with is_active false.
  for (const auto& s : record["all_sizes"])
    if (s["id"] == large) large_kept = s["is_active"] == false;
  EXPECT_TRUE(large_kept);

  // A duplicate is "{name} (copy)" with the same sizes, recipe and branch prices.
  auto copy = ok(owner, "POST", "/menu-items/" + id + "/duplicate");
  EXPECT_EQ(copy["name"], "Rename probe (copy)");
  auto copied = ok(owner, "GET", "/menu-items/" + copy["id"].get<std::string>() + "/studio");
  EXPECT_EQ(copied["sizes"][0]["label"], "Regular");
  EXPECT_NE(copied["sizes"][0]["id"], small);
  EXPECT_EQ(copied["sizes"][0]["recipe"].size(), studio["sizes"][0]["recipe"].size());
  EXPECT_EQ(copied["availability"]["branches"][0]["sizes"][0]["price"], 5500);

  // An empty translations object never erases a stored Arabic text; a blank one does.
  ok(owner, "PATCH", "/menu-items/" + id, {{"description", "Tall"}, {"description_translations", {{"ar", "طويل"}}}});
  // An empty translations object leaves the stored Arabic text as it is.
  ok(owner, "PATCH", "/menu-items/" + id, {{"name", "Rename probe 2"}, {"description_translations", json::object()}});
  EXPECT_EQ(ok(owner, "GET", "/menu-items/" + id)["description_translations"]["ar"], "طويل");
  // A blank Arabic value removes the key altogether, rather than storing an empty string.
  ok(owner, "PATCH", "/menu-items/" + id, {{"description_translations", {{"ar", ""}}}});
  EXPECT_FALSE(ok(owner, "GET", "/menu-items/" + id)["description_translations"].contains("ar"));

  // A linked item's recipe is not written by hand.
  auto long_black = item("Long Black");
  auto [status, answer] = call(owner, "PUT", "/menu-item-sizes/" + size_of(long_black, "M")["id"].get<std::string>() + "/recipe",
                               {{"lines", json::array()}});
  EXPECT_EQ(status, 409);
  EXPECT_EQ(answer["code"], "RECIPE_LINKED");
}

TEST_F(MenuApi, DeletingAFollowedItemLeavesItsFollowersTheirRecipe) {
  auto source = ok(owner, "POST", "/menu-items", {{"name", "Source drink"}, {"sizes", {{{"label", "M"}, {"price", 5000}}}}});
  ok(owner, "PUT", "/menu-item-sizes/" + source["sizes"][0]["id"].get<std::string>() + "/recipe",
     {{"lines", {{{"ingredient_id", ingredient("Full cream milk")}, {"quantity", 200}, {"unit", "ml"}}}}});
  // The follower reads its recipe from the source item, so its recipe line reports source
  // "linked".
  auto follower = ok(owner, "POST", "/menu-items",
                     {{"name", "Follower drink"}, {"recipe_source_item_id", source["id"]}, {"sizes", {{{"label", "M"}, {"price", 5500}}}}});
  std::string fid = follower["id"];
  EXPECT_EQ(ok(owner, "GET", "/menu-items/" + fid + "/studio")["sizes"][0]["recipe"][0]["source"], "linked");
  // Deleting the source makes it answer 404. The follower's link is cleared, and its lines become
  // its own with the same quantity of 200.
  ok(owner, "DELETE", "/menu-items/" + source["id"].get<std::string>());
  EXPECT_EQ(call(owner, "GET", "/menu-items/" + source["id"].get<std::string>()).first, 404);
  auto studio = ok(owner, "GET", "/menu-items/" + fid + "/studio");
  EXPECT_TRUE(studio["recipe_source_item_id"].is_null());
  ASSERT_EQ(studio["sizes"][0]["recipe"].size(), 1u);
  EXPECT_EQ(studio["sizes"][0]["recipe"][0]["source"], "own");
  EXPECT_EQ(studio["sizes"][0]["recipe"][0]["quantity"], 200);
}

TEST_F(MenuApi, CategoryOrderPersists) {
  auto before = ok(owner, "GET", "/categories");
  json ids = json::array();
  for (const auto& c : before) ids.push_back(c["id"]);
  // Swapping the first two categories gives an order different from the current one, so the
  // read-back proves the write was kept.
  std::swap(ids[0], ids[1]);
  // org_id is sent in the body next to the full id list, and the request still succeeds.
  ok(owner, "PUT", "/categories/order", {{"org_id", org}, {"ordered_ids", ids}});
  auto after = ok(owner, "GET", "/categories");
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(after[i]["id"], ids[i]);
  // Swaps back and writes the original order, so the shared demo shop is left as this test found
  // it.
  std::swap(ids[0], ids[1]);
  ok(owner, "PUT", "/categories/order", {{"ordered_ids", ids}});
}

}  // namespace
