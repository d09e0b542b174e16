// Path search, rooms and memory of a 512 x 512 map; the same searches with Boost.Graph's
// astar_search on the same grid as a baseline, so the ratio is read in one run.
#include <benchmark/benchmark.h>

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "map/NodeType.h"
#include "map/PathFinding.h"

namespace regolith {
namespace {

// Times path search, room rebuilding, circle waves and memory use on square maps of 512 nodes a
// side. Each layout is built once on first use and shared by the benchmarks that ask for it, so
// one that changes walls or room state has to put them back before it ends. The Boost side turns
// the same map into a graph, once per layout, and answers the same numbered queries, so row n of
// one search compares with row n of another. Two Boost variants exist: one resets its maps over
// the whole grid for each search, the other just where the last search went.
constexpr int kSize = 512;

// The values index the five-slot caches in Map and Boost, so a new layout needs a larger array in
// both, besides its case in the BenchMap constructor.
enum class Layout { Open, Slime, Split, Maze, Scattered };

// A ready map of one layout, built once per process.
struct BenchMap {
    // Nodes keep the addresses of these two members, so a BenchMap must stay where it was built;
    // Map holds it behind a pointer for that reason. Being declared before pf, they are also
    // destroyed after it.
    NodeType ground;
    NodeType slime;
    PathFinding pf;

    explicit BenchMap(Layout layout) {
        ground.weight = 1;
        slime.nodeSurfaceName = Node::NodeSurfaceName::slurmGround;
        slime.weight = 100;
        pf.MakePatfindingGrid(kSize);
        for (Node& node : pf.pathfindingGrid->m_nodes) {
            pf.AddMapNode(node);
            node.walkable = true;
            node.nodeType = &ground;
        }
        // The fixed seed gives the same slime, maze and scattered walls in each run, so timings of
        // different runs are about the same map.
        std::mt19937 rng(1234);
        switch (layout) {
            case Layout::Open:
                break;
            case Layout::Slime:
                // Slime blobs over about a fifth of the map.
                for (int i = 0; i < 400; ++i) {
                    // The centre may lie close to the border: with cx = 2 the disc starts at x =
                    // -4. The null test below skips positions for which the grid gives no node.
                    const int cx = static_cast<int>(rng() % kSize);
                    const int cy = static_cast<int>(rng() % kSize);
                    for (int dx = -6; dx <= 6; ++dx) {
                        for (int dy = -6; dy <= 6; ++dy) {
                            if (dx * dx + dy * dy <= 36) {
                                if (Node* n = pf.pathfindingGrid->GetNodeAt(cx + dx, cy + dy)) {
                                    n->nodeType = &slime;
                                }
                            }
                        }
                    }
                }
                break;
            case Layout::Split:
                for (int y = 0; y < kSize; ++y) {
                    // The whole column x = 256 becomes a wall, which leaves no way from (0,0) to
                    // (511,511). A search from the west side can reach at most 256 * 512 = 131072
                    // nodes.
                    pf.pathfindingGrid->SetWalkableAt(kSize / 2, y, false);
                }
                break;
            case Layout::Maze:
                MakeMaze(rng);
                break;
            case Layout::Scattered:
                for (Node& node : pf.pathfindingGrid->m_nodes) {
                    // Values 0 to 14 of the 100 remainders make a wall, hence about 15 % of the
                    // nodes.
                    node.walkable = rng() % 100 >= 15;
                }
                break;
        }
        // MakeNodesFlow announces the change and EnsureNodesFlow has the rooms built now. Without
        // the second call the first reader would pay for the rebuild, possibly inside a timed
        // loop.
        pf.MakeNodesFlow();
        pf.EnsureNodesFlow();
    }

    // Corridors one node wide between walls on the even rows and columns (a recursive
    // backtracker over the odd cells), so the way corner to corner winds across the map.
    void MakeMaze(std::mt19937& rng) {
        // Everything starts as wall; the walk below then opens just the cells it visits and the
        // node between two joined cells.
        for (Node& node : pf.pathfindingGrid->m_nodes) {
            node.walkable = false;
        }
        // Cell (cx, cy) lies at node (2 * cx + 1, 2 * cy + 1). With 512 nodes there are 511 / 2 =
        // 255 cells a side, and the last one, 254, lies at node 509. That is the kSize - 3 of the
        // maze query; rows and columns 510 and 511 stay walls.
        const int cells = (kSize - 1) / 2;
        std::vector<char> seen(static_cast<std::size_t>(cells * cells), 0);
        std::vector<std::pair<int, int>> stack{{0, 0}};
        seen[0] = 1;
        pf.pathfindingGrid->SetWalkableAt(1, 1, true);
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!stack.empty()) {
            auto [cx, cy] = stack.back();
            int options[4];
            int count = 0;
            // Collects the directions that lead to a cell inside the maze not visited yet. The
            // bounds are tested first, because they guard the index into seen.
            for (int d = 0; d < 4; ++d) {
                const int nx = cx + dirs[d][0];
                const int ny = cy + dirs[d][1];
                if (nx >= 0 && ny >= 0 && nx < cells && ny < cells &&
                    !seen[static_cast<std::size_t>(nx * cells + ny)]) {
                    options[count++] = d;
                }
            }
            // A dead end: step back to the previous cell, which may still have an unvisited
            // neighbour. The walk ends when even the first cell has none left, and by then every
            // cell has been reached.
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const int d = options[rng() % static_cast<unsigned>(count)];
            const int nx = cx + dirs[d][0];
            const int ny = cy + dirs[d][1];
            seen[static_cast<std::size_t>(nx * cells + ny)] = 1;
            // Opens the wall between the two cells, then the new cell. Going from cell (0,0) in
            // direction (1,0) opens node (2,1) and then node (3,1). Since a cell is entered just
            // once, the corridors form a tree without loops.
            pf.pathfindingGrid->SetWalkableAt(2 * cx + 1 + dirs[d][0], 2 * cy + 1 + dirs[d][1], true);
            pf.pathfindingGrid->SetWalkableAt(2 * nx + 1, 2 * ny + 1, true);
            stack.emplace_back(nx, ny);
        }
    }
};

// Builds the map at the first request and returns the same object afterwards. Callers fetch it
// before their timed loop, so that construction is not measured. Changes made through the
// reference are seen by every later user of that layout.
BenchMap& Map(Layout layout) {
    static std::unique_ptr<BenchMap> maps[5];
    auto& slot = maps[static_cast<int>(layout)];
    if (!slot) {
        slot = std::make_unique<BenchMap>(layout);
    }
    return *slot;
}

// One search request. With weighed set, the surface weights take part: the game's search receives
// the flag, and the Boost searches hand the weights to their estimate.
struct Query {
    Layout layout;
    GridPos from;
    GridPos to;
    bool weighed;
};

// The position in this table is the benchmark argument. The names below and the DenseRange(0, 5)
// of the four search benchmarks follow the same order and count, so all of them change together.
// The last query ends at (256,170), which is on the wall column of the split map.
const Query kQueries[] = {
    {Layout::Open, {0, 0}, {kSize - 1, kSize - 1}, false},
    {Layout::Slime, {0, 0}, {kSize - 1, kSize - 1}, false},
    {Layout::Slime, {0, 0}, {kSize - 1, kSize - 1}, true},
    {Layout::Split, {0, 0}, {kSize - 1, kSize - 1}, false},
    {Layout::Maze, {1, 1}, {kSize - 3, kSize - 3}, false},
    {Layout::Split, {0, 0}, {kSize / 2, kSize / 3}, false},
};
const char* const kQueryNames[] = {"open", "slime_unweighed",     "slime_weighed", "split_fails",
                                   "maze", "unwalkable_end_fails"};

void BM_AStar(benchmark::State& state) {
    const Query& q = kQueries[state.range(0)];
    BenchMap& map = Map(q.layout);
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = map.pf.FindPathToPos(q.from, q.to, q.weighed);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
    // Read after the loop, so this is the size of the closed list as the last search left it, not
    // a sum over the iterations.
    state.counters["touched"] = static_cast<double>(map.pf.pathfindingGrid->closedList.size());
    state.SetLabel(kQueryNames[state.range(0)]);
}
BENCHMARK(BM_AStar)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The same requests while the rooms are not relied on (a node was opened without a recomputation
// since they were built): the search reads the walls from the nodes and fails the hard way.
void BM_AStarRoomsUnknown(benchmark::State& state) {
    const Query& q = kQueries[state.range(0)];
    BenchMap& map = Map(q.layout);
    map.pf.BeforeWalkableChangeWithoutFlow();
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = map.pf.FindPathToPos(q.from, q.to, q.weighed);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    // The map is shared, so the rooms are built again here; otherwise later benchmarks of this
    // layout would also run with rooms that are not relied on.
    map.pf.MakeNodesFlow();
    map.pf.EnsureNodesFlow();
    state.counters["path"] = static_cast<double>(length);
    state.SetLabel(kQueryNames[state.range(0)]);
}
BENCHMARK(BM_AStarRoomsUnknown)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The same grid as a Boost graph: an edge to every neighbour the search may step to.
struct BoostGrid {
    struct Edge {
        float cost;
    };
    using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Edge>;
    using Vertex = Graph::vertex_descriptor;

    // Must stay declared before graph. Members are initialised in declaration order, and the
    // initialiser of graph passes this vector to MakeGraph, which fills it.
    std::vector<float> weight;  // surface weight per vertex
    Graph graph;

    explicit BoostGrid(BenchMap& map) : graph(MakeGraph(map, weight)) {}

    // Produces the edges and the surface weights in one pass over the nodes. The order of m_nodes
    // matters twice: weight is filled by position but read by vertex number, and the edges have to
    // come out grouped by rising source vertex.
    static Graph MakeGraph(BenchMap& map, std::vector<float>& weight) {
        StaticGrid& grid = *map.pf.pathfindingGrid;
        std::vector<std::pair<Vertex, Vertex>> edges;
        std::vector<Edge> props;
        for (Node& node : grid.m_nodes) {
            weight.push_back(static_cast<float>(node.nodeType->weight));
            for (Node* next : grid.GetNeighbors(node, DiagonalMovement::Always)) {
                edges.emplace_back(grid.Index(node.x, node.y), grid.Index(next->x, next->y));
                // A neighbour in the same row or column costs 1, a diagonal one the square root of
                // 2. Surface weight is not part of the edge cost; it enters through Estimate
                // alone.
                props.push_back({next->x == node.x || next->y == node.y ? 1.0f : 1.4142135f});
            }
        }
        // The edges_are_sorted tag makes Boost take the edges in the given order without sorting
        // them by source. Entry i of props belongs to entry i of edges.
        return Graph(boost::edges_are_sorted, edges.begin(), edges.end(), props.begin(), grid.nodeCount());
    }
};

// The graph is a copy of the map's walls and weights at the first request. Later changes to the
// map do not reach it, which is one more reason for benchmarks to restore what they change.
BoostGrid& Boost(Layout layout) {
    static std::unique_ptr<BoostGrid> graphs[5];
    auto& slot = graphs[static_cast<int>(layout)];
    if (!slot) {
        slot = std::make_unique<BoostGrid>(Map(layout));
    }
    return *slot;
}

// Thrown to leave a Boost search at the goal, since astar_search otherwise runs until its queue is
// empty.
struct FoundGoal {};

struct GoalVisitor : boost::default_astar_visitor {
    BoostGrid::Vertex goal;
    explicit GoalVisitor(BoostGrid::Vertex g) : goal(g) {}
    template <class G>
    void examine_vertex(BoostGrid::Vertex u, const G&) {
        // Boost examines a vertex when it takes it from the queue, so by now the predecessors from
        // the goal back to the start are all set and BoostPath can follow them.
        if (u == goal) {
            throw FoundGoal{};
        }
    }
};

// The straight-line distance to the goal, multiplied by the vertex's own surface weight when
// weights are given.
struct Estimate : boost::astar_heuristic<BoostGrid::Graph, float> {
    int goalX, goalY;
    const std::vector<float>* weight;
    Estimate(int gx, int gy, const std::vector<float>* w) : goalX(gx), goalY(gy), weight(w) {}
    float operator()(BoostGrid::Vertex v) const {
        // A vertex number is x * 512 + y, so 1029 is x = 2, y = 5. The start and goal vertices and
        // BoostPath use the same formula, and it has to agree with the grid's Index, which numbers
        // the graph's edges.
        const int x = static_cast<int>(v / kSize);
        const int y = static_cast<int>(v % kSize);
        const float dx = static_cast<float>(std::abs(x - goalX));
        const float dy = static_cast<float>(std::abs(y - goalY));
        const float h = std::sqrt(dx * dx + dy * dy);
        // At distance 10 from the goal a ground node is estimated at 10 and a slime node at 1000,
        // which pushes slime to the back of the queue. The weighted estimate can exceed the real
        // cost, so the path found need not be the cheapest one. A null weight means a plain
        // distance.
        return weight != nullptr ? (*weight)[v] * h : h;
    }
};

// The path from the predecessors, built as the game's search builds its own.
std::vector<GridPos> BoostPath(const std::vector<BoostGrid::Vertex>& pred, BoostGrid::Vertex start,
                               BoostGrid::Vertex goal) {
    std::vector<GridPos> path;
    // Runs from the goal back to the start, both included, and so returns the path in reverse.
    // There is no other way out of the loop, so call it only after the goal was found; an
    // unreached goal has no chain that leads to the start.
    for (BoostGrid::Vertex v = goal;; v = pred[v]) {
        path.emplace_back(static_cast<int>(v / kSize), static_cast<int>(v % kSize));
        if (v == start) {
            return path;
        }
    }
}

// The complete Boost search, including the reset of its maps for all 262144 vertices that
// astar_search performs on each call. The vectors are allocated once, outside the loop, so their
// allocation is not timed.
void BM_BoostAStar(benchmark::State& state) {
    const Query& q = kQueries[state.range(0)];
    BoostGrid& bg = Boost(q.layout);
    const std::size_t n = boost::num_vertices(bg.graph);
    std::vector<BoostGrid::Vertex> pred(n);
    std::vector<float> dist(n);
    std::vector<float> cost(n);
    std::vector<boost::default_color_type> color(n);
    const auto index = boost::get(boost::vertex_index, bg.graph);
    const BoostGrid::Vertex start = static_cast<BoostGrid::Vertex>(q.from.x * kSize + q.from.y);
    const BoostGrid::Vertex goal = static_cast<BoostGrid::Vertex>(q.to.x * kSize + q.to.y);
    std::size_t length = 0;
    for (auto _ : state) {
        bool found = false;
        try {
            boost::astar_search(bg.graph, start, Estimate(q.to.x, q.to.y, q.weighed ? &bg.weight : nullptr),
                                boost::predecessor_map(boost::make_iterator_property_map(pred.begin(), index))
                                    .distance_map(boost::make_iterator_property_map(dist.begin(), index))
                                    .rank_map(boost::make_iterator_property_map(cost.begin(), index))
                                    .color_map(boost::make_iterator_property_map(color.begin(), index))
                                    .weight_map(boost::get(&BoostGrid::Edge::cost, bg.graph))
                                    .visitor(GoalVisitor(goal)));
        } catch (const FoundGoal&) {
            // Set just when the visitor threw. On the failing queries the search empties its queue
            // and returns normally, found stays false and the reported path length is 0.
            found = true;
        }
        const std::vector<GridPos> path = found ? BoostPath(pred, start, goal) : std::vector<GridPos>{};
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
    state.SetLabel(kQueryNames[state.range(0)]);
}
BENCHMARK(BM_BoostAStar)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The vertices a search touched, so that the next one can clear just those.
struct TouchingGoalVisitor : GoalVisitor {
    // A pointer, because Boost takes visitors by value and copies them: every copy has to add to
    // the one list owned by the benchmark.
    std::vector<BoostGrid::Vertex>* touched;
    TouchingGoalVisitor(BoostGrid::Vertex g, std::vector<BoostGrid::Vertex>& t)
        : GoalVisitor(g), touched(&t) {}
    template <class G>
    void discover_vertex(BoostGrid::Vertex u, const G&) {
        // A vertex is discovered when the search first meets it, the start included, so the list
        // covers each vertex whose colour, distance or cost the search changed.
        touched->push_back(u);
    }
};

// Search against search: the same requests with Boost's maps cleared where the last search
// touched them, as the game's search clears its own, instead of over the whole grid.
void BM_BoostAStarSearchOnly(benchmark::State& state) {
    const Query& q = kQueries[state.range(0)];
    BoostGrid& bg = Boost(q.layout);
    const std::size_t n = boost::num_vertices(bg.graph);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The vectors begin in the state astar_search would have set up: infinite distances and white
    // colours. From then on the loop keeps that state by undoing the last search. pred needs no
    // reset, because a vertex's entry is written before BoostPath can come to it.
    std::vector<BoostGrid::Vertex> pred(n);
    std::vector<float> dist(n, kInf);
    std::vector<float> cost(n, kInf);
    std::vector<boost::default_color_type> color(n, boost::white_color);
    std::vector<BoostGrid::Vertex> touched;
    const auto index = boost::get(boost::vertex_index, bg.graph);
    const BoostGrid::Vertex start = static_cast<BoostGrid::Vertex>(q.from.x * kSize + q.from.y);
    const BoostGrid::Vertex goal = static_cast<BoostGrid::Vertex>(q.to.x * kSize + q.to.y);
    const Estimate estimate(q.to.x, q.to.y, q.weighed ? &bg.weight : nullptr);
    std::size_t length = 0;
    for (auto _ : state) {
        // Must run before touched is cleared. A vertex left black or with an old distance would
        // make the next search treat it as already handled.
        for (BoostGrid::Vertex v : touched) {
            color[v] = boost::white_color;
            dist[v] = kInf;
            cost[v] = kInf;
        }
        touched.clear();
        // The no_init form leaves the start to the caller. With an infinite start distance no
        // neighbour could ever improve, as infinity plus 1 is not less than infinity. The start is
        // its own predecessor.
        dist[start] = 0.0f;
        cost[start] = estimate(start);
        pred[start] = start;
        bool found = false;
        try {
            // The maps are passed by position: predecessor, cost (distance plus estimate),
            // distance, edge weight, colour. Cost and distance have the same type, so swapping
            // them would still compile.
            boost::astar_search_no_init(bg.graph, start, estimate, TouchingGoalVisitor(goal, touched),
                                        boost::make_iterator_property_map(pred.begin(), index),
                                        boost::make_iterator_property_map(cost.begin(), index),
                                        boost::make_iterator_property_map(dist.begin(), index),
                                        boost::get(&BoostGrid::Edge::cost, bg.graph),
                                        boost::make_iterator_property_map(color.begin(), index), index,
                                        std::less<float>(), boost::closed_plus<float>(kInf), kInf, 0.0f);
        } catch (const FoundGoal&) {
            found = true;
        }
        const std::vector<GridPos> path = found ? BoostPath(pred, start, goal) : std::vector<GridPos>{};
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
    // The list is cleared at the start of an iteration and not at its end, so it still holds the
    // vertices of the last search here.
    state.counters["touched"] = static_cast<double>(touched.size());
    state.SetLabel(kQueryNames[state.range(0)]);
}
BENCHMARK(BM_BoostAStarSearchOnly)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Arg 0: open map, 1: 15 % scattered walls; after one change each time, as in play. Arg 2: the
// open map with its first node toggled each time, which renumbers every wave (the worst case).
void BM_MakeNodesFlow(benchmark::State& state) {
    const Layout layout = state.range(0) == 1 ? Layout::Scattered : Layout::Open;
    BenchMap& map = Map(layout);
    Node& changed = *map.pf.pathfindingGrid->GetNodeAt(kSize / 2, kSize / 3);
    Node& first = *map.pf.pathfindingGrid->GetNodeAt(0, 0);
    // The loop may flip the node an odd number of times, so the original state is kept and put
    // back afterwards.
    const bool wasWalkable = changed.walkable;
    for (auto _ : state) {
        if (state.range(0) == 2) {
            // Successive iterations alternate between two maps, with the node open and with it
            // blocked, so the mean covers both cases. The flag is written directly, and the
            // MakeNodesFlow call below announces it.
            first.walkable = !first.walkable;
        } else {
            changed.walkable = !changed.walkable;
        }
        map.pf.MakeNodesFlow();
        map.pf.EnsureNodesFlow();
        benchmark::ClobberMemory();
    }
    changed.walkable = wasWalkable;
    first.walkable = true;
    map.pf.MakeNodesFlow();
    map.pf.EnsureNodesFlow();
    int rooms = 0;
    for (const Node* n : map.pf.GetMapNodes()) {
        // Takes the highest room number any node carries; this, after the restoring rebuild, is
        // what the counter shows.
        rooms = std::max(rooms, n->roomNum);
    }
    state.counters["rooms"] = rooms;
    const char* const labels[] = {"open", "scattered_15pct", "open_every_wave_renumbered"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_MakeNodesFlow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A nuke over a base: fifty walls of a ring on the open map fall, each announcing its change as a
// wall does, then one reader asks for a room. Arg 1 rebuilds after every wall, as each change
// used to.
void BM_NukeOverFiftyWalls(benchmark::State& state) {
    BenchMap& map = Map(Layout::Open);
    StaticGrid& grid = *map.pf.pathfindingGrid;
    std::vector<Node*> walls;
    const int c = kSize / 2;
    // The square ring 7 nodes out has 56 nodes, of which 50 become walls. The sides grow together
    // from d = -7: the first step adds 3, the next eleven add 4 each, and d = 5 adds the last 3.
    // Six nodes near the far corner stay open, so the ring is not closed. The size is tested again
    // inside, as one step can add several walls.
    for (int d = -7; d <= 7 && walls.size() < 50; ++d) {
        for (Node* n : {grid.GetNodeAt(c + d, c - 7), grid.GetNodeAt(c + d, c + 7),
                        grid.GetNodeAt(c - 7, c + d), grid.GetNodeAt(c + 7, c + d)}) {
            if (n->walkable && walls.size() < 50) {  // each corner once
                n->walkable = false;
                walls.push_back(n);
            }
        }
    }
    const bool eager = state.range(0) == 1;
    const Node& inside = *grid.GetNodeAt(c, c);
    int room = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the walls back up and brings the rooms up to date off the clock, so that each
        // iteration starts from the same standing base.
        for (Node* n : walls) {
            n->walkable = false;
        }
        map.pf.MakeNodesFlow();
        map.pf.EnsureNodesFlow();
        state.ResumeTiming();
        for (Node* n : walls) {
            n->walkable = true;
            // Announced once per wall in both modes. In the eager mode the rooms are rebuilt 50
            // times and the read below finds them current; otherwise the stale marks add up and
            // that one read pays for a single rebuild.
            map.pf.MakeNodesFlow();
            if (eager) {
                map.pf.EnsureNodesFlow();
            }
        }
        room = map.pf.GetRoomNum(inside);
        benchmark::DoNotOptimize(room);
    }
    for (Node* n : walls) {
        n->walkable = true;
    }
    // Leaves the shared open map with current rooms for whatever benchmark uses it next.
    map.pf.MakeNodesFlow();
    map.pf.EnsureNodesFlow();
    state.counters["walls"] = static_cast<double>(walls.size());
    state.counters["room_inside"] = room;
    state.SetLabel(eager ? "rebuilt_after_each_wall" : "rebuilt_once_for_the_reader");
}
BENCHMARK(BM_NukeOverFiftyWalls)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_CircleWave(benchmark::State& state) {
    BenchMap& map = Map(Layout::Open);
    Node& centre = *map.pf.pathfindingGrid->GetNodeAt(kSize / 2, kSize / 2);
    std::size_t count = 0;
    for (auto _ : state) {
        // The size comes from the last call; reading it also uses the result of the wave.
        count = map.pf.MakeCircleNodes(centre, 14, 14).size();
    }
    state.counters["entries"] = static_cast<double>(count);
}
BENCHMARK(BM_CircleWave)->Unit(benchmark::kMicrosecond);

// The node alone, and everything the map core holds for a 512 map after a room flow, a circle
// wave and a search that explores half the map.
void BM_GridMemory(benchmark::State& state) {
    std::size_t nodes = 0;
    std::size_t total = 0;
    for (auto _ : state) {
        // A fresh map instead of the shared one from Map, whose buffers may have grown in other
        // benchmarks. Building it is therefore part of the measured time, while the memory
        // counters are the real result here.
        BenchMap map(Layout::Split);
        map.pf.MakeCircleNodes(*map.pf.pathfindingGrid->GetNodeAt(100, 100), 14, 14);
        benchmark::DoNotOptimize(map.pf.FindPathToPos({0, 0}, {kSize - 1, kSize - 1}, false));
        // Capacity rather than size, so that memory reserved but not filled is counted too.
        nodes = map.pf.pathfindingGrid->m_nodes.capacity() * sizeof(Node);
        total = map.pf.MemoryUse();
    }
    // 512 * 512 = 262144 nodes, so 1 MiB in total corresponds to 4 bytes per node.
    const double count = static_cast<double>(kSize) * kSize;
    state.counters["node_bytes"] = static_cast<double>(sizeof(Node));
    state.counters["grid_MiB"] = static_cast<double>(nodes) / (1024.0 * 1024.0);
    state.counters["total_bytes_per_node"] = static_cast<double>(total) / count;
    state.counters["total_MiB"] = static_cast<double>(total) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GridMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace regolith

// Defines main for the benchmark program, so no other source linked into the same program may
// define it again.
BENCHMARK_MAIN();
