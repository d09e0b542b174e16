#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class GameObject;
class Image;
class Text;
class UiWindow;
class World;

// The windows of the main menu. While one is open the menu's own objects are hidden.
class DashboardWindowsController : public Component {
public:
    World* world = nullptr;

    UiWindow* settingsWindow = nullptr;
    UiWindow* loadingWindow = nullptr;
    UiWindow* newGameWindow = nullptr;
    UiWindow* mapInfoWindow = nullptr;
    UiWindow* generateMapWindow = nullptr;
    UiWindow* chooseMapWindow = nullptr;
    UiWindow* storyWindow = nullptr;
    std::vector<UiWindow*> allWindows;

    std::vector<GameObject*> dashboardUi;
    Text* mapSizeTextDashboard = nullptr;
    Text* mapNameDashboard = nullptr;
    Image* mapInfoImage = nullptr;

    void Awake() override;
    void Start() override;
    // Escape closes the open window on desktops, the way its own close button does.
    void Update() override;

    // Each opens its window (one already open stays open), closes the others, hides the menu.
    void ShowSettingsWindow();
    void ShowLoadingWindow();
    void ShowNewGameWindow();
    void ShowGenerateWindow();
    void ShowSelectWindow();
    void ShowMapInfoWindow();
    void ShowStoryWindow();

    // Each closes its window when it is open and brings the menu back.
    void HideSettingsWindow();
    void HideLoadingWindow();
    void HideNewGameWindow();
    void HideGenerateMapWindow();
    // Back to the new-game window.
    void HideSelectMapWindow();
    // Back to the map choice.
    void HideMapInfoWindow();
    void HideStoryWindow();

    bool CheckWindowsOpen() const;
    void GameExit();

private:
    void Show(UiWindow* window, bool withSounds);
    bool Hide(UiWindow* window);
    void ShowDashboardUi(bool shown);
    void PlayWindowSounds();
};

}  // namespace regolith
