/*
 * Provides the helpers the menu's handlers share: a timestamp from the service clock, a merge of
 * translation objects, the checking of a body's recipe lines against the organisation's
 * ingredients, a filtered item query with search, and paged reading and replies. read_lines loads
 * every named ingredient in one call and then checks each line against that map. items_where puts
 * like_pattern's output into a LIKE clause that declares backslash as the escape, which matches
 * the escape like_pattern adds. paging reads page and per_page from the query, and page_of echoes
 * them back with a rounded-up page count.
 */
#include "menu/handlers.h"

#include <set>
#include <variant>

#include <velmora/core/costing.hpp>

#include "inventory/ingredients.h"

namespace velmora::menu {

using namespace fields;

std::string now_text(const Call& call) { return iso_utc(call.svc.clock.now_millis()); }

json merge_translations(const json& stored, const json& sent) {
  // A stored value that is not an object is treated as no translations, so the merge always yields
  // an object.
  json out = stored.is_object() ? stored : json::object();
  if (!sent.is_object()) return out;
  for (const auto& [lang, text] : sent.items()) {
    // A non-string text counts as blank, so {"ar": null} or {"ar": "  "} erases the stored Arabic
    // text and {"ar": "Latte"} replaces it.
    std::string value = text.is_string() ? text.get<std::string>() : "";
    if (value.find_first_not_of(" \t\r\n") == std::string::npos)
      out.erase(lang);
    else
      out[lang] = value;
  }
  return out;
}

Fields line_fields(bool sized) {
  Fields f = {id("ingredient_id").required(), decimal("quantity").required().places(3),
              text("unit").required().max(16).lower(), whole("sort")};
  // size_label is declared only for sized lines; for those it may be null, which means every size.
  if (sized) f.push_back(text("size_label").max(60).nullable());
  return f;
}

std::vector<LineInput> read_lines(Call& call, store::Tx& tx, const json& lines, const std::string& path,
                                  LineRules rules) {
  std::vector<LineInput> out;
  if (!lines.is_array()) return out;
  std::vector<std::string> ids;
  // All ids are collected first so the ingredients load in one query instead of one query per
  // line.
  for (const auto& l : lines) ids.push_back(l.value("ingredient_id", ""));
  auto ingredients = inventory::load_ingredients(tx, call.scope.org(), ids);
  std::set<std::pair<std::string, std::string>> seen;  // size label ("" for every size), ingredient
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const json& l = lines[i];
    std::string at = path + "[" + std::to_string(i) + "].";
    // Uses at(), so it relies on the body having passed line_fields' required checks.
    std::string ingredient_id = l.at("ingredient_id").get<std::string>();
    auto ing = ingredients.find(ingredient_id);
    if (ing == ingredients.end()) throw invalid(at + "ingredient_id", not_found_problem());
    auto milli = thousandths(l.at("quantity"));
    if (!milli || *milli <= 0)
      throw invalid(at + "quantity", {"range", "must be above 0", "يجب أن تكون أكبر من صفر", {{"min", 0}}});
    std::string unit = l.at("unit").get<std::string>();
    // Density is stored as text and parsed only when present; without it the converter gets
    // nullopt.
    auto density = ing->second.density_g_per_ml ? std::optional<double>(std::stod(*ing->second.density_g_per_ml))
                                                : std::nullopt;
    // Converts a quantity of 1 only to test whether the unit pair converts; only a refusal
    // matters, and the converted value is discarded.
    auto converted = core::recipe_base_qty(1, unit, ing->second.unit, density, std::nullopt);
    if (const auto* refusal = std::get_if<core::UnitRefusal>(&converted))
      throw invalid(at + "unit", {"unit", refusal->error, "لا يمكن تحويل هذه الوحدة إلى وحدة المكوّن",
                                  {{"unit", unit}, {"ingredient_unit", ing->second.unit}}});
    std::optional<std::string> size_label;
    if (rules.sized && l.contains("size_label") && l["size_label"].is_string()) size_label = l["size_label"].get<std::string>();
    // An every-size line uses "" as its key, so flour twice for "large" is refused, but flour for
    // every size plus flour for "large" is accepted.
    if (!seen.insert({size_label.value_or(""), ingredient_id}).second)
      throw invalid(at + "ingredient_id", duplicate_problem(ing->second.name));
    out.push_back({ingredient_id, *milli, unit, size_label});
  }
  return out;
}

std::string like_pattern(const std::string& raw) {
  auto b = raw.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  // Trims surrounding whitespace; a blank search returned "" above.
  std::string search = raw.substr(b, raw.find_last_not_of(" \t\r\n") - b + 1);
  std::string like = "%";
  for (char c : search) {
    if (c == '%' || c == '_' || c == '\\') like += '\\';
    // Lower-cases ASCII only; bytes of 128 and above pass unchanged. Example: "  50%_Off " gives
    // "%50\%\_off%".
    like += (static_cast<unsigned char>(c) < 128) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
  }
  return like + "%";
}

store::Query items_where(store::Sql head, const std::string& org, const std::optional<std::string>& category,
                         const std::optional<std::string>& search) {
  std::string like = like_pattern(search.value_or(""));
  store::Query q(head);
  q.add("WHERE i.org_id = ? AND i.deleted_at IS NULL", {org});
  // An empty category string adds no filter, the same as an absent one.
  q.add_if(category && !category->empty(), "AND i.category_id = ?", {category.value_or("")});
  q.add_if(!like.empty(), "AND i.search_text LIKE ? ESCAPE '\\'", {like});
  return q;
}

json page_of(json data, std::int64_t total, std::int64_t page, std::int64_t per_page) {
  return {{"data", std::move(data)},
          {"total", total},
          {"page", page},
          {"per_page", per_page},
          {"total_pages", per_page > 0 ? (total + per_page - 1) / per_page : 0}};
}

std::pair<std::int64_t, std::int64_t> paging(const Call& call, std::int64_t default_per_page,
                                             std::int64_t max_per_page) {
  auto number = [&](const char* name, std::int64_t fallback, std::int64_t lo, std::int64_t hi) {
    auto q = call.query(name);
    // An absent or empty parameter takes the fallback.
    if (!q || q->empty()) return fallback;
    try {
      std::size_t used = 0;
      long long v = std::stoll(*q, &used);
      // The whole text must be consumed, so "10x" and out-of-range values fall through to the
      // refusal, as do stoll's own parse failures.
      if (used == q->size() && v >= lo && v <= hi) return static_cast<std::int64_t>(v);
    } catch (const std::exception&) {
    }
    throw errors::out_of_range(name, static_cast<double>(lo), static_cast<double>(hi));
  };
  // page runs from 1 to 1000000; per_page runs from 1 to the caller's max.
  return {number("page", 1, 1, 1000000), number("per_page", default_per_page, 1, max_per_page)};
}

}  // namespace velmora::menu
