#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace regolith {

class Button;
class ButtonsTextHideTweener;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
struct Sprite;

// The interface's links used by the tool bar, and the brush panel of the painting tools: the
// brush/move toggle and the four brush sizes.
class UIController : public Component {
public:
    World* world = nullptr;

    // The text of the information window.
    Text* infoText = nullptr;
    // The titles of the six save slots, in the save list and in the load list.
    Text* save0title = nullptr;
    Text* save1title = nullptr;
    Text* save2title = nullptr;
    Text* save3title = nullptr;
    Text* save4title = nullptr;
    Text* save5title = nullptr;
    Text* load0title = nullptr;
    Text* load1title = nullptr;
    Text* load2title = nullptr;
    Text* load3title = nullptr;
    Text* load4title = nullptr;
    Text* load5title = nullptr;
    // The autosave entry at the head of the load list.
    Text* autosaveLoadTitle = nullptr;
    Text* buttonsDescriptionText = nullptr;
    ButtonsTextHideTweener* buttonsTextHideTweener = nullptr;
    // The strip's content rectangle and its height.
    RectTransform* buttonContentSize = nullptr;
    float contentButtonHeight = 84.0f;
    const Sprite* buttonBgUsualSprite = nullptr;
    const Sprite* pressedButtonBG = nullptr;

    GameObject* brushPanel = nullptr;
    bool brushOpen = false;
    GameObject* brushChangerButton = nullptr;
    std::vector<GameObject*> brushSizeButtons;
    Image* currentBrushSizeImage = nullptr;
    const Sprite* miniBrushImg = nullptr;
    const Sprite* middleBrushImg = nullptr;
    const Sprite* bigBrushImg = nullptr;
    const Sprite* sBigBrushImg = nullptr;
    Image* brushOrMoveImage = nullptr;
    const Sprite* brushIcon = nullptr;
    const Sprite* moveIcon = nullptr;

    void Awake() override;
    void Start() override;

    void SetInfoText(const std::string& text);
    // Shows a line where a chosen tool's name shows, and fades it the same way.
    void ShowToolLine(const std::string& text);
    void MoveOrPaintBrushState();
    void SetMoveIcon();
    void SetPaintIcon();
    void ShowBrushPanel();
    void HideBrushPanel();
    void OpenCloseBrushButtons();
    void SetMiniBrushSize();
    void SetMediumBrushSize();
    void SetBigBrushSize();
    void SetSBigBrushSize();

private:
    void SetBrushSize(int size, const Sprite* picture);
    void ShowSizeButtons(bool shown);
};

}  // namespace regolith
