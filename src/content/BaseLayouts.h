#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Texture2D.h"

namespace regolith {

// Base layouts of flags, drawn as grids of characters and turned into the red-channel masks that
// flags read:
//   'C' centre marker   'T' turret   'W' wall or tower   'B' unit base   '.' free
// The first line is the top row of the mask (the far side of the base on the map).
namespace BaseLayouts {

inline constexpr float kCenterRed = 0.985f;
inline constexpr float kTurretRed = 0.945f;
inline constexpr float kWallRed = 0.865f;
inline constexpr float kBaseRed = 0.785f;
inline constexpr float kFreeRed = 1.0f;

// A square mask (side = the longest line or the line count); cells the drawing leaves out are
// free. Point filtering, clamped reads, so a border pixel never sees the far side.
std::unique_ptr<Texture2D> MakeMask(const std::vector<std::string>& rows, const std::string& name);

// The drawings of the first layout around a flag and of the layouts a base spreads with.
const std::vector<std::vector<std::string>>& StartBaseDrawings();
const std::vector<std::vector<std::string>>& ExpansionDrawings();

}  // namespace BaseLayouts

}  // namespace regolith
