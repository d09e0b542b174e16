/*
 * Running battle totals, kept per side and, below that, per unit kind. Each event first finds its
 * side through At and then its kind through Row, which adds a row at the first mention, so no kind
 * has to be registered beforehand. Of and KindsOf read the same storage without changing it.
 */
#include "presentation/BattleStats.h"

namespace regolith {

void BattleStats::UnitSpawned(const Fighter& unit) {
    At(unit.side).side.unitsSpawned++;
    // Called only for its side effect: the kind gets a row at zero, so it is listed even if it
    // never fires.
    Row(unit);
}

void BattleStats::UnitDied(const Fighter& unit, const Fighter* killer) {
    At(unit.side).side.unitsDied++;
    Row(unit).losses++;
    if (killer != nullptr && killer->side != unit.side) {
        At(killer->side).side.kills++;
        Row(*killer).kills++;
    }
}

void BattleStats::ShotFired(const Fighter& shooter) {
    At(shooter.side).side.shotsFired++;
    Row(shooter).shots++;
}

void BattleStats::Hit(const Fighter& attacker, FactionName victim, float damage) {
    if (attacker.side == victim) {
        return;
    }
    At(attacker.side).side.damageDealt += damage;
    KindRow& row = Row(attacker);
    row.hits++;
    row.damage += damage;
}

BattleStats::Totals& BattleStats::At(FactionName side) {
    const auto i = static_cast<std::int32_t>(side);
    // A value outside the enumeration counts nowhere that is read.
    return i >= 0 && i < kFactionNameCount ? sides_[static_cast<std::size_t>(i)] : outside_;
}

// A linear search, with a new row at the end for an unknown kind. The reference holds only until
// another row is added to that side, since push_back may move the rows; use it at once.
BattleStats::KindRow& BattleStats::Row(const Fighter& fighter) {
    std::vector<KindRow>& kinds = At(fighter.side).kinds;
    for (KindRow& row : kinds) {
        if (row.kind == fighter.kind) {
            return row;
        }
    }
    kinds.push_back(KindRow{fighter.kind});
    return kinds.back();
}

const BattleStats::Side& BattleStats::Of(FactionName side) const {
    const auto i = static_cast<std::int32_t>(side);
    return i >= 0 && i < kFactionNameCount ? sides_[static_cast<std::size_t>(i)].side : outside_.side;
}

const std::vector<BattleStats::KindRow>& BattleStats::KindsOf(FactionName side) const {
    const auto i = static_cast<std::int32_t>(side);
    return i >= 0 && i < kFactionNameCount ? sides_[static_cast<std::size_t>(i)].kinds : outside_.kinds;
}

}  // namespace regolith
