#pragma once

#include <vector>

namespace regolith {

class BasicUnit;
class Node;

// A square of map nodes with the units standing in it (rebuilt once a second) and the mark
// that a change near it asks its units to re-path.
class Chunk {
public:
    Chunk(int px, int py) : x(px), y(py) {}

    std::vector<Node*> chunkNodes;
    std::vector<BasicUnit*> chunkUnits;
    int x = 0;
    int y = 0;
    std::vector<Chunk*> neighboursChunks;
    bool chunkIsDirty = false;

    void AddNode(Node* node) { chunkNodes.push_back(node); }
    // A missing neighbour (off the map) is skipped.
    void AddNeighbour(Chunk* chunk) {
        if (chunk != nullptr) {
            neighboursChunks.push_back(chunk);
        }
    }
};

}  // namespace regolith
