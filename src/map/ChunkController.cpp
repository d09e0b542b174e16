/*
 * Splits the square map into chunks of nodes and links each node and unit to the chunk it stands
 * in. Start builds the chunks once the path grid exists and marks them all dirty. Update then
 * rebuilds the unit buckets on a timer. Update does not run the re-path pass: that is a separate
 * call, which reads the dirty marks and the buckets left by the last rebuild, so a unit may have
 * crossed a chunk border since.
 */
#include "map/ChunkController.h"

#include "core/World.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "units/BasicUnit.h"
#include "units/UnitController.h"

namespace regolith {

void ChunkController::Awake() {
    world = World::instance;
}

void ChunkController::Start() {
    // Without a grid no chunk is made: chunkGridSize stays 0, GetChunk answers null for any
    // position and the loops over allChunks do nothing.
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return;
    }
    MakeChunks(world->pathFinding->pathfindingGrid->width());
    if (makeGrids) {
        MakeGridLines();
    }
    StartGroundCheck();
}

void ChunkController::Update() {
    // Game time, so that a faster game re-buckets as often per game second; the pause stops the
    // units, not the clock, so buckets are rebuilt while paused too.
    UnitsChunkControllTimer(Time::deltaTime());
}

Chunk* ChunkController::GetChunk(int x, int y) const {
    // The range test must cover y too: with 8 chunks a side, (0, 8) would give index 8, which is
    // chunk (1, 0).
    if (x < 0 || y < 0 || x >= chunkGridSize || y >= chunkGridSize) {
        return nullptr;
    }
    return chunkMap[static_cast<std::size_t>(x * chunkGridSize + y)].get();
}

Chunk* ChunkController::GetChunkAt(float worldX, float worldZ) const {
    const Node* node = BasicUnit::NodeAtPosition(world, {worldX, 0.0f, worldZ});
    return node != nullptr ? node->nodeChunk : nullptr;
}

void ChunkController::MakeChunks(int mapSize) {
    // Integer division: 128 nodes with chunks of 16 give 8 chunks a side, while 100 would give 6
    // and leave nodes 96 to 99 without a chunk.
    chunkGridSize = mapSize / chunkSize;
    // These are plain pointers into chunkMap, which owns the chunks, so both are emptied together.
    allChunks.clear();
    chunkMap.clear();
    chunkMap.resize(static_cast<std::size_t>(chunkGridSize * chunkGridSize));
    PathFinding* pf = world != nullptr ? world->pathFinding : nullptr;
    for (int cx = 0; cx < chunkGridSize; ++cx) {
        for (int cy = 0; cy < chunkGridSize; ++cy) {
            auto& slot = chunkMap[static_cast<std::size_t>(cx * chunkGridSize + cy)];
            slot = std::make_unique<Chunk>(cx, cy);
            Chunk* chunk = slot.get();
            allChunks.push_back(chunk);
            if (pf == nullptr || pf->pathfindingGrid == nullptr) {
                continue;
            }
            for (int i = 0; i < chunkSize; ++i) {
                for (int j = 0; j < chunkSize; ++j) {
                    // Chunk-local to map coordinates: in chunk cx = 2, i = 5 is node x = 2 * 16 +
                    // 5 = 37.
                    if (Node* node = pf->pathfindingGrid->GetNodeAt(chunkSize * cx + i, chunkSize * cy + j)) {
                        node->nodeChunk = chunk;
                        chunk->AddNode(node);
                    }
                }
            }
        }
    }
    // Has to follow the loop, since GetChunk gives null for slots not filled yet and those
    // neighbours would be skipped.
    GenerateNeighboursChunks();
}

void ChunkController::GenerateNeighboursChunks() {
    static constexpr int kDx[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
    static constexpr int kDy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
    for (Chunk* chunk : allChunks) {
        // Emptied first so that a second call does not list a neighbour twice. The corner chunk
        // (0, 0) ends up with three: (1, 0), (0, 1) and (1, 1).
        chunk->neighboursChunks.clear();
        for (int n = 0; n < 8; ++n) {
            chunk->AddNeighbour(GetChunk(chunk->x + kDx[n], chunk->y + kDy[n]));
        }
    }
}

void ChunkController::StartGroundCheck() {
    for (Chunk* chunk : allChunks) {
        chunk->chunkIsDirty = true;
    }
    if (world != nullptr && world->mapController != nullptr) {
        world->mapController->SetMapIsDirty();
    }
}

void ChunkController::OnDestroy() {
    // chunkMap still owns the chunks here, so the pointers in allChunks are valid during this
    // walk.
    for (Chunk* chunk : allChunks) {
        for (BasicUnit* unit : chunk->chunkUnits) {
            unit->unitChunk = nullptr;
        }
        chunk->chunkUnits.clear();
    }
}

void ChunkController::UnitsChunkControllTimer(float dt) {
    unitChunkTime -= dt;
    if (unitChunkTime <= 0.0f) {
        // Restarts from the full period and drops the overshoot, so a long frame causes one
        // rebuild, not several.
        unitChunkTime = kUnitChunkPeriod;
        UnitsChunkControll();
    }
}

void ChunkController::UnitsChunkControll() {
    for (Chunk* chunk : allChunks) {
        if (!chunk->chunkUnits.empty()) {
            for (BasicUnit* unit : chunk->chunkUnits) {
                // Dereferences last round's pointers, so a bucket must not hold a unit that has
                // already been freed.
                unit->unitChunk = nullptr;
            }
            chunk->chunkUnits.clear();
        }
    }
    if (world == nullptr || world->unitController == nullptr) {
        return;
    }
    auto bucket = [this](BasicUnit* unit) {
        if (unit == nullptr) {
            return;
        }
        const Vector3 p = unit->transform().position();
        // A unit off the map joins no bucket and keeps the null link set above until a later
        // rebuild finds it on a node.
        if (Chunk* chunk = GetChunkAt(p.x, p.z)) {
            chunk->chunkUnits.push_back(unit);
            unit->unitChunk = chunk;
        }
    };
    for (Faction* faction : world->unitController->factionList) {
        for (BasicUnit* unit : faction->allFactionUnitsList) {
            bucket(unit);
        }
        for (BasicUnit* turret : faction->gunTurretsList) {
            bucket(turret);
        }
    }
}

void ChunkController::RecheckUnit(BasicUnit& unit, bool neighbour) {
    if (!unit.alive || !unit.aiMovement || unit.gameObject().isDestroyPending()) {
        return;
    }
    auto goIdle = [&] {
        if (neighbour) {
            unit.findEnemyTime = 0.1f;
        }
        unit.SetAllBehavoursIdleState();
    };
    // Only units walking to a target are touched: with the target still set the path is computed
    // again, without it the unit goes idle. Other states are left as they are.
    switch (unit.unitState) {
        case BasicUnit::UnitState::unitMoveToCapitureFlag:
            unit.mapObjectForAttack != nullptr ? unit.CalculatePathToNeutralFlag() : goIdle();
            break;
        case BasicUnit::UnitState::unitMoveToEnemyBase:
            unit.mapObjectForAttack != nullptr ? unit.CalculatePathToEnemyFlag() : goIdle();
            break;
        case BasicUnit::UnitState::unitMoveToEnemy:
            unit.unitForAttack != nullptr ? unit.CalculatePathToUnitForAttack() : goIdle();
            break;
        default:
            break;
    }
}

void ChunkController::IdleChunkUnitsAndCoastCheker() {
    for (Chunk* chunk : allChunks) {
        if (!chunk->chunkIsDirty) {
            continue;
        }
        // Copies: a re-path may not change a bucket, but a unit going idle must not invalidate
        // the walk either.
        const std::vector<BasicUnit*> own = chunk->chunkUnits;
        for (BasicUnit* unit : own) {
            if (unit != nullptr) {
                RecheckUnit(*unit, false);
            }
        }
        // The neighbour list excludes the chunk itself, hence the two walks. A unit bordering two
        // dirty chunks is rechecked once for each.
        for (Chunk* near : chunk->neighboursChunks) {
            const std::vector<BasicUnit*> theirs = near->chunkUnits;
            for (BasicUnit* unit : theirs) {
                if (unit != nullptr) {
                    RecheckUnit(*unit, true);
                }
            }
        }
        chunk->chunkIsDirty = false;
    }
}

void ChunkController::MakeGridLines() {
    const float size = static_cast<float>(chunkGridSize * chunkSize);
    auto line = [this](Vector3 a, Vector3 b) {
        GameObject& go = scene().CreateGameObject("chunkLine", &transform());
        auto& lr = go.AddComponent<LineRenderer>();
        lr.SetColor(Color::red());
        lr.SetPositions({a, b});
        scene().Destroy(go, kGridLinesLifetime);
    };
    // Each chunk draws just its two low edges, so shared borders are not drawn twice; the two
    // lines after the loop close the far sides.
    for (Chunk* chunk : allChunks) {
        const float x0 = static_cast<float>(chunk->x * chunkSize);
        const float z0 = static_cast<float>(chunk->y * chunkSize);
        const float s = static_cast<float>(chunkSize);
        line({x0, 0.0f, z0}, {x0 + s, 0.0f, z0});
        line({x0, 0.0f, z0}, {x0, 0.0f, z0 + s});
    }
    line({size, 0.0f, 0.0f}, {size, 0.0f, size});
    line({0.0f, 0.0f, size}, {size, 0.0f, size});
}

}  // namespace regolith
