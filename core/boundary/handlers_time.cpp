// Handlers for business time.
#include <velmora/core/business_time.hpp>

#include "boundary/handlers.hpp"

// Not on any hot path: compiled for size, which keeps the WebAssembly module small.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((minsize)), apply_to = function)
#endif

namespace velmora::core::boundary {

namespace {

// Shared by business_date and week_start. A failed Result becomes a failure reply with its
// message. A successful one is sent as a single JSON text value.
void reply_text(Reply& r, const Result<std::string>& result) {
  if (!result) {
    r.failure(result.message());
    return;
  }
  JsonWriter w;
  w.text(*result);
  r.value(w);
}

}  // namespace

void business_date(const Args& a, Reply& r) {
  const auto zone = r.decoder.text(a[0], "zone");
  // The instant is decoded with money, like hour and minute in local_instant, rather than with
  // number.
  const auto instant = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  reply_text(r, core::business_date(zone, instant));
}

void local_parts(const Args& a, Reply& r) {
  const auto zone = r.decoder.text(a[0], "zone");
  const auto instant = r.decoder.money(a[1]);
  if (r.decoding_failed()) return;
  // A core error becomes a failure reply. Success becomes a record with the date as text, and hour
  // and minute as whole numbers.
  const auto parts = core::local_parts(zone, instant);
  if (!parts) {
    r.failure(parts.message());
    return;
  }
  JsonWriter w;
  w.begin_record();
  w.key("date").text(parts->date);
  w.key("hour").whole(parts->hour);
  w.key("minute").whole(parts->minute);
  w.end_record();
  r.value(w);
}

void day_bounds(const Args& a, Reply& r) {
  const auto zone = r.decoder.text(a[0], "zone");
  const auto date = r.decoder.text(a[1], "date");
  if (r.decoding_failed()) return;
  // The bounds go back as a two-element list of whole numbers, in the pair's order: first, then
  // second.
  const auto bounds = core::day_bounds(zone, date);
  if (!bounds) {
    r.failure(bounds.message());
    return;
  }
  JsonWriter w;
  w.begin_list();
  w.whole(bounds->first);
  w.whole(bounds->second);
  w.end_list();
  r.value(w);
}

void local_instant(const Args& a, Reply& r) {
  const auto zone = r.decoder.text(a[0], "zone");
  const auto date = r.decoder.text(a[1], "date");
  const auto hour = r.decoder.money(a[2]);
  const auto minute = r.decoder.money(a[3]);
  if (r.decoding_failed()) return;
  // Out-of-range input is left to the core. A failure carries its message back, and a success is
  // sent as a whole number.
  const auto instant = core::local_instant(zone, date, hour, minute);
  if (instant) r.whole(*instant);
  else r.failure(instant.message());
}

void week_start(const Args& a, Reply& r) {
  const auto date = r.decoder.text(a[0], "date");
  if (r.decoding_failed()) return;
  // The date is the only argument, because week_start takes no zone.
  reply_text(r, core::week_start(date));
}

}  // namespace velmora::core::boundary

#if defined(__clang__)
#pragma clang attribute pop
#endif
