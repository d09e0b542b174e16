#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "presentation/UiMapButton.h"

namespace regolith {

class Scene;
class UiWindow;
class World;

// The ready-made maps 11-16 of the main menu, each with its picture drawn from the map file
// itself. Reading a map is the cost of a whole load, so the pictures are drawn only once the map
// choice is open, one a frame; until then a button shows a plain ground colour. Lives on a scene
// object so the pictures last as long as the menu that shows them.
class ReadyMadeMaps : public Component {
public:
    static constexpr int kFirst = 11;
    static constexpr int kCount = 6;

    // Localisation keys of the maps' names, in map order.
    static constexpr std::array<const char*, kCount> kNameKeys = {"readyMap11", "readyMap12", "readyMap13",
                                                                  "readyMap14", "readyMap15", "readyMap16"};
    // The menu's size class of each map: 0 small, 1 middle, 2 big.
    static int SizeIndex(int mapSize) { return mapSize <= 128 ? 0 : mapSize <= 256 ? 1 : 2; }

    World* world = nullptr;
    // The window whose opening starts the drawing.
    UiWindow* chooseMapWindow = nullptr;
    // One per packaged map found; stable for the scene's life (buttons point into it).
    std::vector<MapPrefub> maps;
    std::vector<std::string> nameKeys;
    // Pictures drawn so far.
    int drawn = 0;

    // The maps the game's data holds, with their sizes read from their files' records.
    static ReadyMadeMaps& Build(Scene& scene);

    void Start() override;
    void Update() override;
    // Draws the next picture; false when all are drawn.
    bool DrawNext();

private:
    std::vector<int> numbers_;
    std::vector<std::unique_ptr<Texture2D>> textures_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace regolith
