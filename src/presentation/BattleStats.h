#pragma once

#include <array>
#include <cstdint>

#include "core/FactionName.h"
#include "platform/Component.h"

namespace regolith {

// Running totals of the battle per side, for the headless tools, benchmarks and diagnostics.
// The game logic reports events; nothing in the game reads these back.
class BattleStats : public Component {
public:
    struct Side {
        std::int64_t unitsSpawned = 0;
        std::int64_t unitsDied = 0;
        std::int64_t kills = 0;
        std::int64_t shotsFired = 0;
        double damageDealt = 0.0;
        std::int64_t flagsCaptured = 0;
    };

    void UnitSpawned(FactionName side) { At(side).unitsSpawned++; }
    // The killer's side when a unit of it dealt the killing hit.
    void UnitDied(FactionName side, const FactionName* killer);
    void ShotFired(FactionName side) { At(side).shotsFired++; }
    void DamageDealt(FactionName attacker, float damage) { At(attacker).damageDealt += damage; }
    void FlagCaptured(FactionName side) { At(side).flagsCaptured++; }

    const Side& Of(FactionName side) const;

private:
    Side& At(FactionName side);
    std::array<Side, kFactionNameCount> sides_{};
    Side outside_{};
};

}  // namespace regolith
