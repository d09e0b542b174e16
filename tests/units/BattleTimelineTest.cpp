#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/World.h"
#include "presentation/BattleTimeline.h"
#include "support/BattleField.h"

namespace regolith::test {
namespace {

// The armies of the pinned battle: seed 5 on a 128 map, a minute of game time.
BattleField::Options Pinned() {
    BattleField::Options options;
    options.seed = 5;
    options.mapSize = 128;
    return options;
}

void PlaceArmies(BattleField& field) {
    const auto problem = field.Place(BattleField::PinnedArmies());
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
}

// time, then per side alive, kills, flags, buildings.
std::string Rows(const BattleTimeline& timeline, FactionName side) {
    std::string out;
    for (const BattleTimeline::Row& row : timeline.rows()) {
        const BattleTimeline::Counts& c = row.sides[std::size_t(side)];
        out += std::to_string(int(row.time)) + ":" + std::to_string(c.alive) + "/" + std::to_string(c.kills) +
               "/" + std::to_string(c.flags) + "/" + std::to_string(c.buildings) + " ";
    }
    return out;
}

// A change of any rule that moves a unit, a kill or a capture shows here, row by row; a change made
// on purpose re-pins the rows with the world hash.
TEST(BattleTimelineTest, TheSeededBattleGivesItsPinnedRowsEveryTenSeconds) {
    BattleField field(Pinned());
    PlaceArmies(field);
    field.game().Seconds(60.0);
    const BattleTimeline& timeline = *field.world().battleTimeline;
    ASSERT_EQ(timeline.rows().size(), 7u) << "0, 10, ... 60 s";
    EXPECT_EQ(Rows(timeline, FactionName::humansBlue),
              "0:0/0/0/0 10:16/0/0/0 20:16/0/0/0 30:13/0/0/0 40:8/3/0/0 50:4/5/0/0 60:2/6/0/0 ");
    EXPECT_EQ(Rows(timeline, FactionName::alienOrange),
              "0:0/0/0/0 10:14/0/1/0 20:15/0/1/0 30:14/4/1/1 40:11/9/1/2 50:8/13/1/3 60:7/16/1/4 ");
    const std::vector<FactionName> sides = timeline.Sides();
    EXPECT_NE(std::find(sides.begin(), sides.end(), FactionName::humansBlue), sides.end());
    EXPECT_EQ(std::find(sides.begin(), sides.end(), FactionName::mutantsViolete), sides.end())
        << "a side that never took part is left out";
    const std::string csv = timeline.Csv();
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "time,side,alive,kills,flags,buildings");
    EXPECT_NE(csv.find("\n60,humansBlue,"), std::string::npos);
}

}  // namespace
}  // namespace regolith::test
