#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/FactionName.h"
#include "platform/Component.h"

namespace regolith {

// Running totals of the battle per side and per unit kind, for the headless tools, benchmarks and
// diagnostics. The game logic reports events; nothing in the game reads these back.
class BattleStats : public Component {
public:
    // A kind: the value of a unit's UnitName, or kGunTurretKind (turrets wear a soldier's name).
    static constexpr std::int32_t kGunTurretKind = -1;

    // Who fought: a side and a kind. Blasts and strikes carry the fighter that caused them.
    struct Fighter {
        FactionName side = FactionName::neutralUnitOrBuilding;
        std::int32_t kind = 0;
    };

    struct Side {
        std::int64_t unitsSpawned = 0;
        std::int64_t unitsDied = 0;
        std::int64_t kills = 0;
        std::int64_t shotsFired = 0;
        double damageDealt = 0.0;
        std::int64_t flagsCaptured = 0;
    };

    // Shots count swings too; hits and damage count blows on units of other sides.
    struct KindRow {
        std::int32_t kind = 0;
        std::int64_t shots = 0;
        std::int64_t hits = 0;
        std::int64_t kills = 0;
        double damage = 0.0;
        std::int64_t losses = 0;
    };

    void UnitSpawned(const Fighter& unit);
    // The fighter whose blow killed the unit, if any; a side gets no kill for its own losses.
    void UnitDied(const Fighter& unit, const Fighter* killer);
    void ShotFired(const Fighter& shooter);
    // A blow on a unit of the victim's side; blows on the attacker's own side count nowhere.
    void Hit(const Fighter& attacker, FactionName victim, float damage);
    void FlagCaptured(FactionName side) { At(side).side.flagsCaptured++; }

    const Side& Of(FactionName side) const;
    // The kinds of a side in the order they first showed up.
    const std::vector<KindRow>& KindsOf(FactionName side) const;

private:
    struct Totals {
        Side side;
        std::vector<KindRow> kinds;
    };

    Totals& At(FactionName side);
    KindRow& Row(const Fighter& fighter);
    std::array<Totals, kFactionNameCount> sides_{};
    Totals outside_{};
};

}  // namespace regolith
