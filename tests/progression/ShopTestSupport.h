#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/GameConfig.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/shop/ShopController.h"
#include "support/HeadlessGame.h"

namespace regolith::testing {

// The shop scene run headless with a UTC clock the test moves, and taps on its real buttons.
class ShopScene {
public:
    static constexpr double kStartClock = 1.8e9;  // some time in 2027

    // `beforeStart` may put files into the data folder before the shop first reads it.
    explicit ShopScene(const std::function<void(const std::string& dataDir)>& beforeStart = {})
        : game(GameConfig::shopSceneBuildIndex) {
        Time::SetUtcClock([this] { return clock; });
        if (beforeStart) {
            beforeStart(game.dataDir());
        }
        game.Seconds(1.0);
    }
    ~ShopScene() { Time::SetUtcClock({}); }

    World& world() const { return game.world(); }
    ShopController& shop() const { return *world().shopController; }
    GameConfig& config() const { return *world().gameConfig; }
    GameConfig::GameConfigData& data() const { return config().gameConfigData; }

    // The live object of that name, shown or hidden.
    GameObject& Find(const std::string& name) const {
        for (GameObject* object : game.scene().GetAllObjects()) {
            if (object->name == name && !object->isDestroyPending()) {
                return *object;
            }
        }
        throw std::runtime_error("no object " + name);
    }
    // Taps the centre of the named object and lets the slides finish.
    void Tap(const std::string& name) {
        const Rect r = Find(name).GetComponent<RectTransform>()->ScreenRect();
        game.runner().Tap(game.runner().frame(), r.center());
        game.Frames(2);
        game.Seconds(0.7);
    }

    double clock = kStartClock;
    HeadlessGame game;
};

}  // namespace regolith::testing
