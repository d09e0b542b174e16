/*
 * Turns character drawings of bases into square textures whose red channel tells what stands on
 * each cell. RedOf gives the level for one character, and MakeMask pads a drawing to a square,
 * flips it so that its first line ends up on top, and paints it. The two drawing functions hand
 * out fixed lists in the form MakeMask takes, one drawing at a time.
 */
#include "content/BaseLayouts.h"

#include <algorithm>

namespace regolith::BaseLayouts {

namespace {

// Any character without a case of its own, the dot included, counts as free ground.
float RedOf(char c) {
    switch (c) {
        case 'C':
            return kCenterRed;
        case 'T':
            return kTurretRed;
        case 'W':
            return kWallRed;
        case 'B':
            return kBaseRed;
        default:
            return kFreeRed;
    }
}

}  // namespace

std::unique_ptr<Texture2D> MakeMask(const std::vector<std::string>& rows, const std::string& name) {
    // Starts from the line count and widens to the longest line. Two lines of 2 and 4 characters
    // give a 4 by 4 mask, and an empty drawing gives side 0.
    int side = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        side = std::max(side, static_cast<int>(row.size()));
    }
    auto mask = std::make_unique<Texture2D>(side, side);
    mask->name = name;
    mask->filterMode = FilterMode::Point;
    mask->wrapMode = TextureWrapMode::Clamp;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const int line = side - 1 - y;
            char c = '.';
            // Lines may differ in length or be too few for the square. What is lacking stays '.',
            // so a small drawing sits in the top left corner of its mask.
            if (line < static_cast<int>(rows.size()) &&
                x < static_cast<int>(rows[static_cast<std::size_t>(line)].size())) {
                c = rows[static_cast<std::size_t>(line)][static_cast<std::size_t>(x)];
            }
            const float r = RedOf(c);
            // The level goes into green and blue as well, so the mask looks grey.
            mask->SetPixel(x, y, Color(r, r, r, 1.0f));
        }
    }
    mask->Apply();
    return mask;
}

// A wall ring with gates in the middle of each side: corners and gate posts become towers,
// turrets guard the inner corners, the unit bases sit round the flag.
const std::vector<std::vector<std::string>>& StartBaseDrawings() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Both drawings are 17 by 17 with the centre marker in the middle cell; the gates are three
    // cells wide in the first and one in the second.
    static const std::vector<std::vector<std::string>> drawings{
        {
            ".................",
            ".WWWWWW...WWWWWW.",
            ".W.............W.",
            ".W.T.........T.W.",
            ".W.............W.",
            ".W.....B...B...W.",
            ".W.............W.",
            ".................",
            "........C........",
            ".................",
            ".W.............W.",
            ".W.....B...B...W.",
            ".W.............W.",
            ".W.T.........T.W.",
            ".W.............W.",
            ".WWWWWW...WWWWWW.",
            ".................",
        },
        {
            ".................",
            ".WWWWWWW.WWWWWWW.",
            ".W.............W.",
            ".W..T.......T..W.",
            ".W.............W.",
            ".W...B.....B...W.",
            ".W.............W.",
            ".W.............W.",
            "........C........",
            ".W.............W.",
            ".W.............W.",
            ".W...B.....B...W.",
            ".W.............W.",
            ".W..T.......T..W.",
            ".W.............W.",
            ".WWWWWWW.WWWWWWW.",
            ".................",
        },
    };
    return drawings;
}

// Outposts added as the base spreads: a smaller walled yard with one turret and one base.
const std::vector<std::vector<std::string>>& ExpansionDrawings() {
    // The same 17 by 17 grid as the start bases, so the centre marker stays in the middle cell.
    // The walls stand further in, at column 2 in the first drawing and column 3 in the second,
    // instead of column 1.
    static const std::vector<std::vector<std::string>> drawings{
        {
            ".................",
            ".................",
            "..WWWWW...WWWWW..",
            "..W...........W..",
            "..W...........W..",
            "..W.....T.....W..",
            "..W...........W..",
            ".................",
            "........C........",
            ".................",
            "..W...........W..",
            "..W.....B.....W..",
            "..W...........W..",
            "..W...........W..",
            "..WWWWW...WWWWW..",
            ".................",
            ".................",
        },
        {
            ".................",
            ".................",
            ".................",
            "...WWWWW.WWWWW...",
            "...W.........W...",
            "...W...T.....W...",
            "...W.........W...",
            "...W.........W...",
            "........C........",
            "...W.........W...",
            "...W.....B...W...",
            "...W.........W...",
            "...W.........W...",
            "...WWWWW.WWWWW...",
            ".................",
            ".................",
            ".................",
        },
    };
    return drawings;
}

}  // namespace regolith::BaseLayouts
