#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FactionName.h"
#include "platform/Component.h"

namespace regolith {

class World;

// The war over time: every 10 s of game time, per side, the units alive, the kills so far, and
// the flags and buildings (unit bases and turrets) it owns. Read by the statistics window and the
// command line; nothing in the game's rules reads it.
class BattleTimeline : public Component {
public:
    static constexpr float kInterval = 10.0f;

    struct Counts {
        std::int32_t alive = 0;
        std::int64_t kills = 0;
        std::int32_t flags = 0;
        std::int32_t buildings = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    struct Row {
        // Game seconds since the scene started.
        double time = 0.0;
        std::array<Counts, kFactionNameCount> sides{};
    };

    World* world = nullptr;

    void Awake() override;
    void Update() override;

    // The rows, oldest first; the first is taken on the first frame.
    const std::vector<Row>& rows() const { return rows_; }
    // The sides that had a unit, a kill, a flag or a building in any row, in enumeration order.
    std::vector<FactionName> Sides() const;
    // The counts of now, as the next row would take them.
    Counts Now(FactionName side) const;
    // time,side,alive,kills,flags,buildings — one line a side a row, for plotting elsewhere.
    std::string Csv() const;

private:
    void TakeRow();

    std::vector<Row> rows_;
    double time_ = 0.0;
    double nextRow_ = 0.0;
};

}  // namespace regolith
