#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Tween.h"
#include "platform/Vector.h"

namespace regolith {

class GameObject;
class Image;
class LocalizedTextItem;
class Text;
class World;
struct Sprite;

// The picture book of the first start, on the main menu: four pages of the moon war, each turnable
// only after it has been shown for a while, shown once.
class StoryController : public Component {
public:
    enum class StoryStage : std::int32_t {
        one = 0,
        two = 1,
        three = 2,
        four = 3,
        five = 4,
    };

    static constexpr float kShakeTime = 1.0f;
    static constexpr float kShakeStrength = 4.0f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    World* world = nullptr;
    Text* storyText = nullptr;
    Image* storyImage = nullptr;
    const Sprite* storySprite1 = nullptr;
    const Sprite* storySprite2 = nullptr;
    const Sprite* storySprite3 = nullptr;
    const Sprite* storySprite4 = nullptr;
    // The next-page control.
    GameObject* nextButton = nullptr;
    // Its caption: "Next", and on the last page the word that says the press closes the story.
    LocalizedTextItem* nextButtonCaption = nullptr;
    // One marker per page, lit for the page shown; optional.
    std::vector<Image*> pageMarkers;
    float timerTime = 5.0f;
    float timerTimeCONST = 5.0f;
    bool storyStarted = false;
    bool storyPlaying = false;
    StoryStage storyStage = StoryStage::one;
    Tween shakeTween;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows the next page (the next-page control; also called at start on a first run). After the
    // fourth page it closes the story for good.
    void StoryNext();

private:
    void ShowPage(const char* key, const Sprite* picture, int page);
    void Shake();
    void StopShake();
    void EndStory(bool hideWindow);
    void PlayClick();

    Vector3 shakeRest_;
};

}  // namespace regolith
