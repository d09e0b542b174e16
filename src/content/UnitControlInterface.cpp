/*
 * Builds the screen controls for steering a single unit and ties them together. The rig gets the
 * tool panels, stick, aim sign and health bar, while fire, jump and exit go to the camera
 * controller. It looks the panels up by name and reads world.cameraController once, so both have
 * to be in place before the call.
 */
#include "content/UnitControlInterface.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/InterfaceBuilder.h"
#include "content/InterfaceSprites.h"
#include "core/World.h"
#include "godpowers/CameraController.h"
#include "godpowers/FixedTouchField.h"
#include "godpowers/UnitControlRig.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/Transform.h"

namespace regolith {

namespace {

// Anchors as fractions of the parent, y up. Positions are offsets from them, so a button at the
// bottom right has a negative x and a positive y to lie inside the screen.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f};
constexpr Vector2 kBottomRight{1.0f, 0.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};

Image& Disc(InterfaceBuilder& ui, const char* name, Vector2 anchor, Vector2 position, float size, Color color,
            Transform* parent = nullptr) {
    // Sets only an equal width and height and the colour; a sprite, where one is wanted, is given
    // by the caller.
    Image& image = ui.AddImage(name, anchor, position, {size, size}, parent);
    image.color = color;
    return image;
}

// The shapes below are written for this size: 15.5 is the middle of pixels 0 to 31, and the
// arrow's rows are fixed too.
constexpr int kIconSize = 32;

// White pictures on clear ground for the three buttons, drawn once with the scene.
class UnitControlIcons : public Component {
public:
    // Tests each pixel once against three shapes and makes it fully white or leaves it clear,
    // without soft edges. The three references stay good while textures_ grows, as it holds
    // pointers.
    UnitControlIcons() {
        Texture2D& fire = NewTexture("unitFireIcon");
        Texture2D& jump = NewTexture("unitJumpIcon");
        Texture2D& exit = NewTexture("unitExitIcon");
        const Color white = Color::white();
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                const float dx = float(x) - 15.5f;
                const float dy = float(y) - 15.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // A sight: a ring, a dot and four ticks.
                if ((r > 9.0f && r < 12.0f) || r < 3.0f ||
                    ((std::fabs(dx) < 1.5f || std::fabs(dy) < 1.5f) && r > 12.0f && r < 16.0f)) {
                    fire.SetPixel(x, y, white);
                }
                // An arrow pointing up: a head over a shaft.
                const bool head = y >= 16 && y <= 28 && std::fabs(dx) <= float(28 - y);
                // Offsets from the middle end in .5, so a limit of 3 makes the shaft 6 pixels
                // wide. The head above it is 24 wide at y = 16 and narrows to 2 at y = 27.
                const bool shaft = y >= 4 && y < 16 && std::fabs(dx) <= 3.0f;
                if (head || shaft) {
                    jump.SetPixel(x, y, white);
                }
                // A cross.
                if (r < 13.0f && (std::fabs(dx - dy) < 2.5f || std::fabs(dx + dy) < 2.5f)) {
                    exit.SetPixel(x, y, white);
                }
            }
        }
        for (Texture2D* t : {&fire, &jump, &exit}) {
            t->Apply();
        }
        fireIcon = Whole(fire);
        jumpIcon = Whole(jump);
        exitIcon = Whole(exit);
    }

    // The button images point at these sprites, so this component has to last as long as they do.
    Sprite fireIcon;
    Sprite jumpIcon;
    Sprite exitIcon;

private:
    Texture2D& NewTexture(const char* name) {
        textures_.push_back(std::make_unique<Texture2D>(kIconSize, kIconSize));
        Texture2D& texture = *textures_.back();
        texture.name = name;
        texture.wrapMode = TextureWrapMode::Clamp;
        // Cleared by hand because the drawing pass writes only the white pixels.
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                texture.SetPixel(x, y, Color(0.0f, 0.0f, 0.0f, 0.0f));
            }
        }
        return texture;
    }
    static Sprite Whole(Texture2D& texture) {
        Sprite sprite = Sprite::Create(texture, Rect{0.0f, 0.0f, float(kIconSize), float(kIconSize)});
        sprite.name = texture.name;
        return sprite;
    }

    std::vector<std::unique_ptr<Texture2D>> textures_;
};

void WithIcon(InterfaceBuilder& ui, Button& button, const Sprite& icon, float size) {
    Image& image = ui.AddImage((button.gameObject().name + "Icon").c_str(), kCentre, {0.0f, 0.0f},
                               {size, size}, &button.transform());
    // Keeps the address, not a copy: pass a sprite that outlives the image, not a temporary.
    image.sprite = &icon;
    // Lets presses on the picture reach the button beneath it.
    image.raycastTarget = false;
}

}  // namespace

UnitControlRig& AddUnitControlInterface(Scene& scene, World& world, InterfaceBuilder& ui,
                                        const InterfaceSprites& sprites) {
    UnitControlRig& rig = scene.CreateGameObject("UnitControlRig").AddComponent<UnitControlRig>();
    rig.world = &world;
    for (const char* name :
         {"ToolStrip", "ToolDescription", "BrushPanel", "humansCategory", "aliensCategory", "zombiesCategory",
          "paintCategory", "godSkillsCategory", "mapObjectsCategory", "settingsCategory", "unitControl"}) {
        // A panel that is not found is left out without an error, so a renamed panel silently
        // drops out of the rig's list.
        if (GameObject* panel = scene.Find(name)) {
            rig.toolPanels.push_back(panel);
        }
    }

    // First of the controls, so the buttons over it take their presses.
    Image& pad = ui.AddImage("LookPad", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    RectTransform& padRect = *pad.gameObject().GetComponent<RectTransform>();
    // With sizeDelta zero the pad fills exactly the span of its anchors, the right 60 percent of
    // the screen at full height: x from 400 to 1000 on a width of 1000. The left part stays free
    // for the stick.
    padRect.anchorMin = {0.4f, 0.0f};
    padRect.anchorMax = {1.0f, 1.0f};
    padRect.sizeDelta = {0.0f, 0.0f};
    // Zero alpha hides the pad, yet it remains in place to receive touches.
    pad.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    world.fixedTouchField = &pad.gameObject().AddComponent<FixedTouchField>();

    Image& stickBase =
        Disc(ui, "MoveUnitJoystick", kBottomLeft, {150.0f, 150.0f}, 200.0f, Color(0.1f, 0.12f, 0.2f, 0.5f));
    stickBase.sprite = &sprites.blueBackground;
    Image& knob = Disc(ui, "MoveUnitJoystickHandle", kCentre, {0.0f, 0.0f}, 84.0f,
                       Color(0.9f, 0.94f, 1.0f, 0.85f), &stickBase.transform());
    // The Joystick sits on the base, so the knob must not catch the touch meant for it.
    knob.raycastTarget = false;
    Joystick& stick = stickBase.gameObject().AddComponent<Joystick>();
    stick.handle = knob.gameObject().GetComponent<RectTransform>();
    rig.joystick = &stick;

    CameraController* camera = world.cameraController;
    // The click handlers of fire and jump are empty on purpose: both act on pointer events, which
    // are wired further down.
    Button& fire = ui.AddButton("UnitActionButton", kBottomRight, {-110.0f, 220.0f}, {130.0f, 130.0f}, [] {});
    fire.gameObject().GetComponent<Image>()->sprite = &sprites.redBackground;
    Button& jump = ui.AddButton("UnitJumpButton", kBottomRight, {-250.0f, 130.0f}, {100.0f, 100.0f}, [] {});
    jump.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
    // Wired even without a camera, hence the test inside. The pointer is copied into the handler,
    // so a controller set later in world is not picked up.
    Button& exit = ui.AddButton("UnitExitControlButton", kTopLeft, {60.0f, -60.0f}, {80.0f, 80.0f}, [camera] {
        if (camera != nullptr) {
            camera->UnitControlExitButton();
        }
    });
    exit.gameObject().GetComponent<Image>()->sprite = &sprites.blueBackground;
    const UnitControlIcons& icons =
        scene.CreateGameObject("UnitControlIcons").AddComponent<UnitControlIcons>();
    WithIcon(ui, fire, icons.fireIcon, 96.0f);
    WithIcon(ui, jump, icons.jumpIcon, 72.0f);
    WithIcon(ui, exit, icons.exitIcon, 56.0f);
    // Without a camera controller the buttons are still built, but fire and jump do nothing.
    if (camera != nullptr) {
        // Fire for as long as the button is held; the jump leaves on the press itself.
        fire.onPointerDown.AddListener([camera] { camera->UnitActionButtonShootStarted(); });
        fire.onPointerUp.AddListener([camera] { camera->UnitActionButtonShootStoped(); });
        jump.onPointerDown.AddListener([camera] { camera->JumpAction(); });
        camera->unitControl = &rig;
        camera->moveUnitJoystick = &stickBase.gameObject();
        camera->unitActionButton = &fire.gameObject();
        camera->unitJumpButton = &jump.gameObject();
        camera->unitExitControlButtonObj = &exit.gameObject();
    }
    // A small cross in the middle of the view: where the weapon points.
    Image& aim = ui.AddImage("AimSign", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The sign lies over the look pad, so neither it nor its bars may take touches.
    aim.raycastTarget = false;
    // An unseen holder of zero size; rig.aimSign points to it, so the two bars can be handled as
    // one object.
    aim.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    for (const Vector2 size : {Vector2{28.0f, 4.0f}, Vector2{4.0f, 28.0f}}) {
        Image& bar = ui.AddImage("AimSignBar", kCentre, {0.0f, 0.0f}, size, &aim.transform());
        bar.raycastTarget = false;
        bar.color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    }
    rig.aimSign = &aim.gameObject();

    Image& barBack = ui.AddImage("UnitHealthBar", kTop, {0.0f, -40.0f}, {320.0f, 24.0f});
    barBack.raycastTarget = false;
    barBack.color = Color(0.05f, 0.06f, 0.1f, 0.7f);
    Image& barFill =
        ui.AddImage("UnitHealthBarFill", kCentre, {0.0f, 0.0f}, {312.0f, 16.0f}, &barBack.transform());
    barFill.raycastTarget = false;
    // A filled image is cut off at a fraction of its width, so health can be shown without
    // resizing the bar.
    barFill.type = Image::Type::Filled;
    barFill.fillMethod = Image::FillMethod::Horizontal;
    barFill.color = Color(0.3f, 0.9f, 0.35f, 1.0f);
    rig.healthBar = &barBack.gameObject();
    rig.healthBarFill = &barFill;
    return rig;
}

}  // namespace regolith
