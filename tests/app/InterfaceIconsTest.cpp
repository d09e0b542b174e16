#include <gtest/gtest.h>

#include <filesystem>

#include "content/SceneBuilders.h"
#include "core/GameConfig.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture2D.h"
#include "platform/Transform.h"
#include "presentation/LocalizedTextItem.h"

namespace {

namespace fs = std::filesystem;
using namespace regolith;

// A picture with a drawn shape: some pixels opaque white, some fully clear.
bool HasShape(const Sprite* sprite) {
    if (sprite == nullptr || sprite->texture == nullptr) {
        return false;
    }
    bool ink = false, clear = false;
    for (const Color32 p : sprite->texture->GetPixels32()) {
        ink = ink || (p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255);
        clear = clear || p.a == 0;
    }
    return ink && clear;
}

// No button of the game screen is a plain square: each has a coloured background and an icon or a
// caption on it.
TEST(GameSceneButtons, EachShowsABackgroundAndAnIcon) {
    const fs::path dir = fs::path(::testing::TempDir()) / "regolith-icons";
    fs::remove_all(dir);
    Application::SetPersistentDataPath(dir.string());
    SceneManager scenes;
    RegisterScenes(scenes);
    ASSERT_TRUE(scenes.LoadScene(GameConfig::gameSceneBuildIndex));
    int buttons = 0;
    for (const Button* button : scenes.activeScene()->FindObjectsOfType<Button>()) {
        ++buttons;
        const GameObject& object = button->gameObject();
        const Image* background = object.GetComponent<Image>();
        ASSERT_NE(background, nullptr) << object.name;
        EXPECT_NE(background->sprite, nullptr) << object.name;
        bool icon = false;
        for (const Transform* child : object.transform().children()) {
            const Image* image = child->gameObject().GetComponent<Image>();
            icon = icon || (image != nullptr && HasShape(image->sprite));
            const Text* caption = child->gameObject().GetComponent<Text>();
            // A localised caption gets its text at the scene's first frame.
            icon = icon ||
                   (caption != nullptr && (!caption->text.empty() ||
                                           child->gameObject().GetComponent<LocalizedTextItem>() != nullptr));
        }
        EXPECT_TRUE(icon) << object.name;
    }
    EXPECT_GE(buttons, 4);  // pause, dashboard and the two turns
    Application::SetPersistentDataPath(std::nullopt);
    fs::remove_all(dir);
}

}  // namespace
