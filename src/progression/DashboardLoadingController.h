#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace regolith {

class Text;
class World;

// The load list of the main menu, and the way from it (or from a ready-made map) into the game
// scene, which then restores the chosen slot.
class DashboardLoadingController : public Component {
public:
    static constexpr int kSlotCount = 6;

    World* world = nullptr;
    std::array<std::string, kSlotCount> saveSlotPaths;
    std::array<std::string, kSlotCount> saveSlotNamePaths;
    std::array<bool, kSlotCount> saveExist{};
    // The slot titles of the load list; set with the scene, any may be absent.
    std::array<Text*, kSlotCount> loadTitles{};
    std::array<std::string, kSlotCount> slotTitles;
    // The autosave, listed first.
    std::string autosavePath;
    std::string autosaveNamePath;
    bool autosaveExist = false;
    std::string autosaveTitle;
    Text* autosaveTitleText = nullptr;
    // The "not loaded" labels, shown when a load failed: under the slot list, and in the
    // ready-made map's window.
    Text* loadMessage = nullptr;
    Text* mapMessage = nullptr;
    // Why the last load did not start; empty when it did.
    std::string lastError;
    bool loadingClicked = false;

    void Start() override;
    void Update() override;

    void LoadingSaveNames();
    bool SlotUsable(int slot) const;

    void LoadFromSave(int slot);
    void LoadFromSave0() { LoadFromSave(0); }
    void LoadFromSave1() { LoadFromSave(1); }
    void LoadFromSave2() { LoadFromSave(2); }
    void LoadFromSave3() { LoadFromSave(3); }
    void LoadFromSave4() { LoadFromSave(4); }
    void LoadFromSave5() { LoadFromSave(5); }
    // Loads whatever the map choice put in the configuration's saveSlotCurent.
    void LoadMap();
    void ConfirmLoad();

private:
    void ShowTitles();
    bool titlesShown_ = false;
};

}  // namespace regolith
