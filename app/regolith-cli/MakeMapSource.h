#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/BattleSetup.h"
#include "core/FactionName.h"

namespace regolith {

// The readable source of a ready-made map (assets/maps/src/mapN.txt):
//
//     # a comment; blank lines are skipped
//     name Slime River              the map's working name (the menu shows its own text)
//     size 256                      128, 256, 384 or 512 nodes a side
//     grid 64                       then 64 lines of 64 characters, one cell per character;
//     ....~~~~....                  each cell covers size/64 nodes a side. Line r, column c is
//                                   the cell of grid x = c, z = r: the text reads like the map
//                                   seen from above, z growing downwards.
//     stone 2@40,52                 a stone of size 1 or 2 centred on node 40,52
//     crystal 10,20    resstone 12,20
//     flag humansBlue@40,128        as `world --flag`; neutralFlag for nobody's
//     army humansBlue:humanPistol:30@40,128   as `world --army`
//     base humansBlue@50,120        a unit base of the side, owned by the side's nearest flag (it
//                                   makes units while that flag is the side's); a side's base
//                                   needs a flag of that side on the map
//     tower humansBlue@60,100       a big tower
//     hwall humansBlue@60,110,8     8 big walls in a row towards +x (vwall: towards +z)
//     turret humansBlue@62,120      a gun turret
//
// Cells: '.' plain moon ground, '-' light ground, '=' middle ground, '~' slime,
// 'x' dark exploded ground, '+' light exploded ground, '^' a ridge (middle ground under stones
// that tile the cells without gaps), '*' light ground with a crystal in the cell's centre,
// '$' middle ground with a resource stone in the cell's centre.
struct MapSource {
    enum class Order { stone, crystal, resStone, flag, army, base, tower, hwall, vwall, turret };
    struct Item {
        Order order = Order::stone;
        FactionName side = FactionName::neutralFlag;
        int x = 0;
        int z = 0;
        // Stone size or number of walls.
        int count = 1;
        BattleSetup::Army army;
        int line = 0;
    };

    std::string name;
    int size = 0;
    int cells = 0;
    std::vector<std::string> grid;
    std::vector<Item> items;

    int scale() const { return cells > 0 ? size / cells : 0; }
    // The cell character over node (x, z).
    char CellAt(int x, int z) const {
        return grid[static_cast<std::size_t>(z / scale())][static_cast<std::size_t>(x / scale())];
    }

    // Nothing when the text is a map; otherwise the first problem with its line number.
    static std::optional<std::string> Parse(std::string_view text, MapSource& out);
    static bool IsCell(char c);
};

}  // namespace regolith
