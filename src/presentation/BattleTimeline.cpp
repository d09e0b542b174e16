/*
 * Samples the state of every side at fixed steps of game time and keeps the samples as rows.
 * Update adds up frame time and calls TakeRow when the next step is due; TakeRow fills one row by
 * asking Now for each side. Sides and Csv only read the stored rows, while Now also serves callers
 * who want the present counts.
 */
#include "presentation/BattleTimeline.h"

#include <cstdio>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Flag.h"
#include "platform/Time.h"
#include "presentation/BattleStats.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

void BattleTimeline::Awake() {
    world = World::instance;
}

void BattleTimeline::Update() {
    time_ += double(Time::deltaTime());
    // A small tolerance keeps sums of frame times from missing a row by a rounding.
    if (time_ + 1e-6 >= nextRow_) {
        TakeRow();
        // The due time moves by a whole interval, not from the current time, so late frames do not
        // push later rows back. At most one row is taken a frame.
        nextRow_ += double(kInterval);
    }
}

BattleTimeline::Counts BattleTimeline::Now(FactionName side) const {
    Counts counts;
    if (world == nullptr) {
        return counts;
    }
    if (world->unitController != nullptr) {
        if (const Faction* faction = world->unitController->GetFaction(side)) {
            counts.alive = std::int32_t(faction->allFactionUnitsList.size());
            counts.buildings =
                std::int32_t(faction->allFactionUnitsBase.size() + faction->gunTurretsList.size());
        }
    }
    // Kills come from the running totals; the other counts are taken from the live lists. Whatever
    // is absent leaves its count at zero.
    if (world->battleStats != nullptr) {
        counts.kills = world->battleStats->Of(side).kills;
    }
    if (world->objectsController != nullptr) {
        for (const Flag* flag : world->objectsController->flags) {
            counts.flags += flag != nullptr && flag->alive && flag->factionName == side ? 1 : 0;
        }
    }
    return counts;
}

void BattleTimeline::TakeRow() {
    Row& row = rows_.emplace_back();
    // Stamped with the due time, not the actual one: a frame at 10.013 s still gives a row at 10.
    row.time = nextRow_;
    for (int i = 0; i < kFactionNameCount; ++i) {
        row.sides[std::size_t(i)] = Now(FactionName(i));
    }
}

std::vector<FactionName> BattleTimeline::Sides() const {
    std::vector<FactionName> sides;
    for (int i = 0; i < kFactionNameCount; ++i) {
        for (const Row& row : rows_) {
            if (row.sides[std::size_t(i)] != Counts{}) {
                sides.push_back(FactionName(i));
                // One row with a nonzero count is enough, and stopping here keeps the side from
                // being listed twice.
                break;
            }
        }
    }
    return sides;
}

std::string BattleTimeline::Csv() const {
    std::string out = "time,side,alive,kills,flags,buildings\n";
    const std::vector<FactionName> sides = Sides();
    char line[160];
    for (const Row& row : rows_) {
        for (const FactionName side : sides) {
            const Counts& c = row.sides[std::size_t(side)];
            // The temporary string gives the name a terminating zero and lives until the call
            // ends.
            std::snprintf(line, sizeof(line), "%g,%s,%d,%lld,%d,%d\n", row.time,
                          std::string(FactionNameToText(side)).c_str(), c.alive,
                          static_cast<long long>(c.kills), c.flags, c.buildings);
            out += line;
        }
    }
    return out;
}

}  // namespace regolith
