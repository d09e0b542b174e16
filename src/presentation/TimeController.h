#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace regolith {

class Text;
class World;

// Game speed: half, normal, double and four times. The speed button beside pause cycles through
// the steps and shows the one in force; A steps slower, S faster, D back to normal. While the
// player drives a unit or the lesson runs, the game keeps normal speed (as it refuses the pause).
// A fast frame is run as several short steps, so the simulation never takes a step longer than
// its tuning was made for.
class TimeController : public Component {
public:
    static constexpr std::array<float, 4> kSpeeds{0.5f, 1.0f, 2.0f, 4.0f};
    static constexpr int kNormalSpeed = 1;
    // The longest step of game time one pass of the simulation takes.
    static constexpr float kMaxStepTime = 1.0f / 60.0f;

    World* world = nullptr;
    // The caption drawn on the speed button.
    Text* speedText = nullptr;

    void Awake() override;
    void Update() override;
    // The next scene starts at normal speed.
    void OnDestroy() override;

    // The button: ½× → 1× → 2× → 4× → ½×.
    void CycleSpeed();
    void Slower();
    void Faster();
    void NormalSpeed();

    int speedIndex() const { return speedIndex_; }
    float speed() const { return kSpeeds[std::size_t(speedIndex_)]; }
    // True while the speed is held at normal (a unit is driven, the lesson runs).
    bool SpeedLocked() const;
    // "½×", "1×", "2×", "4×".
    static std::string SpeedLabel(int index);

private:
    // False when the speed is locked; the press still clicks.
    bool Choose(int index);
    void Apply();

    int speedIndex_ = kNormalSpeed;
};

}  // namespace regolith
