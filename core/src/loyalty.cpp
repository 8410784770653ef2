/*
 * Splits a point balance into whole rewards, leftover progress and points still needed, and clamps
 * a stamp count to a card of 1 to 12 slots.
 */
#include <velmora/core/loyalty.hpp>

namespace velmora::core {

LoyaltyCard loyalty_card(std::int32_t points, std::int32_t points_per_reward) {
  // Negative balances count as zero.
  const std::int64_t held = points < 0 ? 0 : points;
  LoyaltyCard card;
  // A non-positive rate earns no rewards, and every held point is progress.
  if (points_per_reward <= 0) {
    card.progress_to_next = held;
  } else {
    card.rewards_ready = held / points_per_reward;
    card.progress_to_next = held % points_per_reward;
    // For example, 250 points at 100 per reward gives 2 ready, 50 progress and 50 to go.
    card.points_to_next_reward = points_per_reward - card.progress_to_next;
  }
  card.can_redeem = card.rewards_ready >= 1;
  return card;
}

std::optional<std::int64_t> loyalty_stamps(std::int64_t stamps, std::int64_t card_size) {
  if (card_size < 1 || card_size > 12) return std::nullopt;
  if (stamps < 0) return 0;
  return stamps > card_size ? card_size : stamps;
}

}  // namespace velmora::core
