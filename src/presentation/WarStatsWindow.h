#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/FactionName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace regolith {

class BattleTimeline;
class Image;
class ListScroller;
class RectTransform;
class Text;
class UiWindow;
class World;

// The war statistics window: the units alive of each side over game time as lines in the sides'
// colours, over the last ten minutes and over the whole game, and per side bars of its kills,
// losses, flags and buildings, and under them a table of every side's unit kinds (shots, hits,
// kills, damage, losses) that scrolls when it is longer than the room left. Redrawn twice a second
// of real time while it is open.
class WarStatsWindow : public Component {
public:
    static constexpr int kGraphWidth = 340;
    static constexpr int kGraphHeight = 120;
    static constexpr int kMaxSides = 6;
    static constexpr double kRecentSeconds = 600.0;
    static constexpr float kRedrawSeconds = 0.5f;
    static constexpr float kWindowHeight = 528.0f;
    // The side rows hang from kSideRowsTop; the kind table takes the room under the rows in use.
    static constexpr float kSideRowsTop = -276.0f;
    static constexpr float kRowStep = 26.0f;
    static constexpr float kKindHeadHeight = 26.0f;
    static constexpr float kKindRowStep = 24.0f;
    static constexpr int kMaxKindRows = 36;
    static constexpr int kKindColumns = 5;

    // One side's line of bars: kills, losses, flags, buildings.
    struct SideRow {
        GameObject* row = nullptr;
        Image* swatch = nullptr;
        Text* name = nullptr;
        std::array<Image*, 4> bars{};
        std::array<Text*, 4> values{};
    };

    // One kind's line of the table: shots, hits, kills, damage, losses.
    struct KindLine {
        GameObject* row = nullptr;
        Image* swatch = nullptr;
        Text* name = nullptr;
        std::array<Text*, kKindColumns> values{};
    };

    World* world = nullptr;
    UiWindow* window = nullptr;
    Image* recentGraph = nullptr;
    Image* wholeGraph = nullptr;
    std::array<SideRow, kMaxSides> rows;
    RectTransform* kindHead = nullptr;
    RectTransform* kindViewport = nullptr;
    ListScroller* kindScroller = nullptr;
    std::array<KindLine, kMaxKindRows> kindLines;

    WarStatsWindow();
    void Awake() override;
    void Update() override;

    // Draws the graphs and fills the bars from the timeline and the counts of now.
    void Redraw();
    // The sides shown: those of the timeline that fight (not the flags nobody owns), at most six.
    std::vector<FactionName> ShownSides() const;
    // The graph pictures, for the window's images.
    const Sprite& recentSprite() const { return recentSprite_; }
    const Sprite& wholeSprite() const { return wholeSprite_; }
    const Texture2D& recentTexture() const { return *recentTexture_; }

private:
    void DrawGraph(Texture2D& texture, double from, double to, const std::vector<FactionName>& sides) const;
    Color SideColor(FactionName side) const;
    void FillRows(const std::vector<FactionName>& sides);
    void FillKinds(const std::vector<FactionName>& sides);

    std::unique_ptr<Texture2D> recentTexture_;
    std::unique_ptr<Texture2D> wholeTexture_;
    Sprite recentSprite_;
    Sprite wholeSprite_;
    float redrawTimer_ = 0.0f;
};

}  // namespace regolith
