/*
 * Plays the dashboard scene headless to check the story window: its page order, the wait before
 * the next button shows, the shake on a page turn, and the ways the story ends. StoryScene boots
 * the game and taps real screen positions, so input passes through the scene's own buttons. The
 * tests then read the live controller and window, and the configuration in the data folder to see
 * what was stored. The last test needs no game: it inspects the pixels of the four story pictures
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/StoryPictures.h"
#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Texture2D.h"
#include "platform/Transform.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"
#include "progression/GuidesTestSupport.h"
#include "progression/StoryController.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using testing::FirstRunGuides;
using Stage = StoryController::StoryStage;

// Construction builds the dashboard but runs no frame, so a test can still write flags into the
// data folder before Start(). The accessors look the objects up in the active scene on each call
// and so keep working after another scene is loaded.
struct StoryScene {
    explicit StoryScene(bool guides = true) : guides_(guides), game(HeadlessGame::kDashboard) {}

    void Start() { game.Frames(1); }
    StoryController& story() const { return *game.world().storyController; }
    UiWindow& window() const { return *game.world().dashboardWindowsController->storyWindow; }
    GameObject& Find(const char* name) const {
        GameObject* o = game.scene().Find(name);
        if (o == nullptr) {
            throw std::runtime_error(std::string("no object ") + name);
        }
        return *o;
    }
    // Taps where the named object is on the screen, whether or not it shows.
    void Tap(const char* name) { Tap(Find(name)); }
    // Two frames run after the tap so that its effects are in place before the caller checks them.
    // The screen rectangle is read at the moment of the tap, so a window that is still sliding is
    // hit where it is now.
    void Tap(GameObject& object) {
        const Rect r = object.GetComponent<RectTransform>()->ScreenRect();
        game.runner().Tap(game.runner().frame(), r.center());
        game.Frames(2);
    }

    // Declared before the game so that it is constructed first and destroyed last: the guides
    // setting is in force for the whole life of the scene.
    FirstRunGuides guides_;
    HeadlessGame game;
};

TEST(StoryController, AFirstStartOpensOnPageOneAndEachPageWaitsFiveSecondsBeforeItTurns) {
    StoryScene s;
    s.Start();
    StoryController& story = s.story();
    EXPECT_TRUE(s.window().ifShowed);
    EXPECT_TRUE(story.storyStarted);
    // The stage names the page that the next tap will bring, not the one on screen: page one shows
    // while the stage is already two.
    EXPECT_EQ(story.storyStage, Stage::two);
    EXPECT_EQ(story.storyText->text, LocalizedTextManager::GetText("story1"));
    EXPECT_EQ(story.storyImage->sprite, story.storySprite1);
    EXPECT_FALSE(story.nextButton->activeSelf());

    // Just under five seconds: still hidden, and a tap where it would be turns nothing.
    s.game.Seconds(4.8);
    EXPECT_FALSE(story.nextButton->activeSelf());
    s.Tap(*s.story().nextButton);
    EXPECT_EQ(story.storyStage, Stage::two);
    // One start frame, 4.8 s, two tap frames and 0.3 s add up to about 5.15 s, just past the
    // five-second wait.
    s.game.Seconds(0.3);
    ASSERT_TRUE(story.nextButton->activeSelf());

    // The resting position has to be taken before the tap, because the tap starts the shake that
    // moves the window.
    const Vector3 rest = s.window().transform().localPosition();
    s.Tap(*s.story().nextButton);
    EXPECT_EQ(story.storyStage, Stage::three);
    EXPECT_EQ(story.storyText->text, LocalizedTextManager::GetText("story2"));
    EXPECT_EQ(story.storyImage->sprite, story.storySprite2);
    EXPECT_FALSE(story.nextButton->activeSelf()) << "hidden again for the new page";
    // The window shakes for a second and comes to rest where it was.
    s.game.Seconds(0.2);
    const Vector3 shaken = s.window().transform().localPosition();
    EXPECT_GT(std::fabs(shaken.x - rest.x) + std::fabs(shaken.y - rest.y), 0.1f);
    // Only the sideways offset is held to the strength limit; the small addition absorbs float
    // rounding.
    EXPECT_LE(std::fabs(shaken.x - rest.x), StoryController::kShakeStrength + 1e-3f);
    // About 1.2 s have now passed since the tap, so the one-second shake is over and the position
    // must match exactly.
    s.game.Seconds(1.0);
    EXPECT_EQ(s.window().transform().localPosition(), rest);
}

TEST(StoryController, TheLastPageClosesTheStoryForGoodAndTheNextStartShowsNone) {
    StoryScene s;
    s.Start();
    StoryController& story = s.story();
    // Page one is already showing, so three taps bring pictures two to four, and a fourth tap is
    // needed to close the story.
    const Sprite* pictures[] = {story.storySprite2, story.storySprite3, story.storySprite4};
    for (const Sprite* picture : pictures) {
        s.game.Seconds(5.1);
        s.Tap(*s.story().nextButton);
        EXPECT_EQ(story.storyImage->sprite, picture);
    }
    EXPECT_EQ(story.storyText->text, LocalizedTextManager::GetText("story4"));
    // Showing the last page is not enough to finish the story; the flag turns true only with the
    // tap that leaves that page.
    EXPECT_FALSE(s.game.gameConfig().gameConfigData.storyDone);
    s.game.Seconds(5.1);
    s.Tap(*s.story().nextButton);
    EXPECT_FALSE(s.window().ifShowed);
    EXPECT_FALSE(story.storyStarted);
    EXPECT_EQ(story.storyStage, Stage::one);
    EXPECT_TRUE(testing::ReadConfig(s.game.dataDir()).storyDone);

    // The reload stands in for a later start of the game with the same data folder. The local
    // story reference belongs to the scene before the reload, so the checks below fetch the
    // controller again.
    ASSERT_TRUE(s.game.scenes().LoadScene(HeadlessGame::kDashboard));
    s.game.Seconds(1.0);
    EXPECT_FALSE(s.window().ifShowed);
    EXPECT_FALSE(s.story().storyStarted);
}

TEST(StoryController, ClosingTheWindowEarlySkipsTheStoryForGood) {
    StoryScene s;
    s.Start();
    s.game.Seconds(5.1);
    s.Tap(*s.story().nextButton);
    s.game.Seconds(0.3);  // in the middle of the shake
    s.Tap("StoryWindowCloseButton");
    s.game.Seconds(1.0);
    EXPECT_FALSE(s.window().ifShowed);
    EXPECT_FALSE(s.story().storyStarted);
    EXPECT_TRUE(testing::ReadConfig(s.game.dataDir()).storyDone);
    // The slide took it all the way out, the shake left no sideways offset behind.
    EXPECT_EQ(s.window().transform().localPosition().y, SlideOf(s.window().windowSide).hidden);
    // The menu's button reads it again from the first page.
    s.Tap("MenuStoryButton");
    EXPECT_TRUE(s.window().ifShowed);
    EXPECT_EQ(s.story().storyStage, Stage::two);
    EXPECT_EQ(s.story().storyImage->sprite, s.story().storySprite1);
}

TEST(StoryController, WithTheFlagSetOrTheGuidesOffTheWindowNeverOpens) {
    struct Case {
        bool guides;
        bool storyDone;
    };
    // Either condition alone must keep the window shut: the first case has guides on but the story
    // already done, the second has the story not done but guides off.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.guides ? "flag set" : "guides off");
        StoryScene s(c.guides);
        // Written before Start() so that the flags are on disk when the first frame runs.
        testing::WriteFlags(s.game.dataDir(), c.storyDone, false);
        s.Start();
        // Longer than the five-second page wait, so a window that opened late would be noticed
        // too.
        s.game.Seconds(6.0);
        EXPECT_FALSE(s.window().ifShowed);
        EXPECT_FALSE(s.story().storyStarted);
        EXPECT_TRUE(s.Find("MenuNewGameButton").activeSelf());
        // Staying shut must not alter the stored flag: with the guides off it remains false, so
        // the story is not counted as seen.
        EXPECT_EQ(testing::ReadConfig(s.game.dataDir()).storyDone, c.storyDone);
    }
}

TEST(StoryPictures, EveryPageIsAFullPictureOfManyColours) {
    Scene scene;
    StoryPictures& pictures = scene.CreateGameObject("pictures").AddComponent<StoryPictures>();
    for (const Sprite* s : {&pictures.moon, &pictures.arrival, &pictures.war, &pictures.godHand}) {
        SCOPED_TRACE(s->name);
        ASSERT_NE(s->texture, nullptr);
        const Texture2D& t = *s->texture;
        EXPECT_EQ(t.width(), StoryPictures::kWidth);
        EXPECT_EQ(t.height(), StoryPictures::kHeight);
        // Opaque everywhere, and far from a flat fill: many distinct colours, bright and dark parts.
        int opaque = 0;
        // Brightness is the sum of three channels scaled to 0..1, so it runs from 0 for black to 3
        // for white. Each extreme starts at the opposite end so that the first pixel replaces it.
        float darkest = 3.0f, brightest = 0.0f;
        std::vector<std::uint32_t> seen;
        for (const Color32 p : t.GetPixels32()) {
            opaque += p.a == 255 ? 1 : 0;
            const float sum = (float(p.r) + float(p.g) + float(p.b)) / 255.0f;
            darkest = std::min(darkest, sum);
            brightest = std::max(brightest, sum);
            // Each channel keeps its top five bits, packed into a 15-bit key, so nearly equal
            // shades count as one colour. For example (200, 100, 50) becomes 25, 12 and 6, giving
            // 25600 + 384 + 6 = 25990.
            seen.push_back(std::uint32_t(p.r >> 3) << 10 | std::uint32_t(p.g >> 3) << 5 | (p.b >> 3));
        }
        std::sort(seen.begin(), seen.end());
        // std::unique drops only neighbouring duplicates, which is why the keys are sorted first.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(opaque, t.width() * t.height());
        EXPECT_GT(seen.size(), 400u);
        EXPECT_LT(darkest, 0.3f);
        EXPECT_GT(brightest, 2.4f);
    }
    // Four different pages, not one picture tinted four ways.
    const Sprite* all[] = {&pictures.moon, &pictures.arrival, &pictures.war, &pictures.godHand};
    for (int i = 0; i < 4; ++i) {
        // Starting at i + 1 compares each pair once, six pairs in all, and no picture with itself.
        for (int j = i + 1; j < 4; ++j) {
            const auto a = all[i]->texture->GetPixels32(), b = all[j]->texture->GetPixels32();
            std::size_t differ = 0;
            for (std::size_t k = 0; k < a.size(); ++k) {
                // A pixel differs when its red and green gaps together exceed 40: gaps of 20 and
                // 25 count, 20 and 20 do not. Blue is left out. Indexing b by the length of a
                // relies on the pages having equal size.
                differ +=
                    std::abs(int(a[k].r) - int(b[k].r)) + std::abs(int(a[k].g) - int(b[k].g)) > 40 ? 1 : 0;
            }
            EXPECT_GT(differ, a.size() / 4) << all[i]->name << " and " << all[j]->name;
        }
    }
}

}  // namespace
}  // namespace regolith
