/*
 * Paints a saved world into a small square texture. Draw goes over the ground of the nodes, then
 * what stands on them, then the units, and finishes with the flags. These marks go through one
 * local function, put, which turns a node position into a picture cell and replaces what is there
 * only if the new rank is at least as high. SurfaceColour and SideColour choose colours, and the
 * finished buffer goes to the texture in one call.
 */
#include "content/MapPicture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/Enums.h"
#include "core/FactionName.h"
#include "map/Node.h"
#include "platform/Color.h"
#include "platform/Texture2D.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

using Surface = Node::NodeSurfaceName;

// The minimap's colours of the six surfaces.
Color32 SurfaceColour(SavedEnum t) {
    switch (static_cast<Surface>(ValueOf(t))) {
        case Surface::lightMoonGround:
            return {215, 182, 153, 255};
        case Surface::middleMoonGround:
            return {192, 149, 118, 255};
        case Surface::darkExploded:
            return {69, 69, 69, 255};
        case Surface::lightExploded:
            return {135, 135, 135, 255};
        case Surface::slurmGround:
            return {2, 148, 68, 255};
        // Plain ground and unknown values end here, with the same colour that Draw first fills the
        // picture with.
        default:
            return {233, 211, 183, 255};
    }
}

Color32 SideColour(SavedEnum side, const UnitController* factions) {
    const auto name = static_cast<FactionName>(ValueOf(side));
    if (factions != nullptr) {
        if (const Faction* faction = factions->GetFaction(name)) {
            Color32 c = Color32::FromColor(faction->factionColor);
            // Keeps the pixel opaque whatever alpha the faction's colour carries.
            c.a = 255;
            return c;
        }
    }
    // Scenes without factions (the menu): the sides' colours by their names.
    switch (name) {
        case FactionName::humansRed:
        case FactionName::mutantsRed:
        case FactionName::alienRed:
            return {230, 30, 30, 255};
        case FactionName::humansBlue:
        case FactionName::mutantsBlue:
        case FactionName::alienBlue:
            return {30, 60, 235, 255};
        case FactionName::humansYelow:
        case FactionName::mutantsOrange:
        case FactionName::alienOrange:
            return {250, 215, 10, 255};
        case FactionName::humansViolete:
        case FactionName::mutantsViolete:
        case FactionName::alienViolete:
            return {215, 30, 215, 255};
        case FactionName::neutralFlag:
            return {250, 250, 250, 255};
        default:
            return {20, 20, 20, 255};
    }
}

}  // namespace

void MapPicture::Draw(const SaveSlot& slot, const UnitController* factions, Texture2D& out) {
    out.Reinitialize(kSide, kSide);
    out.filterMode = FilterMode::Point;
    out.wrapMode = TextureWrapMode::Clamp;
    out.Fill({233, 211, 183, 255});
    const int size = slot.mapSize;
    // A map narrower than the picture would make `step` 0 and the divisions by it undefined, so
    // such a record, with a size of 0 or less included, shows plain ground.
    if (size < kSide) {
        out.Apply();
        return;
    }
    const int step = size / kSide;
    // Gives the buffer index, with z as the row. At size 512 the step is 4, so node (9, 5) falls
    // in column 2 of row 1, index 2 + 128 = 130. The clamp keeps the index inside the buffer when
    // the size is not a multiple of 128.
    auto pixel = [&](int x, int z) {
        return std::clamp(x / step, 0, kSide - 1) + kSide * std::clamp(z / step, 0, kSide - 1);
    };
    std::vector<Color32> pixels(static_cast<std::size_t>(kSide) * kSide, {233, 211, 183, 255});
    // A picture cell shows the weightiest thing of its square of nodes: plain ground, other
    // ground, stones, ore, buildings, units, flags; among equals the last drawn.
    std::vector<std::uint8_t> rank(pixels.size(), 0);
    auto put = [&](int x, int z, Color32 c, std::uint8_t r) {
        if (x < 0 || z < 0 || x >= size || z >= size) {
            return;
        }
        const auto i = static_cast<std::size_t>(pixel(x, z));
        if (r >= rank[i]) {
            pixels[i] = c;
            rank[i] = r;
        }
    };
    for (const NodeForSave& node : slot.save_nodeForSave) {
        put(node.x, node.z, SurfaceColour(node.t),
            node.t == ToSaved(Surface::simpleMoonGround) ? 1 : 2);
    }
    // Points into the slot's own node list, which Draw leaves unchanged.
    std::vector<const NodeForSave*> flags;
    for (const NodeForSave& node : slot.save_nodeForSave) {
        if (node.stoneNodeSave) {
            put(node.x, node.z, {96, 88, 82, 255}, 3);
        }
        if (node.mo == 2) {
            put(node.x, node.z, SideColour(node.s, factions), 5);
        } else if (node.mo == 1) {
            switch (static_cast<MapObjectType>(ValueOf(node.mot))) {
                case MapObjectType::stone:
                    put(node.x, node.z, {96, 88, 82, 255}, 3);
                    break;
                case MapObjectType::resStones:
                case MapObjectType::cristall:
                    put(node.x, node.z, {90, 205, 235, 255}, 4);
                    break;
                case MapObjectType::building:
                case MapObjectType::wall:
                    put(node.x, node.z, SideColour(node.s, factions), 5);
                    break;
                case MapObjectType::flag:
                    flags.push_back(&node);
                    break;
                default:
                    break;
            }
        }
    }
    for (const UnitForSave& unit : slot.save_unitForSave) {
        put(unit.x, unit.z, SideColour(unit.faction, factions), 6);
    }
    // A flag is a mark of three by three picture cells with a dark rim, readable at any map size.
    for (const NodeForSave* flag : flags) {
        const Color32 colour = SideColour(flag->s, factions);
        // Moving by `step` nodes moves one picture cell. At step 4 a flag at x = 100 reaches from
        // node 92 to 108, cells 23 to 27. Rank 7 puts it over everything else and a later flag
        // over an earlier one, while put drops what lies beyond the map's edge.
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dz = -2; dz <= 2; ++dz) {
                const bool rim = std::max(std::abs(dx), std::abs(dz)) == 2;
                put(flag->x + dx * step, flag->z + dz * step, rim ? Color32{40, 40, 40, 255} : colour, 7);
            }
        }
    }
    out.SetPixels32(pixels);
    out.Apply();
}

}  // namespace regolith
