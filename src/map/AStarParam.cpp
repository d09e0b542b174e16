/*
 * Turns the start and end positions of a path request into node pointers, at construction and
 * again on each reset. A position the grid has no node for gets one owned by the request, so both
 * pointers are set once either has run.
 */
#include "map/AStarParam.h"

namespace regolith {

ParamBase::ParamBase(BaseGrid* grid, GridPos startPos, GridPos endPos,
                     regolith::DiagonalMovement pDiagonalMovement, HeuristicMode mode)
    : DiagonalMovement(pDiagonalMovement), m_searchGrid(grid), m_heuristic(Heuristic::ForMode(mode)) {
    m_startNode = TakeNode(startPos, ownStart_);
    m_endNode = TakeNode(endPos, ownEnd_);
}

void ParamBase::Reset(GridPos startPos, GridPos endPos, BaseGrid* grid) {
    m_startNode = nullptr;
    m_endNode = nullptr;
    if (grid != nullptr) {
        m_searchGrid = grid;
    }
    if (m_searchGrid != nullptr) {
        m_searchGrid->Reset();
    }
    m_startNode = TakeNode(startPos, ownStart_);
    m_endNode = TakeNode(endPos, ownEnd_);
}

Node* ParamBase::TakeNode(GridPos pos, std::unique_ptr<Node>& spare) {
    Node* node = m_searchGrid != nullptr ? m_searchGrid->GetNodeAt(pos) : nullptr;
    if (node != nullptr) {
        return node;
    }
    // Replacing the spare frees the node it held before, so a pointer kept from an earlier request
    // goes stale.
    spare = std::make_unique<Node>(pos.x, pos.y, true);
    return spare.get();
}

}  // namespace regolith
