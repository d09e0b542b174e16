#pragma once

#include <memory>

#include "map/BaseGrid.h"
#include "map/DiagonalMovement.h"
#include "map/GridPos.h"
#include "map/Heuristic.h"
#include "map/Node.h"

namespace regolith {

// A path request: grid, start and end node, diagonal rule and estimate.
class ParamBase {
public:
    // A position the grid has no node for gets a walkable node of the request's own; the finder
    // refuses such a request, so no search ever strays off its grid.
    ParamBase(BaseGrid* grid, GridPos startPos, GridPos endPos, regolith::DiagonalMovement diagonalMovement,
              HeuristicMode mode);
    ParamBase(const ParamBase&) = delete;
    ParamBase& operator=(const ParamBase&) = delete;
    virtual ~ParamBase() = default;

    // Clears the previous search's marks on the grid (a given grid replaces the stored one)
    // and takes the two nodes again.
    void Reset(GridPos startPos, GridPos endPos, BaseGrid* grid = nullptr);

    regolith::DiagonalMovement DiagonalMovement;
    BaseGrid* m_searchGrid;
    Node* m_startNode = nullptr;
    Node* m_endNode = nullptr;
    Heuristic::Function m_heuristic;

private:
    Node* TakeNode(GridPos pos, std::unique_ptr<Node>& spare);

    std::unique_ptr<Node> ownStart_;
    std::unique_ptr<Node> ownEnd_;
};

class AStarParam : public ParamBase {
public:
    AStarParam(BaseGrid* grid, GridPos startPos, GridPos endPos, float weight = 1.0f,
               regolith::DiagonalMovement diagonalMovement = regolith::DiagonalMovement::Always,
               HeuristicMode mode = HeuristicMode::EUCLIDEAN)
        : ParamBase(grid, startPos, endPos, diagonalMovement, mode), Weight(weight) {}

    // Multiplies the estimate.
    float Weight;
};

}  // namespace regolith
