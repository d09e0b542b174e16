#pragma once

#include <vector>

#include "platform/Component.h"

namespace regolith {

class GameObject;
class UiWindow;
class World;

// The shop's eight windows: one open at a time, and the shop's own controls hidden behind it.
class ShopWindowsController : public Component {
public:
    World* world = nullptr;
    UiWindow* sureBuyWindow = nullptr;
    UiWindow* getBonusWindow = nullptr;
    UiWindow* notEnoughMoneyWindow = nullptr;
    UiWindow* youGettedWindow = nullptr;
    UiWindow* extentionsWindow = nullptr;
    UiWindow* extentionsSureBuyWindow = nullptr;
    UiWindow* extentionsBuyedWindow = nullptr;
    UiWindow* bugReportWindow = nullptr;
    // The shop's interface that gives way to an open window.
    std::vector<GameObject*> shopUi;

    void Awake() override;

    void ShowSureBuyWindow();
    // Closing it without buying puts back what the figure tried on.
    void HideSureBuyWindow();
    // Refused while the shop is not learned yet.
    void ShowGetBonusBuyWindow();
    void HideGetBonusWindow();
    void ShowNotEnoughMoneyWindow();
    void HideNotEnoughMoneyWindow();
    void ShowYouGettedWindow();
    void HideYouGettedWindow();
    // Shows the packs with the bought ones marked.
    void ShowExtentionsWindow();
    void HideExtentionsWindow();
    void ShowExtentionsSureBuyWindow();
    void HideExtentionsSureBuyWindow();
    void ShowExtentionsBuyedWindow();
    void HideExtentionsBuyedWindow();
    void ShowBugReportWindow();
    void HideBugReportWindow();

    std::vector<UiWindow*> AllWindows() const;
    bool AnyWindowOpen() const;

private:
    void Show(UiWindow* window);
    // True when the window was open and is now closing.
    bool Hide(UiWindow* window);
    void SetShopUiShown(bool shown);
    void PlayWindowSound(bool withClick) const;
};

}  // namespace regolith
