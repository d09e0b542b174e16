/*
 * Runs path requests and straight-line walks over small maps drawn as rows of text, column x and
 * row y, and compares the cells they return with worked-out or separately searched ones. Most
 * requests go through map.pf; some hand an AStarParam to an AStarFinder directly. A search leaves
 * marks on the nodes and in the grid's closedList, which several tests read to tell a search that
 * ran from an early refusal. Rooms built by MakeNodesFlow can refuse a request, so a test that
 * opens a wall rebuilds them afterwards or calls BeforeWalkableChangeWithoutFlow beforehand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "map/AStarFinder.h"
#include "map/AStarParam.h"
#include "map/CharMap.h"

namespace regolith {
namespace {

using test::Cells;
using test::CharMap;

// Every step goes to a walkable 8-neighbour and no cell repeats.
void ExpectWalkablePath(CharMap& map, const std::vector<GridPos>& path, GridPos from, GridPos to) {
    // A failed ASSERT leaves this helper but not the calling test. It has to come first, since
    // front() and back() of an empty vector are undefined.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(seen.insert({path[i].x, path[i].y}).second) << "repeat at " << i;
        // The start is left out because a unit may stand on an unwalkable cell and still be given
        // a path.
        if (i > 0) {
            EXPECT_TRUE(map.at(path[i].x, path[i].y).walkable) << "step " << i;
            // Differences of at most 1 allow the eight neighbours and also standing still, which
            // the set has already ruled out as a repeat.
            EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
            EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1);
        }
    }
}

TEST(PathSearchTest, StartEqualToEndIsAOneNodePath) {
    CharMap map({"...", "...", "..."});
    EXPECT_EQ(map.pf.FindPathToPos({1, 1}, {1, 1}, false), (std::vector<GridPos>{{1, 1}}));
}

TEST(PathSearchTest, OpenMapGivesTheStraightDiagonal) {
    CharMap map({".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {4, 4}, false),
              (std::vector<GridPos>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // Other five-node paths exist, for instance one over (3, 1), so comparing the whole list pins
    // the straight line and not just the length.
    EXPECT_EQ(map.pf.FindPathToPos({4, 2}, {0, 2}, true),
              (std::vector<GridPos>{{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}));
}

TEST(PathSearchTest, UnitsCutCornersBetweenTwoWalls) {
    // Walls at (1, 0) and (0, 1) touch the diagonal from both sides, and it is still taken in one
    // step.
    CharMap map({".#", "#."});
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {1, 1}, false), (std::vector<GridPos>{{0, 0}, {1, 1}}));
}

TEST(PathSearchTest, FindsItsWayThroughAMaze) {
    CharMap map({
        "..#.......",
        "..#.####..",
        "..#....#..",
        "..####.#..",
        ".......#..",
        "########..",
        "..........",
        ".#########",
        "..........",
        "#########.",
    });
    // The way leads down the left strip, right along row 4, up at x = 6, back to x = 3, along row
    // 0, down the right edge to row 6 and through the gap at (0, 7). The helper checks the steps,
    // not the length.
    const auto path = map.pf.FindPathToPos({0, 0}, {0, 8}, false);
    ExpectWalkablePath(map, path, {0, 0}, {0, 8});
}

TEST(PathSearchTest, UnreachableEndExploresTheWholeRegionAndFailsWhileRoomsAreUnknown) {
    CharMap map({
        "....#...",
        "....#...",
        "....#...",
        "....#...",
    });
    // Behind the wall, and no rooms were ever built: the search has to find out by itself.
    EXPECT_TRUE(map.pf.FindPathToPos({0, 0}, {6, 1}, false).empty());
    // Without rooms the failure is known once no open node is left, so all sixteen cells left of
    // the wall end up closed.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            EXPECT_TRUE(map.at(x, y).isClosed) << x << "," << y;
        }
    }
    // An opened mark at (6, 0) would mean that the search had leaked through the wall.
    EXPECT_FALSE(map.at(6, 0).isOpened);
}

TEST(PathSearchTest, CertainFailuresReturnWithoutSearching) {
    CharMap map({
        "....#...",
        "....#...",
        "....#...",
        "....#...",
    });
    struct Case {
        const char* name;
        GridPos from, to;
        bool roomsKnown;
    };
    // The case without rooms has to come first, since nothing here takes the rooms away again once
    // MakeNodesFlow has run.
    const Case cases[] = {
        {"unwalkable end", {0, 0}, {2, 2}, false},
        {"unwalkable end, rooms known", {0, 0}, {2, 2}, true},
        {"end in another room", {0, 0}, {6, 1}, true},
        {"from behind the wall", {7, 3}, {1, 1}, true},
        {"unwalkable start whose neighbours are all in another room", {2, 2}, {6, 1}, true},
    };
    for (const Case& c : cases) {
        // Blocked before the rooms are built, so that they are computed with this wall in place.
        map.at(2, 2).walkable = false;
        if (c.roomsKnown) {
            map.pf.MakeNodesFlow();
        }
        // A search before leaves marks behind: a certain failure clears them all the same.
        ASSERT_FALSE(map.pf.FindPathToPos({0, 0}, {3, 3}, false).empty());
        EXPECT_TRUE(map.pf.FindPathToPos(c.from, c.to, false).empty()) << c.name;
        EXPECT_TRUE(map.pf.pathfindingGrid->closedList.empty()) << c.name;
        // The search above closed (0, 0) and opened (1, 1), so these two nodes show whether old
        // marks were cleared.
        EXPECT_FALSE(map.at(0, 0).isClosed || map.at(1, 1).isOpened) << c.name;
    }
    // An unwalkable start with a neighbour in the end's room, and the end itself, still search.
    EXPECT_EQ(map.pf.FindPathToPos({4, 1}, {6, 1}, false), (std::vector<GridPos>{{4, 1}, {5, 1}, {6, 1}}));
    EXPECT_EQ(map.pf.FindPathToPos({2, 2}, {2, 2}, false), (std::vector<GridPos>{{2, 2}}));
}

TEST(PathSearchTest, RoomsAreTrustedOnlyWhileEveryOpeningWasAnnounced) {
    CharMap map({
        "....#...",
        "....#...",
        "....#...",
        "....#...",
    });
    map.pf.MakeNodesFlow();
    ASSERT_TRUE(map.pf.FindPathToPos({0, 0}, {6, 1}, false).empty());

    // Opened and announced: the next request sees the rebuilt rooms.
    map.at(4, 0).walkable = true;
    map.pf.MakeNodesFlow();
    // Getting from x = 0 to x = 6 takes at least six steps and the hole at (4, 0) adds none, hence
    // seven nodes.
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {6, 1}, false).size(), 7u);

    // Closed again without a recomputation: the old rooms call it one room, the nodes do not.
    map.at(4, 0).walkable = false;
    // Rooms that wrongly allow a request cost a search but give no wrong answer. Rooms that
    // wrongly refuse one would, which is the situation prepared next.
    EXPECT_TRUE(map.pf.FindPathToPos({0, 0}, {6, 1}, false).empty());
    EXPECT_FALSE(map.pf.pathfindingGrid->closedList.empty()) << "searched, as the rooms allowed it";

    // Opened without a recomputation, told beforehand: the rooms are no longer relied on.
    map.pf.MakeNodesFlow();
    ASSERT_TRUE(map.pf.FindPathToPos({0, 0}, {6, 1}, false).empty());
    // Without this call the rooms would still separate the two sides and refuse the request,
    // although (4, 3) is open.
    map.pf.BeforeWalkableChangeWithoutFlow();
    map.at(4, 3).walkable = true;
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {6, 1}, false).size(), 7u);
    EXPECT_EQ(map.at(4, 3).roomNum, -1) << "the rooms stay as they were built";
}

TEST(PathSearchTest, AnUnwalkableStartIsStillExpanded) {
    CharMap map({"...", ".#.", "..."});
    // The wall lies under the start itself, so a unit caught on a blocked cell can still leave it.
    EXPECT_EQ(map.pf.FindPathToPos({1, 1}, {1, 0}, false), (std::vector<GridPos>{{1, 1}, {1, 0}}));
}

TEST(PathSearchTest, PositionsOutsideTheMapGiveNoPath) {
    CharMap map({"...", "...", "..."});
    // The starts lie one cell beyond each edge, such as x = -1 and x = 3 on a map three wide, to
    // catch an off-by-one in the bounds check. The last pair has both ends outside.
    const std::pair<GridPos, GridPos> cases[] = {
        {{-1, 0}, {2, 2}}, {{0, -1}, {2, 2}}, {{3, 0}, {2, 2}},   {{0, 3}, {2, 2}},
        {{0, 0}, {-1, 2}}, {{0, 0}, {2, 3}},  {{5, 5}, {-5, -5}},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(map.pf.FindPathToPos(from, to, false).empty()) << from.x << "," << from.y;
    }
    // A request built by hand with an off-grid end is refused by the finder as well.
    AStarParam param(map.pf.pathfindingGrid.get(), {0, 0}, {7, 7});
    // For (7, 7) the param still holds a non-null, walkable end node, so the finder cannot
    // recognise the bad end by those two facts.
    ASSERT_NE(param.m_endNode, nullptr);
    EXPECT_TRUE(param.m_endNode->walkable);
    AStarFinder finder;
    EXPECT_TRUE(finder.FindPath(param, false).empty());
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {2, 2}, false).size(), 3u);
}

TEST(PathSearchTest, WeighedSearchBendsAroundSlimeAndTheOtherCrossesIt) {
    CharMap map({
        "..........",
        "..........",
        "..........",
        "ssssssss..",
        "ssssssss..",
        "..........",
        "..........",
        "..........",
    });
    const auto onSlime = [&](const std::vector<GridPos>& path) {
        int count = 0;
        for (GridPos p : path) {
            count += map.Cell(p.x, p.y) == 's';
        }
        return count;
    };
    // Going round means reaching x = 8 in row 3 and coming back from row 4, at least 6 + 1 + 6 =
    // 13 steps against 5 straight down. The weight of two slime cells has to outweigh the eight
    // extra steps.
    const auto around = map.pf.FindPathToPos({2, 1}, {2, 6}, true);
    ExpectWalkablePath(map, around, {2, 1}, {2, 6});
    EXPECT_EQ(onSlime(around), 0);

    const auto across = map.pf.FindPathToPos({2, 1}, {2, 6}, false);
    ExpectWalkablePath(map, across, {2, 1}, {2, 6});
    // One node for each of the rows 1 to 6, of which rows 3 and 4 are slime.
    EXPECT_EQ(across.size(), 6u);
    EXPECT_EQ(onSlime(across), 2);

    // With no way around, the weighed search crosses as well.
    CharMap closed({"....", "ssss", "...."});
    const auto forced = closed.pf.FindPathToPos({0, 0}, {0, 2}, true);
    EXPECT_EQ(forced.size(), 3u);
}

TEST(PathSearchTest, ResetTouchesOnlyTheLastSearchsNodes) {
    CharMap map({
        "........#...",
        "........#...",
        "........#...",
        "........#...",
    });
    Node& far = map.at(10, 2);  // behind the wall: no search of the left side reaches it
    // Marker values that a sweep over the whole grid would wipe, while a reset of the listed nodes
    // leaves them.
    far.heuristicStartToEndLen = 42.0f;
    far.startToCurNodeLen = 7.0f;

    ASSERT_FALSE(map.pf.FindPathToPos({0, 0}, {3, 3}, false).empty());
    auto& closed = map.pf.pathfindingGrid->closedList;
    // The pointers are copied because Reset empties the list. The reference stays bound to the
    // grid's own list and so shows it emptied.
    std::set<Node*> touched(closed.begin(), closed.end());
    ASSERT_FALSE(touched.empty());
    for (Node* n : touched) {
        EXPECT_TRUE(n->isOpened);
    }

    map.pf.pathfindingGrid->Reset();
    EXPECT_TRUE(closed.empty());
    for (Node* n : touched) {
        EXPECT_FALSE(n->isOpened || n->isClosed) << n->x << "," << n->y;
        EXPECT_EQ(n->parent, nullptr);
        EXPECT_FALSE(n->heuristicCurNodeToEndLen().has_value());
        // Reset undoes the search's marks but must not touch the map itself.
        EXPECT_TRUE(n->walkable);
    }
    EXPECT_EQ(far.heuristicStartToEndLen, 42.0f);
    EXPECT_EQ(far.startToCurNodeLen, 7.0f);

    // Each search starts from clean marks: the same request twice gives the same path.
    const auto first = map.pf.FindPathToPos({7, 0}, {0, 3}, true);
    const auto second = map.pf.FindPathToPos({7, 0}, {0, 3}, true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(far.startToCurNodeLen, 7.0f);
}

TEST(PathSearchTest, EstimateIsWeighedOnlyWhenAsked) {
    CharMap map({"...", "s..", "..."});
    // A three-node path cannot pass over (0, 1), but expanding its neighbour stores the estimate
    // there, and it stays readable after the search.
    ASSERT_EQ(map.pf.FindPathToPos({2, 1}, {0, 0}, true).size(), 3u);
    // (0, 1) is slime at distance 1 from the end: weight 100.
    ASSERT_TRUE(map.at(0, 1).heuristicCurNodeToEndLen().has_value());
    EXPECT_FLOAT_EQ(*map.at(0, 1).heuristicCurNodeToEndLen(), 100.0f);
    // The same request without weights must replace the stored 100 by the plain distance from (0,
    // 1) to (0, 0).
    map.pf.FindPathToPos({2, 1}, {0, 0}, false);
    EXPECT_FLOAT_EQ(*map.at(0, 1).heuristicCurNodeToEndLen(), 1.0f);
}

// A grid known to the search only through the virtual operations of BaseGrid.
class ForwardingGrid final : public BaseGrid {
public:
    // Holds a reference, so the inner grid has to outlive this object. The nodes are the inner
    // grid's own, while closedList is inherited from BaseGrid and separate from the inner grid's
    // list.
    explicit ForwardingGrid(StaticGrid& inner) : inner_(inner) {}
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    Node* GetNodeAt(int x, int y) override { return inner_.GetNodeAt(x, y); }
    bool IsWalkableAt(int x, int y) const override { return inner_.IsWalkableAt(x, y); }
    bool SetWalkableAt(int x, int y, bool walkable) override { return inner_.SetWalkableAt(x, y, walkable); }
    Node* GetNodeAt(GridPos pos) override { return inner_.GetNodeAt(pos); }
    bool IsWalkableAt(GridPos pos) const override { return inner_.IsWalkableAt(pos); }
    bool SetWalkableAt(GridPos pos, bool walkable) override { return inner_.SetWalkableAt(pos, walkable); }
    // Clears the nodes on this object's own list; marks recorded by the inner grid are unknown to
    // it.
    void Reset() override {
        for (Node* n : closedList) {
            n->Reset();
        }
        closedList.clear();
    }

private:
    StaticGrid& inner_;
};

TEST(PathSearchTest, AnyGridGivesTheSamePathsAsTheGamesGrid) {
    CharMap map({
        "....#.....s.",
        ".##.#.###.s.",
        ".#..#...#.s.",
        ".#.####.#...",
        ".#......#.##",
        ".######.#...",
        "..sss...#.#.",
        "#####.###.#.",
        "......#...#.",
        ".####.#.###.",
        "......#.....",
        "###.........",
    });
    ForwardingGrid other(*map.pf.pathfindingGrid);
    AStarFinder finder;
    // The starts (5, 5), (0, 11) and (3, 3) are walls, and the last request also ends where it
    // starts.
    const std::pair<GridPos, GridPos> requests[] = {
        {{0, 0}, {11, 11}}, {{11, 0}, {0, 10}}, {{5, 5}, {2, 8}}, {{0, 11}, {11, 0}}, {{3, 3}, {3, 3}}};
    for (const auto& [from, to] : requests) {
        for (const bool weighed : {false, true}) {
            for (const DiagonalMovement mode :
                 {DiagonalMovement::Always, DiagonalMovement::Never, DiagonalMovement::IfAtLeastOneWalkable,
                  DiagonalMovement::OnlyWhenNoObstacles}) {
                AStarParam direct(map.pf.pathfindingGrid.get(), from, to, 1.0f, mode);
                direct.Reset(from, to);
                const auto expected = finder.FindPath(direct, weighed);
                AStarParam forwarded(&other, from, to, 1.0f, mode);
                forwarded.Reset(from, to);
                // Both searches mark the same nodes but record them in different lists. The first
                // one's marks have to be cleared through the grid that recorded them before the
                // second search runs.
                map.pf.pathfindingGrid->Reset();
                EXPECT_EQ(finder.FindPath(forwarded, weighed), expected)
                    << from.x << "," << from.y << " -> " << to.x << "," << to.y << " mode "
                    << static_cast<int>(mode) << (weighed ? " weighed" : "");
                // Clears the forwarded search's marks for the next combination, which begins on
                // the other grid.
                other.Reset();
            }
        }
    }
}

// Random maps with walls, slime and unwalkable starts: the game's request with rooms known gives
// exactly the paths of the plain search over the nodes, also after changes the rooms do not know.
TEST(PathSearchTest, KnownRoomsChangeNoFoundPath) {
    unsigned seed = 7;
    // A fixed seed gives the same numbers in each run, and unsigned arithmetic wraps instead of
    // overflowing. With 32 bits the seed 7 becomes 3429651764, whose upper half is 52332, so the
    // first random(100) is 32. The shift drops the low bits, which repeat quickly in such a
    // generator.
    const auto random = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    int found = 0;
    int empty = 0;
    for (const unsigned wallPercent : {0u, 15u, 30u, 45u}) {
        std::vector<std::string> rows(24, std::string(24, '.'));
        for (auto& row : rows) {
            for (char& c : row) {
                const unsigned r = random(100);
                // At 30 percent walls, values 0 to 29 become walls, 30 to 39 slime and the rest
                // free ground.
                c = r < wallPercent ? '#' : (r < wallPercent + 10 ? 's' : '.');
            }
        }
        CharMap map(rows);
        map.pf.MakeNodesFlow();
        AStarFinder plain;
        // Round 0 sees fresh rooms, round 1 rooms that miss up to six new walls, and round 2 rooms
        // rebuilt at the end of round 1.
        for (int round = 0; round < 3; ++round) {
            for (int k = 0; k < 40; ++k) {
                const GridPos from{static_cast<int>(random(24)), static_cast<int>(random(24))};
                const GridPos to{static_cast<int>(random(24)), static_cast<int>(random(24))};
                for (const bool weighed : {false, true}) {
                    AStarParam param(map.pf.pathfindingGrid.get(), from, to);
                    param.Reset(from, to);
                    const auto expected = plain.FindPath(param, weighed);
                    const auto path = map.pf.FindPathToPos(from, to, weighed);
                    ASSERT_EQ(path, expected)
                        << wallPercent << "% walls, round " << round << ", " << from.x << "," << from.y
                        << " -> " << to.x << "," << to.y << (weighed ? " weighed" : "");
                    ++(path.empty() ? empty : found);
                }
            }
            // Walls placed that no recomputation follows, then an announced change.
            for (int k = 0; k < 6; ++k) {
                map.at(static_cast<int>(random(24)), static_cast<int>(random(24))).walkable = false;
            }
            if (round == 1) {
                Node& opened = map.at(static_cast<int>(random(24)), static_cast<int>(random(24)));
                opened.walkable = true;
                // An opened cell can join two rooms, so the next round would get wrong refusals
                // without this rebuild.
                map.pf.MakeNodesFlow();
            }
        }
    }
    // There are 4 * 3 * 40 * 2 = 960 comparisons. The two floors make sure that both outcomes
    // really occur among them.
    EXPECT_GT(found, 200);
    EXPECT_GT(empty, 50);
}

TEST(PathSearchTest, ParamPicksTheHeuristicByMode) {
    StaticGrid grid(2, 2);
    // For the offsets 3 and 4 the results are 3 + 4 = 7, the root of 9 + 16 = 5, and the larger
    // one, 4. The value 9 falls back to the Euclidean result.
    const std::pair<HeuristicMode, float> cases[] = {
        {HeuristicMode::MANHATTAN, 7.0f},
        {HeuristicMode::EUCLIDEAN, 5.0f},
        {HeuristicMode::CHEBYSHEV, 4.0f},
        {static_cast<HeuristicMode>(9), 5.0f},
    };
    for (const auto& [mode, expected] : cases) {
        AStarParam param(&grid, {0, 0}, {1, 1}, 1.0f, DiagonalMovement::Always, mode);
        EXPECT_FLOAT_EQ(param.m_heuristic(3, 4), expected);
        EXPECT_EQ(param.m_startNode, grid.GetNodeAt(0, 0));
    }
}

TEST(RaycastTest, WalksTheNodesOfAStraightLine) {
    CharMap map({"....", "....", "....", "...."});
    struct Case {
        GridPos from, to;
        std::vector<GridPos> expected;
    };
    const Case cases[] = {
        // dist 2.97: samples b = 0, 1, 2, then the target.
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        // Backwards the samples floor to 1.99 and 0.98: (2, 0) is stepped over.
        {{3, 0}, {0, 0}, {{3, 0}, {1, 0}, {0, 0}}},
        // dist 2.80: b = 1 lands on (0, 0) again and is not repeated.
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{1, 2}, {1, 2}, {{1, 2}}},
        {{0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        const auto& line = map.pf.RaycastToObject(map.at(c.from.x, c.from.y), map.at(c.to.x, c.to.y));
        EXPECT_EQ(Cells(line), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
    // Walls do not stop the walk; the caller looks at what it passes.
    map.at(1, 0).walkable = false;
    // The nodes x = 0 to 3 are all in the line, the blocked (1, 0) included.
    EXPECT_EQ(map.pf.RaycastToObject(map.at(0, 0), map.at(3, 0)).size(), 4u);
}

}  // namespace
}  // namespace regolith
