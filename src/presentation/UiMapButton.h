#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace regolith {

class Image;
class World;
struct Sprite;

// A ready-made map as the main menu offers it.
struct MapPrefub {
    const Sprite* mapImgForMenu = nullptr;
    std::int32_t mapSizeIndex = 0;  // 0, 1 or 2
    std::int32_t mapInt = 11;       // its load number, 11 to 16
    std::string mapName;
};

// A button of the map choice: shows its map and, pressed, describes it in the map information
// window and makes it the one to load.
class UiMapButton : public Component {
public:
    World* world = nullptr;
    const MapPrefub* map = nullptr;
    Image* mapImage = nullptr;

    void Awake() override;
    void Start() override;

    // Refused (false) without a map: there is no number to store.
    bool SetMapInfo();

    // Localisation key of the size text for a size index; empty for other values.
    static const char* SizeKey(std::int32_t mapSizeIndex);
};

}  // namespace regolith
