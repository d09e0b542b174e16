#pragma once

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "map/GridPos.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"

namespace regolith::test {

// A small map drawn from characters: line r, column c is node (x = c, y = r).
//   '.' plain ground   '#' wall (unwalkable)   's' slime (walkable, weight 100)
// The map is square with the longest side; cells the drawing leaves out are walls.
class CharMap {
public:
    CharMap(std::initializer_list<const char*> lines)
        : CharMap(std::vector<std::string>(lines.begin(), lines.end())) {}
    explicit CharMap(std::vector<std::string> lines) : rows_(std::move(lines)) {
        ground.nodeSurfaceName = Node::NodeSurfaceName::simpleMoonGround;
        ground.weight = 1;
        slime.nodeSurfaceName = Node::NodeSurfaceName::slurmGround;
        slime.nodeSurfaceType = Node::NodeSurfaceType::regular;
        slime.weight = 100;

        int size = static_cast<int>(rows_.size());
        for (const std::string& row : rows_) {
            size = std::max(size, static_cast<int>(row.size()));
        }
        pf.MakePatfindingGrid(size);
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                Node& node = *pf.pathfindingGrid->GetNodeAt(x, y);
                pf.AddMapNode(node);
                const char c = Cell(x, y);
                node.walkable = c == '.' || c == 's';
                node.nodeType = c == 's' ? &slime : &ground;
            }
        }
    }

    // Nodes link to the map's surface types: the map stays where it was made.
    CharMap(const CharMap&) = delete;
    CharMap& operator=(const CharMap&) = delete;

    int size() const { return pf.pathfindingGrid->width(); }
    Node& at(int x, int y) { return *pf.pathfindingGrid->GetNodeAt(x, y); }
    char Cell(int x, int y) const {
        if (y < 0 || y >= static_cast<int>(rows_.size()) || x < 0 || x >= static_cast<int>(rows_[y].size())) {
            return '#';
        }
        return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }

    NodeType ground;
    NodeType slime;
    PathFinding pf;

private:
    std::vector<std::string> rows_;
};

inline std::vector<GridPos> Cells(const std::vector<Node*>& nodes) {
    std::vector<GridPos> out;
    for (const Node* n : nodes) {
        out.emplace_back(n->x, n->y);
    }
    return out;
}

}  // namespace regolith::test

namespace regolith {
// Readable failure messages for paths.
inline void PrintTo(const GridPos& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}
}  // namespace regolith
