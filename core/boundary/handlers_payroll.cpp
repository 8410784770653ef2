// Handlers for the payroll and attendance rules.
#include <velmora/core/payroll.hpp>

#include "boundary/handlers.hpp"

// Not on any hot path: compiled for size, which keeps the WebAssembly module small.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((minsize)), apply_to = function)
#endif

namespace velmora::core::boundary {

namespace {

// Exactly one of monthly, daily or hourly must be present. The loop counts them, leaving kind at
// the last one seen, and the amount is then read from that field. For example {"daily": 500} gives
// kind daily and amount 500, while giving both monthly and hourly fails.
TypedRate decode_typed_rate(Decoder& d, const Json& v) {
  TypedRate rate;
  if (!d.record(v, "TypedRate")) return rate;
  RecordReader rr(d, v, "TypedRate");
  constexpr std::pair<std::string_view, RateKind> kKinds[] = {
      {"monthly", RateKind::monthly}, {"daily", RateKind::daily}, {"hourly", RateKind::hourly}};
  int given = 0;
  for (const auto& [field, kind] : kKinds) {
    if (!rr.present(field)) continue;
    ++given;
    rate.kind = kind;
  }
  if (given != 1) {
    rr.fail("expected exactly one of `monthly`, `daily` or `hourly`");
    return rate;
  }
  for (const auto& [field, kind] : kKinds)
    if (kind == rate.kind) rate.amount = rr.money(field);
  return rate;
}

LateTier decode_late_tier(Decoder& d, const Json& v) {
  LateTier tier;
  if (!d.record(v, "LateTier")) return tier;
  RecordReader rr(d, v, "LateTier");
  tier.from_minutes = rr.whole32("from_minutes");
  // to_minutes may be absent, and value is read as a floating-point number whatever the kind.
  tier.to_minutes = rr.optional_whole32("to_minutes");
  const std::string kind = rr.text("kind");
  // Returning here keeps a missing or malformed kind from being reported a second time as an
  // unknown empty value.
  if (d.failed()) return tier;
  if (kind == "minutes") tier.kind = LateDeductionKind::minutes;
  else if (kind == "piastres") tier.kind = LateDeductionKind::piastres;
  else if (kind == "day_fraction") tier.kind = LateDeductionKind::day_fraction;
  else {
    rr.fail("field `kind`: unknown value `" + kind + "`, expected one of `minutes`, `piastres`, `day_fraction`");
    return tier;
  }
  tier.value = rr.number("value");
  return tier;
}

// A successful Result becomes a whole reply, and a failed one becomes a failure carrying its
// message.
void reply_money(Reply& r, const Result<std::int64_t>& result) {
  if (result) r.whole(*result);
  else r.failure(result.message());
}

// The pair is written as a two-element list, first then second, rather than as a record.
void write_date_pair(JsonWriter& w, const std::pair<std::string, std::string>& pair) {
  w.begin_list();
  w.text(pair.first);
  w.text(pair.second);
  w.end_list();
}

}  // namespace

// Arguments are the typed rate, the working days as a number and day_minutes; the reply is all
// three rates as whole amounts in one record.
void rates(const Args& a, Reply& r) {
  const TypedRate rate = decode_typed_rate(r.decoder, a[0]);
  const double working_days = r.decoder.number(a[1], "working_days");
  const auto day_minutes = r.decoder.money(a[2]);
  if (r.decoding_failed()) return;
  const auto out = core::rates(rate, working_days, day_minutes);
  if (!out) {
    r.failure(out.message());
    return;
  }
  JsonWriter w;
  w.begin_record();
  w.key("monthly").whole(out->monthly);
  w.key("daily").whole(out->daily);
  w.key("hourly").whole(out->hourly);
  w.end_record();
  r.value(w);
}

void pay_period(const Args& a, Reply& r) {
  const auto date = r.decoder.text(a[0], "date");
  const auto start_day = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  // On success the reply is the period's two dates as a list.
  const auto period = core::pay_period(date, start_day);
  if (!period) {
    r.failure(period.message());
    return;
  }
  JsonWriter w;
  write_date_pair(w, *period);
  r.value(w);
}

// Reads the monthly amount, the hire date and the start day, and replies with the dates, day
// counts and piastres of the first pay as a record.
void first_pay(const Args& a, Reply& r) {
  const auto monthly = r.decoder.money(a[0]);
  const auto hire_date = r.decoder.text(a[1], "hire_date");
  const auto start_day = r.decoder.money(a[2]);
  if (r.decoding_failed()) return;
  const auto pay = core::first_pay(monthly, hire_date, start_day);
  if (!pay) {
    r.failure(pay.message());
    return;
  }
  JsonWriter w;
  w.begin_record();
  w.key("from").text(pay->from);
  w.key("to").text(pay->to);
  w.key("days").whole(pay->days);
  w.key("period_days").whole(pay->period_days);
  w.key("piastres").whole(pay->piastres);
  w.end_record();
  r.value(w);
}

// Tiers are decoded in order; the reply is the position chosen by core::select_late_tier, or null
// when it chooses none.
void select_late_tier(const Args& a, Reply& r) {
  std::vector<LateTier> tiers;
  if (const auto* items = r.decoder.list(a[0], "LateTier")) {
    for (const Json& item : *items) {
      // The tier is pushed even when its decoding failed, but the break and decoding_failed keep
      // it from reaching core::select_late_tier.
      tiers.push_back(decode_late_tier(r.decoder, item));
      if (r.decoder.failed()) break;
    }
  }
  const auto minutes_late = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  const auto position = core::select_late_tier(tiers, minutes_late);
  if (position) r.whole(*position);
  else r.null();
}

// The four positional arguments are the tier, the salary, the working days and the shift minutes;
// core failures become failure replies.
void late_deduction_piastres(const Args& a, Reply& r) {
  const LateTier tier = decode_late_tier(r.decoder, a[0]);
  const auto salary = r.decoder.money(a[1]);
  const double working_days = r.decoder.number(a[2], "working_days");
  const auto shift_minutes = r.decoder.money(a[3]);
  if (r.decoding_failed()) return;
  reply_money(r, core::late_deduction_piastres(tier, salary, working_days, shift_minutes));
}

void absence_deduction_piastres(const Args& a, Reply& r) {
  const auto salary = r.decoder.money(a[0]);
  const double working_days = r.decoder.number(a[1], "working_days");
  // absences and days_per_absence are read as numbers, so fractional values pass through to the
  // core.
  const double absences = r.decoder.number(a[2], "absences");
  const double days_per_absence = r.decoder.number(a[3], "days_per_absence");
  if (r.decoding_failed()) return;
  reply_money(r, core::absence_deduction_piastres(salary, working_days, absences, days_per_absence));
}

}  // namespace velmora::core::boundary

#if defined(__clang__)
#pragma clang attribute pop
#endif
