#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/FactionName.h"
#include "platform/Component.h"

namespace regolith {

class GameObject;
class RectTransform;
class ToolStripScroller;
class UICategoryButton;
class UiButton;
class World;
struct Sprite;

// The tool bar: the category buttons, the tools of each category and the current choice.
class ButtonController : public Component {
public:
    enum class ButtonCategory : std::int32_t {
        humans = 0,
        aliens = 1,
        zombies = 2,
        settings = 3,
        paint = 4,
        godSkills = 5,
        mapObjects = 6,
    };
    static constexpr int kButtonCategoryCount = 7;

    World* world = nullptr;
    std::vector<UICategoryButton*> categoriesButton;
    std::vector<UiButton*> humansButtons;
    std::vector<UiButton*> aliensButtons;
    std::vector<UiButton*> zombiesButtons;
    std::vector<UiButton*> paintButtons;
    std::vector<UiButton*> mapObjButtons;
    std::vector<UiButton*> godSkillsButtons;
    std::vector<GameObject*> settingsButtons;
    UICategoryButton* currentCategoryButton = nullptr;
    UiButton* currentUIButton = nullptr;
    const Sprite* unselectedCategory = nullptr;
    const Sprite* selectedCategory = nullptr;
    // Scrolls the strip; optional.
    ToolStripScroller* stripScroller = nullptr;

    void Awake() override;
    void Start() override;

    void ActivateCategoryButtons(std::vector<UiButton*>& buttonsList, UICategoryButton& categoryButton);
    void DeactivateAllButtons();
    void ActivateSettingButtons();
    void DeactivateCategoryButton(UICategoryButton& categoryButton);
    void ResetUnitForSpawn();
    void ResetTileForPaint();
    void ResetCurrentButton();
    void SetCurrentButton(UiButton& button);

    // Width of the strip's content for a category; settings keep theirs (negative).
    static float StripWidth(ButtonCategory category);
    // The tools of a category (settings have none).
    std::vector<UiButton*>* ListOf(ButtonCategory category);
    // Closes the open category: strip back to its start and empty, the settings buttons again.
    void CloseCategory();
    // Back to no tool: the finger empty, nothing to spawn or paint, the flag overlay hidden.
    void Deselect();

    // A race category holds the tools of each of its sides; its strip shows those of one side (the
    // first side registered until changed) and the tools that belong to no side.
    FactionName SideOf(ButtonCategory category);
    // The sides of a category's tools, in the order they registered.
    std::vector<FactionName> SidesOf(ButtonCategory category);
    // The category turns to its next side (after the last, the first again); an open strip shows
    // that side's tools, and a tool of the category that was chosen stays chosen, for the new side.
    void ChangeFaction(ButtonCategory category);
    // Tools that place or spawn for a side, as opposed to skills, paint and the neutral flag.
    static bool IsSideTool(const UiButton& button);

private:
    // FactionName::skill while a category keeps its first side.
    std::array<FactionName, kButtonCategoryCount> chosenSide_{
        FactionName::skill, FactionName::skill, FactionName::skill, FactionName::skill,
        FactionName::skill, FactionName::skill, FactionName::skill};
};

}  // namespace regolith
