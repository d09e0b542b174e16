/*
 * Drives the first-game lesson through real taps and frames, and checks its texts, the frame it
 * draws around buttons, its hold on the pause, and when it stays away. LessonScene owns the guides
 * switch and the headless game, and gives the tests short ways to tap, wait and read rectangles.
 * ExpectFrames compares the lesson's box with the rectangles of the buttons a stage talks about.
 * Time matters throughout: a tap moves the lesson on after the current text has been typed, so the
 * tests wait before each tap that should count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/UICategoryButton.h"
#include "godpowers/UiButton.h"
#include "platform/Button.h"
#include "platform/CodePoints.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "progression/GuidesTestSupport.h"
#include "progression/LearningController.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using testing::FirstRunGuides;
using Stages = LearningController::LearningShopStages;
using Category = ButtonController::ButtonCategory;
using Name = UiButton::UIButtonName;

// A point over the map, away from every button.
constexpr Vector2 kOpenGround{640.0f, 400.0f};

// The guides switch is declared before the game, so it is already set while the game is built and
// is put back after the game is gone. Swapping the two members would break both.
struct LessonScene {
    explicit LessonScene(bool guides = true, HeadlessGame::Options options = {})
        : guides_(guides), game(HeadlessGame::kGame, options) {}

    LearningController& lesson() const { return *game.world().learningController; }
    ButtonController& buttons() const { return *game.world().buttonsController; }
    GameConfig& config() const { return game.gameConfig(); }
    void TapGround() {
        // The tap is placed at the runner's present frame, so frames have to run afterwards before
        // its effect can be checked.
        game.runner().Tap(game.runner().frame(), kOpenGround);
        game.Frames(2);
    }
    // Past the start delay and the first text's typing.
    void ToFirstStageTyped() {
        game.Seconds(LearningController::kStartDelay + 0.1);
        game.Seconds(1.1);
    }
    // Null when no button carries the category. The callers here ask for the humans category and
    // use the result unchecked.
    UICategoryButton* CategoryButton(Category c) const {
        for (UICategoryButton* b : buttons().categoriesButton) {
            if (b->categoryName == c) {
                return b;
            }
        }
        return nullptr;
    }
    // The rectangles of the shown tools of a list with one of the names (all names when empty).
    static std::vector<Rect> Shown(const std::vector<UiButton*>& list, std::vector<Name> names = {}) {
        std::vector<Rect> out;
        for (const UiButton* b : list) {
            // Hidden tools are left out, so an empty result means that none of the named tools was
            // on screen; ExpectFrames stops on such a list.
            if (b->gameObject().activeInHierarchy() &&
                (names.empty() || std::find(names.begin(), names.end(), b->uIButtonName) != names.end())) {
                out.push_back(b->gameObject().GetComponent<RectTransform>()->ScreenRect());
            }
        }
        return out;
    }
    Rect Box() const { return lesson().attentionBoxTransform->ScreenRect(); }
    bool BoxShown() const { return lesson().attentionBox->gameObject().activeInHierarchy(); }

    FirstRunGuides guides_;
    HeadlessGame game;
};

bool Inside(const Rect& inner, const Rect& outer) {
    // Half a pixel of tolerance on each side absorbs rounding in the layout: with an outer edge at
    // 100, an inner edge at 99.6 passes and one at 99.4 does not.
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e &&
           inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}

// The box frames exactly the given buttons: all inside it, and it no bigger than their union and
// its margin.
void ExpectFrames(const LessonScene& s, const std::vector<Rect>& targets, const char* what) {
    SCOPED_TRACE(what);
    // A fatal failure here leaves this helper only; the calling test goes on with its next step.
    ASSERT_TRUE(s.BoxShown());
    ASSERT_FALSE(targets.empty());
    const Rect box = s.Box();
    // The union starts as a point at the first target's corner and grows with each rectangle.
    // Targets at x 100 and 200, each 50 wide, give x0 = 100 and x1 = 250, so a width of 150.
    float x0 = targets[0].x, y0 = targets[0].y, x1 = x0, y1 = y0;
    for (const Rect& r : targets) {
        EXPECT_TRUE(Inside(r, box));
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
    }
    // The margin counts on both sides, is scaled by 720 / 600 = 1.2, and gets 2 pixels for
    // rounding. A margin of 10 would allow 2 * 10 * 1.2 + 2 = 26 pixels beyond the union.
    const float slack = 2.0f * LearningController::kBoxMargin * 720.0f / 600.0f + 2.0f;
    EXPECT_LE(box.width, x1 - x0 + slack);
    EXPECT_LE(box.height, y1 - y0 + slack);
}

TEST(LearningController, TheLessonWaitsASecondAndATapWhileTypingDoesNothing) {
    LessonScene s;
    // After one frame the lesson already counts as started although its overlay is hidden; the two
    // states are separate, and the pause test relies on that.
    s.game.Frames(1);
    LearningController& lesson = s.lesson();
    EXPECT_TRUE(lesson.learningStarted);
    EXPECT_FALSE(lesson.allLearningObjects->activeSelf());
    // The waits bracket the start delay: the overlay is still hidden after 0.8 seconds and shown
    // after 1.1.
    s.game.Seconds(0.8);
    EXPECT_FALSE(lesson.allLearningObjects->activeSelf());
    s.game.Seconds(0.3);
    ASSERT_TRUE(lesson.allLearningObjects->activeSelf());
    EXPECT_EQ(lesson.shopStage, Stages::stage1);
    EXPECT_FALSE(lesson.stageEnded);
    EXPECT_EQ(lesson.learningTitleText->text, LocalizedTextManager::GetText("learningTimeBig"));
    EXPECT_EQ(lesson.learningNextStageText->text, LocalizedTextManager::GetText("pressAnyWhere"));
    const std::string whole = LocalizedTextManager::GetText("learnStage0Text");
    // A shorter text proves that typing is still under way, which the tap below needs to be a test
    // of anything.
    EXPECT_LT(lesson.learningText->text.size(), whole.size());

    s.TapGround();
    EXPECT_EQ(lesson.shopStage, Stages::stage1) << "a tap while typing";
    s.game.Seconds(1.0);
    EXPECT_TRUE(lesson.stageEnded);
    EXPECT_EQ(lesson.learningText->text, whole);
    s.TapGround();
    EXPECT_EQ(lesson.shopStage, Stages::stage2);
    EXPECT_EQ(s.buttons().currentCategoryButton, nullptr) << "the tap went to the lesson, not the map";
}

TEST(LearningController, AFullRunFramesTheButtonsItTalksAboutAndEndsForGood) {
    LessonScene s;
    s.ToFirstStageTyped();
    LearningController& lesson = s.lesson();
    EXPECT_FALSE(s.BoxShown()) << "the welcome frames nothing";
    ButtonController& b = s.buttons();
    // The targets are functions, not ready rectangles, because a stage's buttons can be measured
    // only once its category is open. The lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Step {
        Stages after;
        const char* key;
        Category open;  // the category open while the stage shows
        std::vector<Rect> (*targets)(const LessonScene&);
    };
    // Rows stand in the order the lesson shows its stages, which is not the order of their
    // numbers: stage9 to stage12 come before stage7, and stage8 follows after the loop. A stage
    // put into the lesson needs its row at the same place here.
    const std::vector<Step> steps = {
        {Stages::stage2, "learnGameStage1Text", Category::settings,
         [](const LessonScene& s) {
             std::vector<Rect> out;
             // The category buttons are taken without a check that they are shown, so the box has
             // to cover the whole row of them.
             for (UICategoryButton* c : s.buttons().categoriesButton) {
                 out.push_back(c->gameObject().GetComponent<RectTransform>()->ScreenRect());
             }
             return out;
         }},
        {Stages::stage3, "learnGameStage2Text", Category::humans,
         [](const LessonScene& s) {
             return std::vector<Rect>{s.CategoryButton(Category::humans)
                                          ->gameObject()
                                          .GetComponent<RectTransform>()
                                          ->ScreenRect()};
         }},
        {Stages::stage5, "learnGameStage3Text", Category::humans,
         [](const LessonScene& s) {
             return LessonScene::Shown(s.buttons().humansButtons,
                                       {Name::humanAutoGunMan, Name::humanShootGunMan, Name::humanSniperMan,
                                        Name::humanBazookaMan, Name::humanEngeneer, Name::humanTank});
         }},
        {Stages::stage6, "learnGameStage5Text", Category::humans,
         [](const LessonScene& s) {
             return LessonScene::Shown(s.buttons().humansButtons, {Name::humanEngeneer});
         }},
        {Stages::stage9, "learnGameStage6Text", Category::paint,
         [](const LessonScene& s) { return LessonScene::Shown(s.buttons().paintButtons); }},
        {Stages::stage10, "learnGameCameraText", Category::paint,
         [](const LessonScene& s) {
             std::vector<Rect> out;
             for (const char* name : {"RotateLeftButton", "RotateRightButton"}) {
                 out.push_back(s.game.scene().Find(name)->GetComponent<RectTransform>()->ScreenRect());
             }
             return out;
         }},
        {Stages::stage11, "learnGameSkillsText", Category::godSkills,
         [](const LessonScene& s) { return LessonScene::Shown(s.buttons().godSkillsButtons); }},
        {Stages::stage12, "learnGameSidesText", Category::humans,
         [](const LessonScene& s) {
             return LessonScene::Shown(s.buttons().humansButtons, {Name::changeFaction});
         }},
        {Stages::stage7, "learnGameControlText", Category::humans,
         [](const LessonScene& s) {
             std::vector<Rect> out;
             // These settings buttons are framed while the humans category is open, and their list
             // holds plain game objects, so Shown cannot be used for them.
             for (const GameObject* tool : s.buttons().settingsButtons) {
                 out.push_back(tool->GetComponent<RectTransform>()->ScreenRect());
             }
             return out;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        s.TapGround();
        ASSERT_EQ(lesson.shopStage, step.after);
        // Long enough for the step's text to be typed out; the fatal check below stops the run if
        // it was not, as the next tap would then be ignored.
        s.game.Seconds(2.1);
        ASSERT_TRUE(lesson.stageEnded);
        EXPECT_EQ(lesson.learningText->text, LocalizedTextManager::GetText(step.key));
        // In this table, settings stands for no open category at all.
        if (step.open == Category::settings) {
            EXPECT_EQ(b.currentCategoryButton, nullptr);
        } else {
            ASSERT_NE(b.currentCategoryButton, nullptr);
            EXPECT_EQ(b.currentCategoryButton->categoryName, step.open);
        }
        ExpectFrames(s, step.targets(s), step.key);
    }
    // The last text frames nothing.
    s.TapGround();
    EXPECT_EQ(lesson.shopStage, Stages::stage8);
    s.game.Seconds(1.1);
    EXPECT_FALSE(s.BoxShown());
    // Reaching the farewell is not enough to finish: the flag is still unset here and is set by
    // the tap that closes it.
    EXPECT_FALSE(s.config().gameConfigData.learningGameDone);

    s.TapGround();
    EXPECT_FALSE(lesson.allLearningObjects->activeSelf());
    EXPECT_FALSE(lesson.learningStarted);
    // Read back from the data folder through a separate configuration object, so this proves that
    // the flag reached the file and not just the running game.
    EXPECT_TRUE(testing::ReadConfig(s.game.dataDir()).learningGameDone);
    ASSERT_NE(b.currentCategoryButton, nullptr);
    EXPECT_EQ(b.currentCategoryButton->categoryName, Category::humans);
    // Taps from now on are the player's: the humans' first tool is pressed, the lesson stays over.
    const std::vector<Rect> tools = LessonScene::Shown(b.humansButtons, {Name::humanAutoGunMan});
    ASSERT_FALSE(tools.empty());
    // Tapping the tool's own centre shows that the closed overlay no longer takes taps meant for
    // the buttons.
    s.game.runner().Tap(s.game.runner().frame(), tools[0].center());
    s.game.Frames(2);
    ASSERT_NE(b.currentUIButton, nullptr);
    EXPECT_EQ(b.currentUIButton->uIButtonName, Name::humanAutoGunMan);
    EXPECT_FALSE(lesson.allLearningObjects->activeSelf());

    // And the next game starts without it.
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kGame));
    // Well past the start delay, so an overlay that was merely waiting would have appeared by now.
    s.game.Seconds(2.5);
    EXPECT_FALSE(s.lesson().learningStarted);
    EXPECT_FALSE(s.lesson().allLearningObjects->activeSelf());
}

TEST(LearningController, TheBoxStaysOnItsButtonsWhenTheWindowChangesSize) {
    LessonScene s;
    s.ToFirstStageTyped();
    s.TapGround();
    s.game.Seconds(2.1);
    s.TapGround();  // the humans category
    // One window narrower than it is high and one very wide, so both the scale and the place of
    // the button change under a box that is already showing.
    for (const auto& [w, h] : {std::pair{640, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen::Set(w, h, 96.0f);
        // The layout and the box need frames to follow the new size before their rectangles are
        // read.
        s.game.Frames(2);
        const Rect humans =
            s.CategoryButton(Category::humans)->gameObject().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(humans, s.Box()));
        // Containing the button is not enough, since a huge box would too. For a button 100 wide
        // the box must stay under 150.
        EXPECT_LT(s.Box().width, humans.width * 1.5f);
    }
    // The screen size is static state that outlives the scene, so it is set to 1280 by 720 again
    // for the tests that come after.
    Screen::Set(1280, 720, 96.0f);
}

TEST(LearningController, PauseIsRefusedForTheWholeLessonAndWorksAfterIt) {
    LessonScene s;
    s.game.Frames(1);
    GameConfig& config = s.config();
    // PauseOnOff toggles, so this is a real attempt: while pausing is refused it returns false,
    // and once it is allowed the game is left paused.
    const auto tryPause = [&] {
        config.PauseOnOff();
        return config.pause;
    };
    EXPECT_FALSE(tryPause()) << "waiting to start";
    ASSERT_NE(config.pauseButton, nullptr);
    EXPECT_FALSE(config.pauseButton->interactable) << "the button shows that it refuses";
    s.game.Seconds(1.2);
    EXPECT_FALSE(tryPause()) << "typing";
    // The direct call is refused as well as the toggle, so the lesson guards both ways into a
    // pause.
    config.SetPause();
    EXPECT_FALSE(config.pause);
    // Every stage between the first and the farewell.
    for (int stage = 0; stage < int(LearningController::Stages().size()) - 2; ++stage) {
        // Each wait lets the current text finish, so that the tap counts; the attempt to pause
        // then falls while the next text is being typed.
        s.game.Seconds(2.1);
        s.TapGround();
        EXPECT_FALSE(tryPause()) << "stage " << stage;
    }
    s.game.Seconds(2.1);
    // This tap ends the lesson, which the fatal check confirms before the pause is expected to
    // work again.
    s.TapGround();
    ASSERT_FALSE(s.lesson().learningStarted);
    EXPECT_TRUE(config.pauseButton->interactable);
    EXPECT_TRUE(tryPause());
}

TEST(LearningController, WithTheFlagSetOrTheGuidesOffTheOverlayNeverShows) {
    struct Case {
        bool guides;
        bool learningGameDone;
    };
    // Each case has one reason to stay away: a finished lesson with the guides on, or guides off
    // with the lesson not yet done.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.guides ? "flag set" : "guides off");
        LessonScene s(c.guides);
        // Written before the first frame runs, because the scene reads its configuration then; a
        // later write would come too late to be seen.
        testing::WriteFlags(s.game.dataDir(), false, c.learningGameDone);
        s.game.Seconds(3.0);
        EXPECT_FALSE(s.lesson().learningStarted);
        EXPECT_FALSE(s.lesson().allLearningObjects->activeSelf());
        s.TapGround();
        EXPECT_FALSE(s.lesson().allLearningObjects->activeSelf());
        // With no lesson running, the first toggle must pause the game, so a lesson that was
        // skipped leaves no hold on the pause.
        EXPECT_TRUE([&] {
            s.config().PauseOnOff();
            return s.config().pause;
        }());
    }
}

TEST(LearningController, ARussianGuideIsTypedWholeLetterByWholeLetter) {
    HeadlessGame::Options russian;
    russian.language = SystemLanguage::Russian;
    LessonScene s(true, russian);
    // Just after the overlay appears, so the frames checked below fall while letters are still
    // arriving.
    s.game.Seconds(1.05);
    const std::string whole = LocalizedTextManager::GetText("learnStage0Text");
    // Makes sure the text really is Russian. In an English fallback each letter is one byte, and
    // the check for split letters could not fail.
    ASSERT_NE(whole.find("Добро"), std::string::npos);
    for (int frame = 0; frame < 50; ++frame) {
        s.game.Frames(1);
        const std::string& typed = s.lesson().learningText->text;
        // At each frame the typed text must be a prefix of the whole, byte for byte.
        ASSERT_EQ(whole.compare(0, typed.size(), typed), 0);
        // NextCodePoint moves i on, so the loop has no step of its own. Cyrillic letters take two
        // bytes in UTF-8, D0 94 for the first one here, and a text cut after D0 would decode to
        // U+FFFD.
        for (std::size_t i = 0; i < typed.size();) {
            ASSERT_NE(NextCodePoint(typed, i), char32_t(0xFFFD)) << "frame " << frame << ": " << typed;
        }
    }
}

}  // namespace
}  // namespace regolith
