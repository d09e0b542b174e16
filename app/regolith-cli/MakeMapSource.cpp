/*
 * Reads the text form of a map: a name, a size, a grid of ground cells, and then one object per
 * line. Parsing goes through the lines once and fills the result as it goes, stopping at the first
 * problem with its line number. Order matters: the grid needs the size, and objects need both,
 * since their nodes are checked against the map's edge. Whether the ground under an object is free
 * is not decided here. After a problem the result may be partly filled and should not be used.
 */
#include "MakeMapSource.h"

#include <sstream>

#include "common/Arguments.h"
#include "common/BattleArguments.h"

namespace regolith {

namespace {

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// "X,Z" or "X,Z,N" into the numbers; each a whole number within [0, max].
std::optional<std::string> Numbers(std::string_view text, std::vector<int>& out, std::size_t count, int max) {
    // "10,20,5" is read as 10, then 20, then 5, each cut at the next comma. An empty part, as in
    // "10,,5" or after a final comma, is refused as a number.
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::int64_t v = 0;
        if (auto problem = Arguments::WholeNumber("value", part, 0, max, v)) {
            return problem;
        }
        out.push_back(static_cast<int>(v));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Checked after the loop, so a bad number is reported ahead of a wrong count: "10,20" for a
    // wall fails here, as three are needed.
    if (out.size() != count) {
        return "expected " + std::to_string(count) + " numbers, got " + std::string(text);
    }
    return std::nullopt;
}

// Splits SIDE from what follows the @. Every known side name is accepted; one that has no
// buildings is refused later, when the item is placed. The returned rest is a view into text, so
// it must not outlive that string.
std::optional<std::string> SideAt(std::string_view text, FactionName& side, std::string_view& rest) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return "expected SIDE@X,Z, got " + std::string(text);
    }
    const auto found = FactionNameFromText(text.substr(0, at));
    if (!found) {
        return "unknown side " + std::string(text.substr(0, at));
    }
    side = *found;
    rest = text.substr(at + 1);
    return std::nullopt;
}

}  // namespace

// Decides which characters a grid may hold. A new one also needs its case in SurfaceOf, or it
// would become plain ground without any message.
bool MapSource::IsCell(char c) {
    switch (c) {
        case '.':
        case '-':
        case '=':
        case '~':
        case 'x':
        case '+':
        case '^':
        case '*':
        case '$':
            return true;
        default:
            return false;
    }
}

std::optional<std::string> MapSource::Parse(std::string_view text, MapSource& out) {
    // Clears whatever the caller passed in, so nothing from a previous map is carried over.
    out = MapSource{};
    std::istringstream in{std::string(text)};
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // Lets sources with Windows line ends read the same; otherwise the carriage return would
        // count as part of the last value.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        if (raw.empty() || raw[0] == '#') {
            continue;
        }
        const std::size_t space = raw.find(' ');
        const std::string word = raw.substr(0, space);
        // Everything after the first space is kept as it is. A name may therefore hold spaces,
        // while a second space before a number makes that number refused.
        const std::string rest = space == std::string::npos ? std::string() : raw.substr(space + 1);
        if (word == "name") {
            out.name = rest;
            continue;
        }
        if (word == "size") {
            if (Arguments::MapSize("size", rest, out.size)) {
                return At(line) + "size must be 128, 256, 384 or 512";
            }
            continue;
        }
        if (word == "grid") {
            std::int64_t cells = 0;
            // The size is tested first, and the lower bound of 1 keeps the remainder from dividing
            // by zero. For size 128, a grid of 32 is accepted, with 4 nodes to a cell, while 48 is
            // refused because 32 is left over.
            if (out.size == 0 || Arguments::WholeNumber("grid", rest, 1, out.size, cells) ||
                out.size % cells != 0) {
                return At(line) + "grid needs a side that divides the map size (after the size line)";
            }
            out.cells = static_cast<int>(cells);
            for (int r = 0; r < out.cells; ++r) {
                // Counted before the read, so a grid that ends early is reported at the line that
                // should have come next. Blank lines and comments are not skipped inside the grid.
                ++line;
                if (!std::getline(in, raw)) {
                    return At(line) + "the grid ends early";
                }
                if (!raw.empty() && raw.back() == '\r') {
                    raw.pop_back();
                }
                if (static_cast<int>(raw.size()) != out.cells) {
                    return At(line) + "a grid line needs " + std::to_string(out.cells) + " cells, not " +
                           std::to_string(raw.size());
                }
                for (char c : raw) {
                    if (!IsCell(c)) {
                        return At(line) + "unknown cell '" + std::string(1, c) + "'";
                    }
                }
                out.grid.push_back(raw);
            }
            continue;
        }
        // Testing the cells alone is enough, because they are set only after a good size.
        if (out.cells == 0) {
            return At(line) + "objects come after the size and the grid";
        }
        Item item;
        item.line = line;
        std::vector<int> numbers;
        const int max = out.size - 1;
        std::optional<std::string> problem;
        if (word == "flag") {
            BattleSetup::FlagOrder flag;
            problem = BattleArguments::Flag("flag", rest, flag);
            item.order = Order::flag;
            // These copies are made even when parsing failed; the problem is returned below before
            // the item is stored.
            item.side = flag.side;
            item.x = flag.x;
            item.z = flag.z;
        } else if (word == "army") {
            problem = BattleArguments::Army("army", rest, item.army);
            item.order = Order::army;
            item.side = item.army.side;
            item.x = item.army.x;
            item.z = item.army.z;
        } else if (word == "crystal" || word == "resstone") {
            item.order = word == "crystal" ? Order::crystal : Order::resStone;
            problem = Numbers(rest, numbers, 2, max);
            if (!problem) {
                item.x = numbers[0];
                item.z = numbers[1];
            }
        } else if (word == "stone") {
            item.order = Order::stone;
            const std::size_t at = rest.find('@');
            std::int64_t size = 0;
            if (at == std::string::npos || Arguments::WholeNumber("stone", rest.substr(0, at), 1, 2, size)) {
                problem = "expected stone SIZE@X,Z with SIZE 1 or 2";
            } else {
                // For a stone, count holds its size, which PlaceStone takes as the reach around
                // the centre.
                item.count = static_cast<int>(size);
                problem = Numbers(rest.substr(at + 1), numbers, 2, max);
                if (!problem) {
                    item.x = numbers[0];
                    item.z = numbers[1];
                }
            }
        } else if (word == "base" || word == "tower" || word == "turret" || word == "hwall" ||
                   word == "vwall") {
            item.order = word == "base"     ? Order::base
                         : word == "tower"  ? Order::tower
                         : word == "turret" ? Order::turret
                         : word == "hwall"  ? Order::hwall
                                            : Order::vwall;
            const bool row = item.order == Order::hwall || item.order == Order::vwall;
            std::string_view coords;
            problem = SideAt(rest, item.side, coords);
            if (!problem) {
                // Walls take a third number, their length in segments, held to the same upper
                // limit as a coordinate.
                problem = Numbers(coords, numbers, row ? 3 : 2, max);
            }
            if (!problem) {
                item.x = numbers[0];
                item.z = numbers[1];
                item.count = row ? numbers[2] : 1;
            }
        } else {
            return At(line) + "unknown line \"" + word + "\"";
        }
        if (problem) {
            return At(line) + word + ": " + *problem;
        }
        // Needed for flags and armies, whose parsers allow nodes up to 511 whatever the map: on a
        // size of 128, node 200,5 gets through them and is caught here. The other items were
        // already limited by Numbers.
        if (item.x > max || item.z > max) {
            return At(line) + word + ": node " + std::to_string(item.x) + "," + std::to_string(item.z) +
                   " is off the map";
        }
        out.items.push_back(item);
    }
    // Catches an empty source, or one that ends after its name or size, since the loop finishes
    // without a problem on those.
    if (out.size == 0 || out.cells == 0) {
        return std::string("a map needs a size line and a grid");
    }
    return std::nullopt;
}

}  // namespace regolith
