#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class Text;
class UiWindow;
class World;

// The windows of the game scene: one open at a time, each opened or closed by its own operation.
class WindowsController : public Component {
public:
    World* world = nullptr;

    UiWindow* baseControlWindow = nullptr;
    UiWindow* meetControlWindow = nullptr;
    UiWindow* settingsWindow = nullptr;
    UiWindow* sureExitWindow = nullptr;
    UiWindow* savesWindow = nullptr;
    UiWindow* loadsWindow = nullptr;
    UiWindow* sureSavesWindow = nullptr;
    UiWindow* sureLoadWindow = nullptr;
    UiWindow* infoWindow = nullptr;
    UiWindow* bugReportWindow = nullptr;
    UiWindow* sureNewGameWindow = nullptr;
    UiWindow* debugWindow = nullptr;
    UiWindow* linksWindow = nullptr;
    UiWindow* messageBoxWindow = nullptr;
    UiWindow* rulesWindow = nullptr;
    UiWindow* loadSaveWindow = nullptr;
    // The war statistics, from the settings or the Tab key.
    UiWindow* warStatsWindow = nullptr;
    Text* messageBoxText = nullptr;

    // Built at start from the fields above, in their order; absent windows are left out.
    std::vector<UiWindow*> allWindows;

    void Awake() override;
    void Start() override;
    // Escape closes the open window on desktops; Tab opens and closes the war statistics.
    void Update() override;

    void SwitchBaseControlWindow();
    void HideBaseControlWindow();
    void SwitchMeetControlWindow();
    void HideMeetControlWindow();
    void SwitchSettingsControlWindow();
    void HideSettingsControlWindow();
    void SwitchSureExitWindow();
    void HideSureExitWindows();
    void SwitchSavesWindow();
    void HideSavesWindows();
    void SwitchLoadsWindow();
    void HideLoadsWindows();
    void SwitchSureSavesWindow();
    void HideSureSavesWindows();
    void SwitchSureLoadWindow();
    void HideSureLoadsWindows();
    void SwitchInfoWindow();
    void HideInfoWindows();
    void SwitchBugReportWindow();
    void HideBugReportWindows();
    void SwitchNewGameWindow();
    void HideNewGameWindows();
    void SwitchDebugWindow();
    void HideDebugWindows();
    void SwitchLinksWindow();
    void HideLinksWindows();
    void SwitchRulesControlWindow();
    void HideRulesControlWindow();
    void SwitchLoadSaveControlWindow();
    void HideLoadSaveControlWindow();
    void SwitchWarStatsWindow();
    void HideWarStatsWindow();
    // Shown only while no other window is open.
    void ShowMessageBox(const std::string& text);
    void HideMessageBox();

    bool CheckOtherWindowsOpen() const;
    void HideAnotherWindows(const UiWindow* window);
    void HideAllWindows();

private:
    void Switch(UiWindow* window);
    void Hide(UiWindow* window);
    void PlayWindowSounds();
};

}  // namespace regolith
