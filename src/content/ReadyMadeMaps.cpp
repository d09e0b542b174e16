/*
 * Makes a menu entry for each packaged map that exists, then paints the pictures step by step
 * while the choice window is showing. Build fills maps, nameKeys, numbers_, textures_ and sprites_
 * together, so one index means the same map in all five. Start swaps the keys for texts, and
 * Update calls DrawNext, which walks the same order with the drawn counter.
 */
#include "content/ReadyMadeMaps.h"

#include "content/MapPicture.h"
#include "core/World.h"
#include "persistence/SaveSlotFiles.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"

namespace regolith {

ReadyMadeMaps& ReadyMadeMaps::Build(Scene& scene) {
    auto& maps = scene.CreateGameObject("ReadyMadeMaps").AddComponent<ReadyMadeMaps>();
    for (int i = 0; i < kCount; ++i) {
        const int number = kFirst + i;
        const std::string name = SaveSlotFiles::PresetMapName(number);
        // A map that is not found leaves no gap: without map 12, index 1 holds map 13, so the
        // number must be taken from numbers_ and not worked out from the index.
        if (!Resources::Exists(name)) {
            continue;
        }
        auto texture = std::make_unique<Texture2D>(MapPicture::kSide, MapPicture::kSide);
        texture->name = "readyMapPicture" + std::to_string(number);
        texture->Fill({233, 211, 183, 255});
        texture->Apply();
        // The menu entry keeps a bare pointer to this sprite. Moving the unique_ptr into sprites_
        // further down leaves the sprite itself where it is, so the pointer stays good.
        auto sprite = std::make_unique<Sprite>(
            Sprite::Create(*texture, {0.0f, 0.0f, float(MapPicture::kSide), float(MapPicture::kSide)}));
        MapPrefub& map = maps.maps.emplace_back();
        map.mapImgForMenu = sprite.get();
        map.mapInt = number;
        map.mapName = kNameKeys[static_cast<std::size_t>(i)];
        maps.nameKeys.emplace_back(kNameKeys[static_cast<std::size_t>(i)]);
        maps.numbers_.push_back(number);
        maps.textures_.push_back(std::move(texture));
        maps.sprites_.push_back(std::move(sprite));
    }
    return maps;
}

void ReadyMadeMaps::Start() {
    world = World::instance;
    // The texts are loaded by now; the information window shows the name in the chosen language.
    for (std::size_t i = 0; i < maps.size(); ++i) {
        maps[i].mapName = LocalizedTextManager::GetText(nameKeys[i]);
    }
}

void ReadyMadeMaps::Update() {
    if (drawn < static_cast<int>(maps.size()) && chooseMapWindow != nullptr && chooseMapWindow->ifShowed) {
        DrawNext();
    }
}

bool ReadyMadeMaps::DrawNext() {
    if (drawn >= static_cast<int>(maps.size())) {
        return false;
    }
    // Counts the map before reading it, so a file that fails is passed over and not tried again on
    // the next frame.
    const auto i = static_cast<std::size_t>(drawn++);
    auto read = SaveSlotFiles::ReadPresetMap(numbers_[i]);
    if (!read) {
        // The button keeps its plain picture; the map itself will not load either.
        Debug::LogWarning("Ready-made map " + std::to_string(numbers_[i]) + " cannot be read: " + read.error);
        return true;
    }
    maps[i].mapSizeIndex = SizeIndex(read.value->mapSize);
    MapPicture::Draw(*read.value, world != nullptr ? world->unitController : nullptr, *textures_[i]);
    return true;
}

}  // namespace regolith
