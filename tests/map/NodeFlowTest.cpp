/*
 * Checks how the path finder splits the map into rooms and how it collects circles of nodes. Rooms
 * are filled in waves over walkable neighbours, diagonals included, and each walkable node gets a
 * room number and the index of the wave that reached it. A change to walkable has to be announced
 * with MakeNodesFlow, and the rebuild then waits for the first reader. The circle tests use the
 * same grid but spread by distance and step count, regardless of walls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "map/CharMap.h"

namespace regolith {
namespace {

using test::CharMap;

// A change announced, then read: the rooms as the next reader sees them.
void Flow(CharMap& map) {
    // The first call only marks the rooms as out of date; the second does the rebuild. Tests that
    // read roomNum straight from the nodes need both, because a plain field read triggers nothing.
    map.pf.MakeNodesFlow();
    map.pf.EnsureNodesFlow();
}

int RoomCount(CharMap& map) {
    // Rooms are numbered from 1 without gaps, so the highest number is also the count. Walls carry
    // -1, so a map made only of walls gives 0.
    int rooms = 0;
    for (const Node* n : map.pf.GetMapNodes()) {
        rooms = std::max(rooms, n->roomNum);
    }
    return rooms;
}

TEST(NodeFlowTest, OpenMapIsOneRoomWithWavesFromTheFirstNode) {
    CharMap map({".....", ".....", ".....", ".....", "....."});
    Flow(map);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(map.at(x, y).roomNum, 1);
            // The seed (0, 0) has index 1, and a diagonal step costs the same as a straight one,
            // so the index grows with the larger coordinate: (4, 2) is reached in wave 5.
            EXPECT_EQ(map.at(x, y).waveIndex, 1 + std::max(x, y)) << x << "," << y;
            EXPECT_TRUE(map.at(x, y).isCheked);
        }
    }
}

TEST(NodeFlowTest, RoomsAreNumberedInBuildingOrder) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        int rooms;
    };
    // Diagonal steps decide several of these counts. A closed ring of walls seals off its inside,
    // but in the ring cut at a corner the missing wall at (3, 3) lets the inner cell (2, 2) out
    // diagonally, which leaves one room.
    const Case cases[] = {
        {"touching only at a corner", {"..#...", "..#...", "###...", "...###", "...#..", "...#.."}, 3},
        {"ring of walls", {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, 2},
        {"ring inside a ring",
         {".........", ".#######.", ".#.....#.", ".#.###.#.", ".#.#.#.#.", ".#.###.#.", ".#.....#.",
          ".#######.", "........."},
         3},
        {"ring cut at a corner", {"......", ".###..", ".#.#..", ".##...", "......", "......"}, 1},
        {"all walls", {"##", "##"}, 0},
    };
    for (const Case& c : cases) {
        CharMap map(c.rows);
        Flow(map);
        EXPECT_EQ(RoomCount(map), c.rooms) << c.name;
        for (const Node* n : map.pf.GetMapNodes()) {
            if (!n->walkable) {
                EXPECT_EQ(n->roomNum, -1) << c.name;
                EXPECT_EQ(n->waveIndex, -1) << c.name;
            } else {
                EXPECT_GE(n->roomNum, 1) << c.name;
            }
        }
    }

    // In detail: the lower left and the upper right block join only through the diagonal
    // (2, 3)-(3, 2) between the walls at (2, 2) and (3, 3).
    CharMap map({"..#...", "..#...", "###...", "...###", "...#..", "...#.."});
    Flow(map);
    EXPECT_EQ(map.at(0, 0).roomNum, 1);
    EXPECT_EQ(map.at(0, 3).roomNum, 2);  // x = 0 column reaches (0, 3) before x = 3
    EXPECT_EQ(map.at(4, 0).roomNum, 2);
    EXPECT_EQ(map.at(5, 5).roomNum, 3);
    EXPECT_EQ(map.at(0, 3).waveIndex, 1);
    EXPECT_EQ(map.at(3, 2).waveIndex, 4);  // (0, 3) -> (1, 3) -> (2, 3) -> (3, 2)
}

TEST(NodeFlowTest, RecomputingAfterAChangeRenumbers) {
    CharMap map({".....", ".....", ".....", ".....", "....."});
    Flow(map);
    for (int y = 0; y < 5; ++y) {
        map.at(2, y).walkable = false;
    }
    Flow(map);
    EXPECT_EQ(map.at(0, 0).roomNum, 1);
    EXPECT_EQ(map.at(4, 4).roomNum, 2);
    // Room 2 is seeded at its first node in building order, (3, 0), so its waves start again from
    // 1 there.
    EXPECT_EQ(map.at(3, 0).waveIndex, 1);
    // The new walls must lose the room, wave and checked mark they had from the first pass.
    EXPECT_EQ(map.at(2, 2).roomNum, -1);
    EXPECT_FALSE(map.at(2, 2).isCheked);
}

// The flood fill as plainly as it can be written, over the cached neighbour lists.
void ReferenceFlow(const std::vector<Node*>& nodes, std::map<const Node*, std::pair<int, int>>& out) {
    std::set<const Node*> seen;
    int room = 1;
    for (Node* seed : nodes) {
        if (!seed->walkable || seen.count(seed)) {
            continue;
        }
        std::vector<Node*> wave{seed};
        seen.insert(seed);
        for (int index = 1; !wave.empty(); ++index) {
            std::vector<Node*> next;
            for (Node* n : wave) {
                out[n] = {room, index};
                for (Node* m : n->neighbors()) {
                    // Nodes are marked as seen when they are queued, not when they are expanded. A
                    // node with several neighbours in the current wave is therefore queued once
                    // and keeps the lowest index that reaches it.
                    if (m->walkable && seen.insert(m).second) {
                        next.push_back(m);
                    }
                }
            }
            // The loop ends when a wave finds nothing new. Walls are never written to out, so the
            // caller reads a missing entry as -1, -1.
            wave.swap(next);
        }
        ++room;
    }
}

TEST(NodeFlowTest, MatchesAPlainFloodFillOnRandomMaps) {
    // The fixed seed makes every run produce the same maps, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the shift takes the higher bits, as the low bits of such
    // a generator repeat quickly.
    unsigned seed = 99;
    const auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 100;
    };
    for (int wallPercent : {0, 10, 35, 55, 80}) {
        std::vector<std::string> rows(23, std::string(23, '.'));
        for (auto& row : rows) {
            for (char& c : row) {
                // Values run from 0 to 99, so 0 percent gives no walls at all and 80 percent
                // leaves mainly small, scattered rooms.
                c = static_cast<int>(random()) < wallPercent ? '#' : '.';
            }
        }
        CharMap map(rows);
        for (int round = 0; round < 3; ++round) {
            Flow(map);
            std::map<const Node*, std::pair<int, int>> expected;
            ReferenceFlow(map.pf.GetMapNodes(), expected);
            for (const Node* n : map.pf.GetMapNodes()) {
                const auto found = expected.find(n);
                const std::pair<int, int> want =
                    found != expected.end() ? found->second : std::make_pair(-1, -1);
                ASSERT_EQ(std::make_pair(n->roomNum, n->waveIndex), want)
                    << wallPercent << "% walls, round " << round << ", node " << n->x << "," << n->y;
                ASSERT_EQ(n->isCheked, n->walkable);
            }
            // Change a few cells between rounds, as play does.
            for (int k = 0; k < 5; ++k) {
                Node& n = map.at(static_cast<int>(random() % 23), static_cast<int>(random() % 23));
                // The cells are toggled without an announcement here; the Flow at the top of the
                // next round makes it. The same cell may come up twice, which restores it.
                n.walkable = !n.walkable;
            }
        }
    }
}

TEST(NodeFlowTest, ManyChangesRebuildOnceForTheFirstReader) {
    CharMap map({".....", ".....", ".....", ".....", "....."});
    Flow(map);
    const std::uint64_t builds = map.pf.NodesFlowBuilds();
    // A wall across the map, announced cell by cell as objects do.
    for (int y = 0; y < 5; ++y) {
        map.at(2, y).walkable = false;
        map.pf.MakeNodesFlow();
    }
    EXPECT_EQ(map.pf.NodesFlowBuilds(), builds) << "nothing is rebuilt before it is read";
    // This first read does the one rebuild for all five announcements. The two reads after it use
    // the same result, so the count rises by one.
    EXPECT_EQ(map.pf.GetRoomNum(map.at(4, 4)), 2);
    EXPECT_EQ(map.pf.GetRoomNum(map.at(0, 0)), 1);
    EXPECT_EQ(map.pf.GetRoomNum(map.at(2, 2)), -1);
    EXPECT_EQ(map.pf.NodesFlowBuilds(), builds + 1);
    // Reading again costs nothing; the next change is seen by the next reader.
    map.at(2, 4).walkable = true;
    map.pf.MakeNodesFlow();
    EXPECT_EQ(map.pf.GetRoomNum(map.at(4, 4)), 1);
    EXPECT_EQ(map.pf.NodesFlowBuilds(), builds + 2);
    // The path search reads the rooms too.
    map.at(2, 4).walkable = false;
    map.pf.MakeNodesFlow();
    // The wall is whole again, so the ends lie in different rooms and the search returns an empty
    // path. It has to refresh the rooms to know that, which is why they are no longer stale
    // afterwards.
    EXPECT_TRUE(map.pf.FindPathToPos({0, 0}, {4, 4}, false).empty());
    EXPECT_FALSE(map.pf.NodesFlowStale());
    map.at(2, 0).walkable = true;
    map.pf.MakeNodesFlow();
    // The path counts both ends: (0, 0) to (4, 0) through the gap at (2, 0) is five nodes.
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {4, 0}, false).size(), 5u);
}

TEST(NodeFlowTest, AChangeWithoutRecomputationKeepsThePendingRoomsAsTheyWere) {
    CharMap map({".....", ".....", ".....", ".....", "....."});
    Flow(map);
    for (int y = 0; y < 5; ++y) {
        map.at(2, y).walkable = false;
    }
    map.pf.MakeNodesFlow();
    // Repainting opens a cell and recomputes nothing: the rooms pending are those of the wall.
    map.pf.BeforeWalkableChangeWithoutFlow();
    map.at(2, 2).walkable = true;
    EXPECT_EQ(map.pf.GetRoomNum(map.at(0, 0)), 1);
    EXPECT_EQ(map.pf.GetRoomNum(map.at(4, 4)), 2);
    EXPECT_EQ(map.pf.GetRoomNum(map.at(2, 2)), -1);
    // The search does not take those rooms for the map.
    EXPECT_EQ(map.pf.FindPathToPos({0, 0}, {4, 4}, false).size(), 5u);
}

// Counts how often each cell occurs in the list: the number of keys gives the distinct nodes, and
// the values show the repeats.
std::map<std::pair<int, int>, int> Counts(const std::vector<Node*>& nodes) {
    std::map<std::pair<int, int>, int> counts;
    for (const Node* n : nodes) {
        ++counts[{n->x, n->y}];
    }
    return counts;
}

CharMap OpenMap(int size) {
    return CharMap(std::vector<std::string>(static_cast<std::size_t>(size),
                                            std::string(static_cast<std::size_t>(size), '.')));
}

TEST(CircleWaveTest, DiscSizesByWavesAndDistance) {
    struct Case {
        int cx, cy, waves;
        float dist;
        std::size_t unique;
    };
    // With 5 waves and distance 2, the 13 nodes within reach spread to their neighbours and give a
    // 7 x 7 square less three cells at each corner: 49 - 12 = 37. Zero waves or a distance of 0.5
    // expand only the start, leaving 3 x 3 = 9. At the map edge the missing neighbours are simply
    // left out, so the corner case gives 8.
    const Case cases[] = {
        {20, 20, 5, 2, 37}, {20, 20, 3, 1, 21}, {20, 20, 10, 10, 413}, {20, 20, 5, 5, 129},
        {0, 0, 3, 1, 8},    {0, 20, 5, 2, 22},  {20, 20, 0, 5, 9},     {20, 20, 5, 0.5f, 9},
    };
    CharMap map = OpenMap(41);
    for (const Case& c : cases) {
        const auto& nodes = map.pf.MakeCircleNodes(map.at(c.cx, c.cy), c.waves, c.dist);
        const auto counts = Counts(nodes);
        EXPECT_EQ(counts.size(), c.unique)
            << c.cx << "," << c.cy << " waves " << c.waves << " dist " << c.dist;
        EXPECT_EQ(nodes.front(), &map.at(c.cx, c.cy));
        EXPECT_EQ((counts.at({c.cx, c.cy})), 1);
    }
}

TEST(CircleWaveTest, ExpandedNodesAppearTwiceAndTheRingOnce) {
    CharMap map = OpenMap(21);
    const auto counts = Counts(map.pf.MakeCircleNodes(map.at(10, 10), 5, 2));
    for (const auto& [cell, count] : counts) {
        const float dx = static_cast<float>(cell.first - 10);
        const float dy = static_cast<float>(cell.second - 10);
        // This repeats the wave's own distance test. Node (12, 10) gives 1.98 and is expanded, so
        // it is listed twice; (12, 11) gives about 2.21 and is only collected, so it is listed
        // once. The start is expanded too but appears once.
        const bool expanded = 0.99f * std::sqrt(dx * dx + dy * dy) < 2.0f;
        const bool start = cell == std::make_pair(10, 10);
        EXPECT_EQ(count, expanded && !start ? 2 : 1) << cell.first << "," << cell.second;
    }
    // Walls are collected like any node.
    map.at(11, 10).walkable = false;
    EXPECT_EQ(Counts(map.pf.MakeCircleNodes(map.at(10, 10), 5, 2)).size(), 37u);
}

TEST(CircleWaveTest, ExpansionStopsAfter1001Pops) {
    CharMap map = OpenMap(80);
    // The farthest corner is about 57 away, so neither limit of 100 can stop the wave on this map.
    // Only the cap on pops does.
    const auto& nodes = map.pf.MakeCircleNodes(map.at(40, 40), 100, 100);
    const auto counts = Counts(nodes);
    int twice = 0;
    for (const auto& [cell, count] : counts) {
        twice += count == 2;
    }
    // 1001 nodes expanded: the start (once) and 1000 others (twice).
    EXPECT_EQ(twice, 1000);
    EXPECT_EQ(nodes.size(), counts.size() + 1000);
    // Stopping early leaves nodes queued, so both work lists must be emptied or the next call
    // would start with them.
    EXPECT_TRUE(map.pf.currentWaveListFlags.empty());
    EXPECT_TRUE(map.pf.nextWaveListFlags.empty());
}

TEST(CircleWaveTest, EachCallStartsAfresh) {
    CharMap map = OpenMap(30);
    const std::size_t first = map.pf.MakeCircleNodes(map.at(15, 15), 10, 10).size();
    map.pf.MakeCircleNodes(map.at(2, 2), 3, 1);
    // Comparing the full list length, repeats included, also catches nodes left over from the
    // smaller circle in between.
    EXPECT_EQ(map.pf.MakeCircleNodes(map.at(15, 15), 10, 10).size(), first);
    // A node of another grid yields nothing.
    StaticGrid other(3, 3);
    EXPECT_TRUE(map.pf.MakeCircleNodes(other.m_nodes[4], 3, 3).empty());
}

}  // namespace
}  // namespace regolith
