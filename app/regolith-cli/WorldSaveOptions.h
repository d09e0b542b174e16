#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace regolith {

class HeadlessRunner;
class SceneManager;
class World;

// `world --load N` and `world --save N`: the run starts from save slot N (0-5) or a ready-made
// map (11-16) instead of a new map, and its world is written into slot N at the end, through the
// same controller steps as the game's load and save buttons.
class WorldSaveOptions {
public:
    std::optional<int> save;
    std::optional<int> load;

    static bool Handles(std::string_view option) { return option == "--save" || option == "--load"; }
    // Nothing when the value is good; otherwise the problem.
    std::optional<std::string> Take(std::string_view option, std::string_view value);

    // Before the game scene is loaded: the slot is checked, and the main menu asks for it to be
    // loaded. The problem when the slot cannot be read or would not be restored.
    std::optional<std::string> BeforeGameScene(SceneManager& scenes, HeadlessRunner& runner) const;
    // The menu's way into a saved world: a frame of the main menu, whose configuration then names
    // the slot and asks for the load, as its load buttons do. The game scene loaded next restores
    // it. `enemySpawners`, when given, is stored with it.
    static std::optional<std::string> AskForLoad(SceneManager& scenes, HeadlessRunner& runner, int number,
                                                 std::optional<int> enemySpawners = std::nullopt);
    // After the first frame: the problem when the game scene built a new map instead.
    std::optional<std::string> AfterFirstFrame(const World& world) const;
    // After the run: the world into its slot. The problem when it was not written.
    std::optional<std::string> AfterRun(World& world) const;
};

}  // namespace regolith
