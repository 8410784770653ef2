#pragma once
// A loyalty member's progress towards rewards, and the stamps a stamp card shows.
#include <cstdint>
#include <optional>

namespace velmora::core {

struct LoyaltyCard {
  std::int64_t rewards_ready = 0;
  std::int64_t progress_to_next = 0;
  std::int64_t points_to_next_reward = 0;
  bool can_redeem = false;

  bool operator==(const LoyaltyCard&) const = default;
};

LoyaltyCard loyalty_card(std::int32_t points, std::int32_t points_per_reward);

// The stamps clamped into the card; nullopt for a card size outside 1 to 12.
std::optional<std::int64_t> loyalty_stamps(std::int64_t stamps, std::int64_t card_size);

}  // namespace velmora::core
