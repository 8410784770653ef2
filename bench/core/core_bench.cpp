// Native cost of representative core calls: through the typed C++ API (what the local
// service uses) and through the JSON dispatch (the same path the WebAssembly module runs).
#include <benchmark/benchmark.h>

#include <velmora/core/cart.hpp>
#include <velmora/core/costing.hpp>
#include <velmora/core/dispatch.hpp>
#include <velmora/core/phone.hpp>
#include <velmora/core/till.hpp>
#include <velmora/core/value_types.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

#include <velmora/core/json.hpp>

using namespace velmora::core;

namespace {

// The input goes through DoNotOptimize on every iteration so the compiler cannot treat it as a
// constant and fold the call out of the loop; the result goes through it too so the call is not
// dropped as unused.
void typed_quantity_milli(benchmark::State& state) {
  double q = 1.2345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(quantity_milli(q));
  }
}
BENCHMARK(typed_quantity_milli)->Name("typed/quantity_milli");

// As in typed_quantity_milli, total is hidden from the optimizer on each iteration.
void typed_average_ticket(benchmark::State& state) {
  std::int64_t total = 1001, count = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(average_ticket(total, count));
  }
}
BENCHMARK(typed_average_ticket)->Name("typed/average_ticket");

void typed_bill_discount(benchmark::State& state) {
  // The optional is built once outside the loop, so only the bill_discount call itself is timed.
  const std::optional<std::string> kind = "percentage";
  for (auto _ : state) benchmark::DoNotOptimize(bill_discount(10000, kind, "0.125"));
}
BENCHMARK(typed_bill_discount)->Name("typed/bill_discount");

void typed_phone_canonical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(phone_canonical("+20 101 234 5678"));
}
BENCHMARK(typed_phone_canonical)->Name("typed/phone_canonical");

void typed_cart_subtotal(benchmark::State& state) {
  // Built once before the loop: two LineShape entries and one ComboShape, so the timed work covers
  // both shapes.
  const std::vector<CartLineShape> lines = {
      LineShape{2, 1000, {{200, 1}, {50, 3}}, {30, 20}},
      ComboShape{2, 5000, {{1, 300, 50}, {2, 0, 100}}},
      LineShape{1, 4500, {}, {}},
  };
  for (auto _ : state) benchmark::DoNotOptimize(cart_subtotal(lines));
}
BENCHMARK(typed_cart_subtotal)->Name("typed/cart_subtotal");

void typed_till_plan_lines(benchmark::State& state) {
  // Three tills and two totals, one "checked" and one "disagreed", built outside the loop so only
  // till_plan_lines is measured.
  const std::vector<TillInput> tills = {{"cash", "pm-1", true, 250000, 41},
                                        {"card", "pm-2", false, 310000, 22},
                                        {"wallet", "pm-3", false, 90000, 7}};
  const std::vector<TillTotal> totals = {{"card", "checked", std::nullopt, std::nullopt},
                                         {"wallet", "disagreed", 89000, "refund"}};
  const std::optional<std::string> note = "one coin short";
  for (auto _ : state) benchmark::DoNotOptimize(till_plan_lines(tills, 250500, 250000, note, totals, false));
}
BENCHMARK(typed_till_plan_lines)->Name("typed/till_plan_lines");

void typed_category_order(benchmark::State& state) {
  // Eight categories: some with an "ar" name, one with only an "en" name, some with none, and with
  // the last value either set or missing. They are ordered for "ar-EG" on each iteration.
  const std::vector<Category> categories = {
      {"c1", "Hot drinks", {{"ar", "مشروبات ساخنة"}}, 2}, {"c2", "Cold drinks", {{"ar", "مشروبات باردة"}}, 1},
      {"c3", "Cakes", {{"ar", "كيك"}}, std::nullopt},     {"c4", "Sandwiches", {{"ar", "سندوتشات"}}, 1},
      {"c5", "Breakfast", {{"en", "Breakfast"}}, std::nullopt}, {"c6", "Salads", {}, 3},
      {"c7", "Extras", {}, 3},                            {"c8", "Kids", {{"ar", "أطفال"}}, std::nullopt}};
  for (auto _ : state) benchmark::DoNotOptimize(category_order(categories, "ar-EG"));
}
BENCHMARK(typed_category_order)->Name("typed/category_order");

void typed_recipe_cost(benchmark::State& state) {
  // The same 20-line recipe as in cases.json, one line without a cost.
  std::vector<CostLine> lines;
  for (int i = 0; i < 20; ++i) {
    // Rounding to four and two decimals keeps each value a short decimal; for i = 1, qty =
    // round((0.1 + 0.0125) × 10000) / 10000 = 0.1125 and cost = 12.5 × 4 + 0.25 = 50.25.
    const double qty = std::round((0.05 * (i + 1) + 0.0125 * i) * 10000) / 10000;
    const double cost = std::round((12.5 * (i + 3) + 0.25 * i) * 100) / 100;
    // The entry at i == 7 gets no cost.
    lines.push_back({qty, i == 7 ? std::nullopt : std::optional<double>(cost)});
  }
  for (auto _ : state) benchmark::DoNotOptimize(recipe_cost(lines));
}
BENCHMARK(typed_recipe_cost)->Name("typed/recipe_cost");

void typed_margin(benchmark::State& state) {
  std::int64_t price = 4500, cost = 1330;
  for (auto _ : state) {
    benchmark::DoNotOptimize(price);
    benchmark::DoNotOptimize(margin(price, cost));
  }
}
BENCHMARK(typed_margin)->Name("typed/margin");

// The dispatch path for every case of bench/core/cases.json.
void register_dispatch_cases() {
  // Reads the whole file at VELMORA_BENCH_CASES; when parse_json returns no document, nothing is
  // registered and only the typed benchmarks run.
  std::ifstream in(VELMORA_BENCH_CASES);
  std::stringstream text;
  text << in.rdbuf();
  const auto document = parse_json(text.str());
  if (!document) return;
  for (const auto& field : document->fields) {
    if (field.name != "cases") continue;
    // Each element of the "cases" list gives one benchmark from its "op" text and its "args"
    // value.
    for (const Json& c : field.value.items) {
      std::string op, args;
      for (const auto& f : c.fields) {
        if (f.name == "op") op = f.value.text;
        // The arguments are written back to JSON text once here, so each timed iteration includes
        // parsing them inside call.
        if (f.name == "args") args = write_json(f.value);
      }
      // op and args are captured by value because the lambda runs after this loop's locals are
      // gone.
      benchmark::RegisterBenchmark(("dispatch/" + op).c_str(), [op, args](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(call_encoded(op, args));
      });
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Registration comes before RunSpecifiedBenchmarks, which runs only the benchmarks registered by
  // then.
  register_dispatch_cases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
