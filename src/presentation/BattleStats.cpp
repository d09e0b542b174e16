/*
 * Files each event under its side by using the enumeration's number as an array index. Numbers out
 * of range share one spare slot, so neither a report nor a query can index past the array.
 */
#include "presentation/BattleStats.h"

namespace regolith {

void BattleStats::UnitDied(FactionName side, const FactionName* killer) {
    At(side).unitsDied++;
    if (killer != nullptr) {
        At(*killer).kills++;
    }
}

BattleStats::Side& BattleStats::At(FactionName side) {
    const auto i = static_cast<std::int32_t>(side);
    // A value outside the enumeration counts nowhere that is read.
    return i >= 0 && i < kFactionNameCount ? sides_[static_cast<std::size_t>(i)] : outside_;
}

const BattleStats::Side& BattleStats::Of(FactionName side) const {
    const auto i = static_cast<std::int32_t>(side);
    return i >= 0 && i < kFactionNameCount ? sides_[static_cast<std::size_t>(i)] : outside_;
}

}  // namespace regolith
