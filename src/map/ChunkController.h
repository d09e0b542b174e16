#pragma once

#include <memory>
#include <vector>

#include "map/Chunk.h"
#include "platform/Component.h"

namespace regolith {

class BasicUnit;
class World;

// Owner of the chunks: builds them over the map, re-buckets the units once a second and
// re-paths the units around chunks a map change made dirty.
class ChunkController : public Component {
public:
    World* world = nullptr;
    int chunkSize = 16;
    int chunkGridSize = 0;
    std::vector<Chunk*> allChunks;
    float unitChunkTime = 1.0f;
    bool makeGrids = false;

    static constexpr float kUnitChunkPeriod = 1.0f;
    static constexpr float kGridLinesLifetime = 10000.0f;

    void Awake() override;
    // Runs after the map exists (the scene starts controllers in order).
    void Start() override;
    void Update() override;
    // The chunks go with the controller: units must not keep a link into them.
    void OnDestroy() override;

    // The chunk at (x, y), or null off the chunk grid.
    Chunk* GetChunk(int x, int y) const;
    // The chunk of the node under a world position, or null off the map.
    Chunk* GetChunkAt(float worldX, float worldZ) const;

    // Builds the chunks of a mapSize x mapSize map (called by the start step).
    void MakeChunks(int mapSize);
    void GenerateNeighboursChunks();
    void StartGroundCheck();
    void UnitsChunkControllTimer(float dt);
    void UnitsChunkControll();
    void IdleChunkUnitsAndCoastCheker();

private:
    void MakeGridLines();
    // Re-paths one unit of a dirty chunk; a neighbour's unit that goes idle searches again soon.
    static void RecheckUnit(BasicUnit& unit, bool neighbour);

    // chunkMap[cx * chunkGridSize + cy]
    std::vector<std::unique_ptr<Chunk>> chunkMap;
};

}  // namespace regolith
