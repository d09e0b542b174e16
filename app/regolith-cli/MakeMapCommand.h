#pragma once

#include <optional>
#include <string>

namespace regolith {

struct MapSource;

// `regolith-cli make-map`: the ready-made maps 11-16 built from their sources. Each map is a game
// scene restored from the source's ground, with its objects, flags and armies placed through
// the game's own steps, then written by the save-load controller's map authoring (SaveMap1). The
// seed, the frame time and the clock are fixed, so the same sources give the same bytes.
class MakeMapCommand {
public:
    static constexpr int kFirstMap = 11;
    static constexpr int kLastMap = 16;
    // Frames run after the objects are placed: their start steps (flags claim their ground and
    // take their base layouts, bases and turrets join their sides).
    static constexpr int kSettleFrames = 2;

    static int Run(int argc, char** argv);
    // Builds map `number` from its source into the file `outPath`; the problem, or nothing.
    static std::optional<std::string> Build(const MapSource& source, int number, const std::string& outPath);
};

}  // namespace regolith
