/*
 * Turns short text orders into god skills dropped and ground painted by the game's own finger.
 * AddDrop and AddStroke parse one order each and append it to a list only when all of it is valid;
 * otherwise they return the message to show. With a world loaded, DropOffMap checks the drops
 * against its grid, Paint runs the strokes at once, and DropDue, called again and again with the
 * elapsed time, releases each drop when it is due. CountScorch only reads the map.
 */
#include "content/GodHandOrders.h"

#include <charconv>
#include <utility>

#include "core/SystemConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PathFinding.h"

namespace regolith {

namespace {

using Name = UiButton::UIButtonName;

// The left side is the exact, case-sensitive spelling an order must use. The error messages list
// the tables too, so a new row is at once accepted and advertised.
constexpr std::pair<std::string_view, GodSkillName> kSkills[] = {
    {"rocket", GodSkillName::rocket},
    {"meteor", GodSkillName::meteor},
    {"nuke", GodSkillName::nuke},
    {"dinamit", GodSkillName::dinamit},
    {"lighting", GodSkillName::lighting},
    {"fitilBomb", GodSkillName::fitilBomb},
    {"pushRocket", GodSkillName::pushRocket},
    {"mina", GodSkillName::mina},
    {"slurmMina", GodSkillName::slurmMina},
    {"slurmBomb", GodSkillName::slurmBomb},
};
// Surfaces map to names of paint buttons, because Paint picks its tool by finding the button.
constexpr std::pair<std::string_view, Name> kSurfaces[] = {
    {"lightMoonGround", Name::lightMoonGroundPaint},
    {"middleMoonGround", Name::middleMoonGroundPaint},
    {"simpleMoonGround", Name::simpleMoonGroundPaint},
    {"slurmGround", Name::slurmGround},
};
constexpr std::pair<std::string_view, GodFinger::BrushSize> kBrushes[] = {
    {"mini", GodFinger::BrushSize::mini},
    {"medium", GodFinger::BrushSize::medium},
    {"big", GodFinger::BrushSize::big},
    {"superBig", GodFinger::BrushSize::superBig},
};
// Far beyond any map; keeps the numbers sane.
constexpr int kMaxNode = 4096;
// 24 hours, itself still allowed.
constexpr double kMaxSeconds = 86400.0;

// The whole text must be a number: from_chars stops at the first foreign character, so "64x" fails
// the pointer test, and empty or overflowing text sets an error. 4095 passes, 4096 and "-1" do
// not. `out` may be changed even on failure, so use it only after true.
bool Int(std::string_view t, int& out) {
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && out >= 0 && out < kMaxNode;
}

// Fractions and exponents are fine, as in "2.5" or "1e3". from_chars also reads "inf" and "nan";
// the range test turns both away, since no comparison with nan holds.
bool Seconds(std::string_view t, double& out) {
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && out >= 0.0 && out <= kMaxSeconds;
}

template <class T, std::size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [text, value] : table) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

template <class T, std::size_t N>
std::string Names(const std::pair<std::string_view, T> (&table)[N]) {
    std::string out;
    for (const auto& [text, value] : table) {
        out += (out.empty() ? "" : ", ") + std::string(text);
    }
    return out;
}

}  // namespace

// Traced for "nuke@64,64@5": the first '@' splits off "nuke", the second splits "64,64" from "5",
// and the comma gives x 64 and z 64.
std::optional<std::string> GodHandOrders::AddDrop(std::string_view text) {
    const std::string bad = "--drop wants SKILL@X,Z[@SECONDS], not '" + std::string(text) + "'";
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return bad;
    }
    Drop d;
    const auto skill = Lookup(kSkills, text.substr(0, at));
    if (!skill) {
        return "--drop: unknown skill '" + std::string(text.substr(0, at)) + "' (one of " + Names(kSkills) +
               ")";
    }
    d.skill = *skill;
    std::string_view rest = text.substr(at + 1);
    // The time is optional. Without it `seconds` stays 0 and the drop is due at the first DropDue;
    // an '@' with nothing after it is an error.
    if (const std::size_t when = rest.find('@'); when != std::string_view::npos) {
        if (!Seconds(rest.substr(when + 1), d.seconds)) {
            return bad;
        }
        rest = rest.substr(0, when);
    }
    // Only the first comma splits, so in "64,64,3" the second part is "64,3", which Int refuses.
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos || !Int(rest.substr(0, comma), d.x) ||
        !Int(rest.substr(comma + 1), d.z)) {
        return bad;
    }
    drops.push_back(d);
    return std::nullopt;
}

std::optional<std::string> GodHandOrders::AddStroke(std::string_view text) {
    const std::string bad = "--paint wants SURFACE@X,Z,BRUSH, not '" + std::string(text) + "'";
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return bad;
    }
    Stroke s;
    const auto tool = Lookup(kSurfaces, text.substr(0, at));
    if (!tool) {
        return "--paint: unknown surface '" + std::string(text.substr(0, at)) + "' (one of " +
               Names(kSurfaces) + ")";
    }
    s.tool = *tool;
    const std::string_view rest = text.substr(at + 1);
    const std::size_t c1 = rest.find(',');
    // With no first comma this stays npos, so the single test of `c2` below catches either one
    // missing. In "40,40,big" the commas are at 2 and 5, and z is the two characters from 3.
    const std::size_t c2 = c1 == std::string_view::npos ? c1 : rest.find(',', c1 + 1);
    if (c2 == std::string_view::npos || !Int(rest.substr(0, c1), s.x) ||
        !Int(rest.substr(c1 + 1, c2 - c1 - 1), s.z)) {
        return bad;
    }
    const auto brush = Lookup(kBrushes, rest.substr(c2 + 1));
    if (!brush) {
        return "--paint: unknown brush '" + std::string(rest.substr(c2 + 1)) + "' (one of " +
               Names(kBrushes) + ")";
    }
    s.brush = *brush;
    strokes.push_back(s);
    return std::nullopt;
}

std::optional<std::string> GodHandOrders::DropOffMap(const World& world) const {
    const PathFinding* pf = world.pathFinding;
    // A scene without a map is a problem only if there is something to drop.
    if (pf == nullptr || pf->pathfindingGrid == nullptr) {
        return drops.empty() ? std::nullopt : std::optional<std::string>("--drop: the scene has no map");
    }
    for (const Drop& d : drops) {
        if (!pf->IsInside(d.x, d.z)) {
            return "--drop: node " + std::to_string(d.x) + "," + std::to_string(d.z) +
                   " is off the map (size " + std::to_string(pf->pathfindingGrid->width()) + ")";
        }
    }
    return std::nullopt;
}

void GodHandOrders::Paint(World& world) const {
    GodFinger* finger = world.godFinger;
    ButtonController* buttons = world.buttonsController;
    if (finger == nullptr || buttons == nullptr) {
        return;
    }
    // Each stroke takes the player's steps in order: choose the tool, set the brush, paint, then
    // mark the map as changed and rebuild the flow, which must see the new ground. A surface with
    // no button in this scene is skipped.
    for (const Stroke& s : strokes) {
        UiButton* tool = nullptr;
        for (UiButton* b : buttons->paintButtons) {
            if (b->uIButtonName == s.tool) {
                tool = b;
            }
        }
        if (tool == nullptr) {
            continue;
        }
        buttons->SetCurrentButton(*tool);
        finger->brushSize = s.brush;
        finger->PaintFootprint(s.x, s.z);
        if (world.mapController != nullptr) {
            world.mapController->SetMapIsDirty();
        }
        if (world.pathFinding != nullptr) {
            world.pathFinding->MakeNodesFlow();
        }
    }
    // Lets go of the last paint tool, so it does not stay chosen once the strokes are done.
    buttons->ResetCurrentButton();
}

void GodHandOrders::DropDue(World& world, double elapsed) {
    // Returns before any drop is marked done, so drops that fall due too early wait for a later
    // call.
    if (world.godFinger == nullptr || world.systemConfig == nullptr) {
        return;
    }
    for (Drop& d : drops) {
        // A drop set for 5 is passed over at 4.9 and falls at the first call with 5 or more. Drops
        // due in the same call fall in list order, not by time.
        if (d.done || d.seconds > elapsed) {
            continue;
        }
        d.done = true;
        // DropGodSkillAt is given only the node, so the skill has to be set first, anew for each
        // drop.
        world.systemConfig->godSkillNameForSpawn = d.skill;
        world.godFinger->DropGodSkillAt(d.x, d.z);
    }
}

GodHandOrders::Scorch GodHandOrders::CountScorch(const World& world) {
    Scorch out;
    if (world.pathFinding == nullptr || world.pathFinding->pathfindingGrid == nullptr) {
        return out;
    }
    const StaticGrid& grid = *world.pathFinding->pathfindingGrid;
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            const Node* n = grid.GetNodeAt(x, y);
            // Places without a node or a node type count as unscorched. A node has one surface, so
            // it adds to `dark` or to `light`, not to both.
            if (n == nullptr || n->nodeType == nullptr) {
                continue;
            }
            out.dark += n->nodeType->nodeSurfaceName == Node::NodeSurfaceName::darkExploded ? 1 : 0;
            out.light += n->nodeType->nodeSurfaceName == Node::NodeSurfaceName::lightExploded ? 1 : 0;
        }
    }
    return out;
}

}  // namespace regolith
