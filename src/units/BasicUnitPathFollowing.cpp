// How a unit asks for a path, walks it node centre by node centre at its race's terrain speed,
// turns towards where it goes, and picks a wander cell.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ListExtensions.h"
#include "core/World.h"
#include "map/BasicMapObject.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"

namespace regolith {

namespace {

// Multiplied by the frame time to give the Lerp fraction: a frame of 0.02 s turns by 0.5 of the
// remaining angle, and from 0.04 s on the clamp makes it a full snap.
constexpr float kTurnRate = 25.0f;
constexpr float kMinTurnDistance = 0.1f;

// Sign and fine decimals are dropped before comparing, so -0.704 and 0.70 both become 0.7. A
// quaternion and its negation stand for the same rotation, hence the absolute value.
double RoundedAbs(float value) {
    // Ties to even, as the two-decimal comparison was tuned with.
    return std::nearbyint(std::abs(static_cast<double>(value)) * 100.0) / 100.0;
}

}  // namespace

Race BasicUnit::UnitRace() const {
    return unitFactionAsset != nullptr ? unitFactionAsset->race : Race::neutral;
}

// The node's speedChanger slows humans, leaves aliens alone and speeds up mutants and neutrals:
// with moveSpeed 2 and a changer of 0.5 the results are 1.5, 2 and 2.5. The result can be negative
// for humans, so a caller has to clamp it, as MoveOnPoints does. A null node or node type counts
// as a changer of 0.
float BasicUnit::SpeedOn(const Node* node) const {
    const float changer = node != nullptr && node->nodeType != nullptr ? node->nodeType->speedChanger : 0.0f;
    switch (UnitRace()) {
        case Race::humans:
            return moveSpeed - changer;
        case Race::aliens:
            return moveSpeed;
        case Race::mutants:
        case Race::neutral:
            return moveSpeed + changer;
    }
    return moveSpeed;
}

// The old path and index are dropped before anything can fail, so a missing world or an
// unreachable target leaves an empty path rather than a stale one. MoveOnPoints answers an empty
// path with FinalPosAction.
void BasicUnit::SetCurrentPath(Vector3 fVec) {
    currentPath.clear();
    pathIndex = 0;
    if (world == nullptr || world->pathFinding == nullptr) {
        return;
    }
    Transform& self = unitTransform != nullptr ? *unitTransform : transform();
    const Vector3 position = self.position();
    const GridPos start{static_cast<int>(position.x), static_cast<int>(position.z)};
    const GridPos target{static_cast<int>(fVec.x), static_cast<int>(fVec.z)};
    // Humans and animals weigh terrain and so avoid slime; aliens and mutants walk straight.
    const Race race = UnitRace();
    const bool considerWeight = race == Race::humans || race == Race::neutral;
    currentPath = world->pathFinding->FindPathToPos(start, target, considerWeight);
    if (currentPath.empty()) {
        return;
    }
    // Keeping the start cell would first send the unit back to the centre of the cell it already
    // stands in. Removing it can empty the path when start and target are the same cell, hence the
    // second check.
    if (currentPath.front() == start) {
        currentPath.erase(currentPath.begin());
    }
    if (!currentPath.empty()) {
        const Vector3 centre = PathFinding::GetNodeWPCentreFromGridPos(currentPath.front());
        // Despite its name this holds an offset in x and z from the unit to the node centre, not a
        // place on the map. RotateToMovePos discards the y part when it builds the heading.
        toTurnVecPos = {centre.x - position.x, position.y, centre.z - position.z};
    }
}

// Makes one step per call towards path[pathIndex]. The index is a member while the path is a
// parameter, so the two must belong together; once the index is past the end, each further call
// runs FinalPosAction again.
void BasicUnit::MoveOnPoints(const std::vector<GridPos>& path) {
    if (pathIndex < 0 || static_cast<std::size_t>(pathIndex) >= path.size()) {
        FinalPosAction();
        return;
    }
    Transform& self = unitTransform != nullptr ? *unitTransform : transform();
    const Node* node = NodeAtPosition(world, self.position());
    // This flag is what arms DangerZoneTimer. Off the grid the last value stays, and a neutralBull
    // does not get it from here.
    if (node != nullptr && unitName != UnitName::neutralBull) {
        inDangerZone = node->dangerZone;
    }
    // Slime slower than the unit's own speed would turn the step backwards; it stops the unit.
    const float step = std::max(0.0f, SpeedOn(node) * Time::deltaTime());
    const Vector3 centre = PathFinding::GetNodeWPCentreFromGridPos(path[static_cast<std::size_t>(pathIndex)]);
    Vector3 position = Vector3::MoveTowards(self.position(), centre, step);
    self.SetPosition(position);
    // Exact comparison works because MoveTowards returns the target itself once it lies within the
    // step. The rest of that step is not carried over, so a call passes at most one node.
    if (position.x == centre.x && position.z == centre.z) {
        ++pathIndex;
        if (static_cast<std::size_t>(pathIndex) < path.size()) {
            const Vector3 next =
                PathFinding::GetNodeWPCentreFromGridPos(path[static_cast<std::size_t>(pathIndex)]);
            toTurnVecPos = {next.x - position.x, position.y, next.z - position.z};
        }
    }
    RotateToMovePos(toTurnVecPos);
}

void BasicUnit::RotateToMovePos(Vector3 tVec) {
    Transform& self = unitTransform != nullptr ? *unitTransform : transform();
    if (tVec == Vector3::zero() || Vector3::Distance(self.position(), tVec) < kMinTurnDistance) {
        return;
    }
    const Quaternion look = Quaternion::LookRotation({tVec.x, 0.0f, tVec.z});
    const float t = std::clamp(Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
    self.SetRotation(Quaternion::Lerp(self.rotation(), look, t));
    // Only the y components are compared, to two decimals, so the turn counts as done slightly
    // before the rotations are identical.
    if (RoundedAbs(self.rotation().y) == RoundedAbs(look.y)) {
        rotatedOnTarget = true;
    } else {
        // A unit still off its heading turns a second time in the same call: with t = 0.4 it
        // covers about 1 - 0.6 * 0.6 = 0.64 of the angle. The flag stays false until a later call
        // finds the match after its first Lerp.
        self.SetRotation(Quaternion::Lerp(self.rotation(), look, t));
        rotatedOnTarget = false;
    }
}

// Returns the integer corner of a cell, not its centre; SetCurrentPath truncates it back to the
// same cell. Getting the unit's own cell back means that there was nowhere to go.
Vector3 BasicUnit::FindRandomPoint(int stepsForMove) {
    possibleMoves.clear();
    Transform& self = unitTransform != nullptr ? *unitTransform : transform();
    const Vector3 position = self.position();
    const int cx = static_cast<int>(position.x);
    const int cz = static_cast<int>(position.z);
    const Vector3 own{static_cast<float>(cx), 0.0f, static_cast<float>(cz)};
    if (world == nullptr || world->pathFinding == nullptr || world->pathFinding->pathfindingGrid == nullptr) {
        return own;
    }
    PathFinding& pathFinding = *world->pathFinding;
    const Node* here =
        pathFinding.IsInside(cx, cz) ? pathFinding.pathfindingGrid->GetNodeAt(cx, cz) : nullptr;
    // Must come before roomNum is read here and in NearestSafeNode. A room of -1 lifts the
    // same-room condition below.
    pathFinding.EnsureNodesFlow();
    const int room = here != nullptr ? here->roomNum : -1;
    // From inside the border's danger band no random cell may qualify: the way out comes first.
    if (here != nullptr && here->dangerZone) {
        if (const Node* safe = NearestSafeNode(*here)) {
            return {static_cast<float>(safe->x), 0.0f, static_cast<float>(safe->y)};
        }
    }
    for (int i = -stepsForMove; i <= stepsForMove; ++i) {
        for (int j = -stepsForMove; j <= stepsForMove; ++j) {
            // With stepsForMove = 2 the loops look at a 5 by 5 square without its middle, so 24
            // cells at most. With 0 nothing is left and the unit's own cell is returned.
            if ((i == 0 && j == 0) || !pathFinding.IsInside(cx + i, cz + j)) {
                continue;
            }
            Node* candidate = pathFinding.pathfindingGrid->GetNodeAt(cx + i, cz + j);
            if (candidate->walkable && !candidate->dangerZone && (room == -1 || candidate->roomNum == room)) {
                possibleMoves.push_back(candidate);
            }
        }
    }
    if (possibleMoves.empty()) {
        return own;
    }
    ListExtensions::Shuffle(possibleMoves);
    return {static_cast<float>(possibleMoves.front()->x), 0.0f, static_cast<float>(possibleMoves.front()->y)};
}

// Dereferences the world, path finding and grid unchecked, so the caller must have tested them, as
// FindRandomPoint does. Returns null when no walkable cell outside the danger zone exists in the
// same room.
const Node* BasicUnit::NearestSafeNode(const Node& from) const {
    const PathFinding& pathFinding = *world->pathFinding;
    const int size = pathFinding.pathfindingGrid->width();
    const auto safe = [&](int x, int z) -> const Node* {
        if (!pathFinding.IsInside(x, z)) {
            return nullptr;
        }
        const Node* n = pathFinding.pathfindingGrid->GetNodeAt(x, z);
        return n->walkable && !n->dangerZone && (from.roomNum == -1 || n->roomNum == from.roomNum) ? n
                                                                                                   : nullptr;
    };
    // Square rings outwards; a node found on ring r can still be beaten by one on a ring up to
    // r * sqrt(2), which the search finishes before it answers.
    const Node* best = nullptr;
    long bestDistance = 0;
    int lastRing = size;
    for (int r = 1; r <= lastRing && r <= size; ++r) {
        for (int i = -r; i <= r; ++i) {
            for (int j = -r; j <= r; ++j) {
                // Skips the inside of the square, which smaller rings have already covered.
                if (std::max(std::abs(i), std::abs(j)) != r) {
                    continue;
                }
                const Node* n = safe(from.x + i, from.y + j);
                const long d = long(i) * i + long(j) * j;
                if (n != nullptr && (best == nullptr || d < bestDistance)) {
                    best = n;
                    bestDistance = d;
                    // A corner of ring 4 is 5.66 away, so a straight cell on ring 5 at distance 5
                    // would beat it; the limit becomes 4 + 2 + 1 = 7, which covers that. Taking
                    // the minimum keeps later, farther finds from widening the search again.
                    lastRing = std::min(lastRing, r + r / 2 + 1);
                }
            }
        }
    }
    return best;
}

// Kills whatever object occupies the node, except a wall of the unit's own faction, which stays
// standing. A caller therefore cannot take the node to be empty afterwards.
void BasicUnit::ClearNode(Node& node) {
    BasicMapObject* object = node.mapObject;
    if (object == nullptr) {
        return;
    }
    const bool ownWall =
        object->mapObjectType == BasicMapObject::MapObjectType::wall && object->factionName == factionName;
    if (!ownWall) {
        object->Die(false);
    }
}

}  // namespace regolith
