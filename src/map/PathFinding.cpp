/*
 * Owns the node grid and answers path, line-of-nodes and area queries on it, with connected
 * walkable nodes numbered as rooms. A map is set up by making the grid and then adding each node,
 * which fixes the building order that room numbering follows. Walkability changes only raise a
 * stale flag; a path query between two different nodes with a walkable end rebuilds the rooms if
 * needed, rejects hopeless requests by room number and only then runs the search. The wave and
 * raycast queries return references to member lists that are reused, so callers copy what they
 * want to keep.
 */
#include "map/PathFinding.h"

#include <algorithm>
#include <cmath>

#include "core/World.h"
#include "map/AStarParam.h"
#include "map/MapController.h"
#include "map/TilesController.h"
#include "platform/Tilemap.h"
#include "progression/SaveLoadController.h"

namespace regolith {

void PathFinding::Awake() {
    world = World::instance;
}

// Without a world or map controller this does nothing, and a grid made earlier stays in place.
void PathFinding::MakePatfindingGrid() {
    if (world != nullptr && world->mapController != nullptr) {
        MakePatfindingGrid(world->mapController->mapSize);
    }
}

// The lists are emptied before the grid is replaced because they hold pointers to nodes of the old
// one.
void PathFinding::MakePatfindingGrid(int mapSize) {
    mapNodes.clear();
    nNodes.clear();
    raycastResult.clear();
    pathfindingGrid = std::make_unique<StaticGrid>(mapSize, mapSize);
    nodesFlowStale_ = false;
    // No walkability snapshot exists for the new grid yet, so until the first rebuild searches
    // read the nodes themselves and no path is ruled out by room.
    roomsMatchMap_ = false;
    flowWalkable_.clear();
    checked_hashset.Resize(pathfindingGrid->nodeCount());
    mapNodes.reserve(pathfindingGrid->nodeCount());
}

bool PathFinding::RestoreSavedWorld() {
    return world != nullptr && world->saveLoadController != nullptr &&
           world->saveLoadController->RestoreSavedWorld(*this);
}

// A node whose neighbours the grid does not cache is left out of the map nodes and keeps its
// fields. The order of calls matters: rooms are later seeded in the order of mapNodes.
void PathFinding::AddMapNode(Node& node) {
    if (pathfindingGrid == nullptr || !pathfindingGrid->CacheNeighbors(node)) {
        return;
    }
    // The same -1 values the room rebuild gives to nodes it does not reach.
    node.waveIndex = -1;
    node.roomNum = -1;
    // MakePatfindingGrid makes square grids, so this equals x * height + y: node (2, 3) of a 100 x
    // 100 map gets 203.
    node.pixelId = node.x * pathfindingGrid->width() + node.y;
    node.canSetSpawnerOrFlag = true;
    mapNodes.push_back(&node);
}

std::size_t PathFinding::MemoryUse() const {
    // Counts reserved capacity rather than elements in use. The operand of sizeof is not
    // evaluated, so list[0] is fine for an empty list.
    const auto bytes = [](const auto& list) { return list.capacity() * sizeof(list[0]); };
    std::size_t total = bytes(mapNodes) + bytes(currentWaveListFlags) + bytes(nextWaveListFlags) +
                        bytes(nNodes) + bytes(raycastResult) + bytes(flowOpen_) + bytes(flowCells_) +
                        bytes(flowNodeCells_) + bytes(flowFrontier_) + bytes(flowNextFrontier_) +
                        bytes(flowWaves_) + bytes(flowWalkable_) + checked_hashset.MemoryUse() +
                        aStarFinder_.MemoryUse();
    if (pathfindingGrid != nullptr) {
        total += bytes(pathfindingGrid->m_nodes) + bytes(pathfindingGrid->closedList);
    }
    return total;
}

// Works from the coordinates alone, so it needs no cached neighbours, unlike Node::neighbors(). A
// corner node gets three entries, and without a grid the result is empty.
std::vector<Node*> PathFinding::GetNeighborsInNode(const Node& node) {
    std::vector<Node*> result;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if ((dx != 0 || dy != 0) && IsInside(node.x + dx, node.y + dy)) {
                result.push_back(pathfindingGrid->GetNodeAt(node.x + dx, node.y + dy));
            }
        }
    }
    return result;
}

// The casts drop the fraction, so x = 3.7 gives 3.5; the height is discarded.
Vector3 PathFinding::GetNodeWPCenterFromPos(Vector3 v) {
    return {static_cast<float>(static_cast<int>(v.x)) + 0.5f, 0.0f,
            static_cast<float>(static_cast<int>(v.z)) + 0.5f};
}

Vector3 PathFinding::GetPosFromNode(const Node& node) {
    return {static_cast<float>(node.x) + 0.5f, 0.0f, static_cast<float>(node.y) + 0.5f};
}

Vector3 PathFinding::GetNodeWPCentreFromGridPos(GridPos pos) {
    return {static_cast<float>(pos.x) + 0.5f, 0.0f, static_cast<float>(pos.y) + 0.5f};
}

std::vector<GridPos> PathFinding::FindPathToPos(GridPos startGridPos, GridPos targetGridPos,
                                                bool considerWeight) {
    if (!IsInside(startGridPos.x, startGridPos.y) || !IsInside(targetGridPos.x, targetGridPos.y)) {
        return {};
    }
    AStarParam param(pathfindingGrid.get(), startGridPos, targetGridPos, 1.0f, DiagonalMovement::Always,
                     HeuristicMode::EUCLIDEAN);
    param.Reset(startGridPos, targetGridPos);
    // This check comes before roomsMatchMap_ is read because it may rebuild the rooms, which
    // refreshes both that flag and flowWalkable_.
    if (PathIsCertainlyEmpty(*param.m_startNode, *param.m_endNode)) {
        return {};
    }
    if (roomsMatchMap_) {
        // The row stride is height + 2 because the snapshot has one closed cell at each end of a
        // row.
        const AStarFinder::WalkableCells cells{flowWalkable_.data(), pathfindingGrid->height() + 2};
        return aStarFinder_.FindPath(param, considerWeight, cells);
    }
    return aStarFinder_.FindPath(param, considerWeight);
}

// True is a proof that no path exists; false only means the search has to decide. A start equal to
// the end is left to the search even when the node is unwalkable.
bool PathFinding::PathIsCertainlyEmpty(const Node& start, const Node& end) {
    if (&start == &end) {
        return false;
    }
    // Only walkable neighbours are entered.
    if (!end.walkable) {
        return true;
    }
    EnsureNodesFlow();
    // A walkable end without a room number, or rooms that may not match the map, prove nothing.
    if (!roomsMatchMap_ || end.roomNum < 1) {
        return false;
    }
    // Rooms are joined through all eight neighbours, so two different numbers mean no walkable
    // link: a start in room 1 never reaches an end in room 3.
    if (start.walkable) {
        return start.roomNum >= 1 && start.roomNum != end.roomNum;
    }
    // An unwalkable start is still left for any walkable neighbour.
    for (const Node* next : start.neighbors()) {
        if (next->walkable && (next->roomNum < 1 || next->roomNum == end.roomNum)) {
            return false;
        }
    }
    return true;
}

const std::vector<Node*>& PathFinding::RaycastToObject(const Node& from, Node& target) {
    raycastResult.clear();
    const float fromX = static_cast<float>(from.x);
    const float fromY = static_cast<float>(from.y);
    const float dx = static_cast<float>(target.x) - fromX;
    const float dy = static_cast<float>(target.y) - fromY;
    // Shortening the length by 1% makes each sample land slightly past the cell edge. From (0, 0)
    // to (3, 0) dist is 2.97, so b = 1 and 2 sample x = 1.01 and 2.02, which floor to 1 and 2; b =
    // 3 is beyond dist and the target is appended after the loop.
    const float dist = 0.99f * std::sqrt(dx * dx + dy * dy);
    // With both nodes on the same cell dist is 0; skipping the loop avoids dividing by it, and the
    // result is just the target.
    if (dist != 0.0f && pathfindingGrid != nullptr) {
        for (int b = 0; static_cast<float>(b) <= dist; ++b) {
            const float t = std::clamp(static_cast<float>(b) / dist, 0.0f, 1.0f);
            const int px = static_cast<int>(std::floor(fromX + dx * t));
            const int py = static_cast<int>(std::floor(fromY + dy * t));
            Node* sample = pathfindingGrid->GetNodeAt(px, py);
            // Only the last entry needs comparing, since samples advance along the line and
            // repeats of a cell are adjacent.
            if (sample == nullptr || (!raycastResult.empty() && Node::Equals(raycastResult.back(), sample))) {
                continue;
            }
            raycastResult.push_back(sample);
        }
    }
    if (raycastResult.empty() || !Node::Equals(raycastResult.back(), &target)) {
        raycastResult.push_back(&target);
    }
    return raycastResult;
}

// Flood-fills the walkable cells breadth first from each map node not yet reached, then copies
// wave and room numbers back. The stale flag is cleared even without a grid, so readers do not
// retry on every call.
void PathFinding::BuildNodesFlow() {
    nodesFlowStale_ = false;
    if (pathfindingGrid == nullptr) {
        return;
    }
    ++nodesFlowBuilds_;
    const StaticGrid& grid = *pathfindingGrid;
    // The fill runs on a byte per cell (open or not, with a border of closed cells) that stays in
    // cache where the nodes would not, and notes the wave that reached each cell in a word per
    // cell; the nodes are read once and then written only where their values change, in building
    // order.
    const int stride = grid.height() + 2;
    const std::size_t cellCount =
        static_cast<std::size_t>(grid.width() + 2) * static_cast<std::size_t>(stride);
    // Bit 0 of a cell: open; bit 1: some map node covers it.
    constexpr std::uint8_t kOpen = 1;
    constexpr std::uint8_t kCovered = 2;
    flowOpen_.assign(cellCount, 0);
    // Only cells of map nodes are read back, so only those are cleared.
    flowCells_.resize(cellCount);
    if (flowFrontier_.size() < cellCount) {
        flowFrontier_.resize(cellCount);
        flowNextFrontier_.resize(cellCount);
    }
    flowNodeCells_.resize(mapNodes.size());
    std::uint8_t* const open = flowOpen_.data();
    std::uint32_t* const cells = flowCells_.data();
    std::uint32_t* const nodeCells = flowNodeCells_.data();
    Node* const* const nodes = mapNodes.data();
    const std::size_t nodeCount = mapNodes.size();
    const unsigned width = static_cast<unsigned>(grid.width());
    const unsigned height = static_cast<unsigned>(grid.height());
    std::size_t covered = 0;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const Node& node = *nodes[i];
        // As unsigned, a negative coordinate becomes a huge value, so one comparison per axis
        // rejects both sides.
        const unsigned x = static_cast<unsigned>(node.x);
        const unsigned y = static_cast<unsigned>(node.y);
        // A node off the grid gets border cell 0, which is never open.
        const bool inside = x < width && y < height;
        // In a grid 100 high the stride is 102, so node (0, 0) is cell 103 and node (2, 3) is cell
        // 3 * 102 + 4 = 310. The first one's lowest neighbour is then cell 0, still inside the
        // array.
        const std::uint32_t cell = inside ? (x + 1) * static_cast<unsigned>(stride) + y + 1 : 0;
        const std::uint8_t before = open[cell];
        // The covered bit makes a node listed twice count once, so the total can be compared with
        // the grid's node count.
        covered += inside && (before & kCovered) == 0 ? 1 : 0;
        open[cell] = static_cast<std::uint8_t>(before | (inside ? kCovered : 0) |
                                               (inside && node.walkable ? kOpen : 0));
        nodeCells[i] = cell;
        cells[cell] = kFlowNotReached;
    }
    // Each byte must be exactly 0 or 1 from here on: the fill shifts it by k to build its
    // neighbour mask, and a leftover covered bit would show up as neighbour k + 1.
    for (std::size_t c = 0; c < cellCount; ++c) {
        open[c] &= kOpen;
    }

    // A grid node missing from the map nodes would read as a wall: then the search reads the
    // nodes themselves.
    flowWalkable_.assign(flowOpen_.begin(), flowOpen_.end());
    roomsMatchMap_ = covered == grid.nodeCount();

    std::uint32_t step[8];
    for (std::size_t k = 0; k < 8; ++k) {
        // Negative offsets wrap around as unsigned values, and adding them to a cell index wraps
        // back to the intended cell.
        step[k] = static_cast<std::uint32_t>(Node::kNeighborDx[k] * stride + Node::kNeighborDy[k]);
    }
    std::uint32_t* frontier = flowFrontier_.data();
    std::uint32_t* next = flowNextFrontier_.data();
    flowWaves_.clear();
    int room = 1;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const std::uint32_t seed = nodeCells[i];
        if (open[seed] == 0) {
            continue;
        }
        // Cells are closed when queued, not when expanded, so none is queued twice and a frontier
        // cannot outgrow cellCount.
        open[seed] = 0;
        frontier[0] = seed;
        std::size_t count = 1;
        int wave = 1;
        while (count != 0) {
            // A reached cell holds kFlowReached + the number of its wave counted over all rooms.
            const std::uint32_t reachedMark = kFlowReached + static_cast<std::uint32_t>(flowWaves_.size());
            // The mark was taken before this push, so mark - kFlowReached is the index of this
            // entry. A row of three nodes seeded at one end and then a lone node give the entries
            // {1,1}, {2,1}, {3,1}, {1,2}; the lone node's mark 4 leads back to index 3.
            flowWaves_.push_back({wave, room});
            std::size_t nextCount = 0;
            for (std::size_t j = 0; j < count; ++j) {
                const std::uint32_t here = frontier[j];
                cells[here] = reachedMark;
                unsigned found = 0;
                for (std::size_t k = 0; k < 8; ++k) {
                    found |= static_cast<unsigned>(open[here + step[k]]) << k;
                }
                // A bit at a time: the pattern of new cells repeats along a wave, so these
                // branches predict well where a loop over the set bits would not.
                if (found != 0) {
                    for (std::size_t k = 0; k < 8; ++k) {
                        if ((found >> k & 1u) != 0) {
                            const std::uint32_t there = here + step[k];
                            open[there] = 0;
                            next[nextCount++] = there;
                        }
                    }
                }
            }
            // Only the local pointers trade places; the finished frontier becomes scratch space
            // for the next wave.
            std::swap(frontier, next);
            count = nextCount;
            ++wave;
        }
        ++room;
    }

    // Most recomputations follow a single change: a node whose values stay is only read.
    for (std::size_t i = 0; i < nodeCount; ++i) {
        Node& node = *nodes[i];
        const std::uint32_t cell = nodeCells[i];
        // Off-grid nodes share border cell 0, which the fill never marks, so they end up with -1
        // like unwalkable ones.
        const std::uint32_t mark = cells[cell];
        const bool reached = mark >= kFlowReached;
        const int waveIndex = reached ? flowWaves_[mark - kFlowReached].wave : -1;
        const int roomNum = reached ? flowWaves_[mark - kFlowReached].room : -1;
        if (node.isCheked != reached || node.waveIndex != waveIndex || node.roomNum != roomNum) {
            node.isCheked = reached;
            node.waveIndex = waveIndex;
            node.roomNum = roomNum;
        }
    }
}

const std::vector<Node*>& PathFinding::MakeCircleNodes(Node& startNode, int maxVaves, float maxDist) {
    return CircleWave(startNode, maxVaves, maxDist, [](Node&) {});
}

// Shares its result list with MakeCircleNodes, so a call to either replaces the other's result.
// Without an overlay the nodes are still closed to flags. The callback runs twice for a node that
// is both found and expanded, which changes nothing the second time.
const std::vector<Node*>& PathFinding::MakeCircleNodesFoFlag(Node& startNode, int maxVaves, float maxDist) {
    TilesController* tiles = world != nullptr ? world->tilesController : nullptr;
    Tilemap* overlay = tiles != nullptr ? tiles->canSetFlagGroundMap : nullptr;
    const Tile* red = tiles != nullptr ? tiles->redTile : nullptr;
    return CircleWave(startNode, maxVaves, maxDist, [overlay, red](Node& node) {
        node.canSetSpawnerOrFlag = false;
        if (overlay != nullptr) {
            overlay->SetTile({node.x, node.y, 0}, red);
        }
    });
}

// Stamp 0 means never inserted, so the current stamp starts at 1.
void PathFinding::VisitedSet::Resize(std::size_t count) {
    stamps_.assign(count, 0);
    current_ = 1;
}

void PathFinding::VisitedSet::Clear() {
    // When the counter wraps to 0, stamps from long ago could match again, so this one call pays
    // for a full wipe and counting restarts at 1.
    if (++current_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        current_ = 1;
    }
}

// The index is not checked here; it must be below the count given to Resize.
bool PathFinding::VisitedSet::Insert(std::size_t index) {
    if (stamps_[index] == current_) {
        return false;
    }
    stamps_[index] = current_;
    return true;
}

}  // namespace regolith
