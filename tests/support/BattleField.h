#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/BattleSetup.h"
#include "support/HeadlessGame.h"

namespace regolith {

class World;

// A game scene on a new map of a size, started as the menu starts one, with a battle placed
// after its first frame: the fixture of the battle soak, the determinism pin and the benchmark.
class BattleField {
public:
    struct Options {
        std::uint64_t seed = 20240601;
        int mapSize = 128;
        int startFlags = 1;
        float frameTime = 1.0f / 60.0f;
    };

    explicit BattleField(Options options);

    HeadlessGame& game() { return *game_; }
    World& world() const { return game_->world(); }

    // Trees, stones and crystals in the node rectangle are erased, so that armies meet on open
    // ground; flags stay.
    void ClearGround(int x0, int z0, int x1, int z1);
    // What BattleSetup::Place could not place, or nothing.
    std::optional<std::string> Place(const BattleSetup& setup);

    // The armies of the pinned battle on a 128 map: pistols and bazookas of humansBlue west of the
    // middle, rifles and hover tanks of alienOrange east of it. The world hash and the timeline are
    // pinned on them.
    static BattleSetup PinnedArmies();

private:
    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace regolith
