/*
 * Draws the state of the battle as two graphs of living units, a row of bars for each side and a
 * table of unit kinds. While the window is open, Update calls Redraw at intervals; Redraw picks
 * the sides once and hands the same list to each drawing step, so graphs, rows and table agree in
 * order and colour. The drawing steps use the world and its timeline without testing them, so they
 * must be reached through Redraw, which has checked both. BattleStats may be absent: losses then
 * read zero and the table is empty.
 */
#include "presentation/WarStatsWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "presentation/BattleStats.h"
#include "presentation/BattleTimeline.h"
#include "presentation/ListScroller.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UiWindow.h"
#include "units/BasicUnit.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

const Color32 kBackground = Color32::FromColor(Color(0.07f, 0.08f, 0.12f, 1.0f));
const Color32 kGrid = Color32::FromColor(Color(0.22f, 0.24f, 0.3f, 1.0f));

// A line two pixels thick between two points of the picture.
void DrawLine(Texture2D& texture, float x0, float y0, float x1, float y1, Color32 color) {
    // Stepping along the longer axis keeps neighbouring samples within about a pixel, so the line
    // has no gaps: from (0, 0) to (10, 4) there are 10 steps, each raising y by 0.4. The minimum
    // of 1 avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const int x = int(std::lround(x0 + (x1 - x0) * t));
        const int y = int(std::lround(y0 + (y1 - y0) * t));
        for (int dy = 0; dy < 2; ++dy) {
            // Each pixel is tested on its own, so a line at the edge loses only the part outside.
            // The thickness goes along y, so a vertical line stays one pixel wide.
            if (x >= 0 && x < texture.width() && y + dy >= 0 && y + dy < texture.height()) {
                texture.SetPixel32(x, y + dy, color);
            }
        }
    }
}

// The localisation key of the side's race.
const char* RaceKey(FactionName side) {
    // The race is read from the start of the side's text name, so renaming a side there can change
    // its label. Names matching no prefix count as wild.
    const std::string_view name = FactionNameToText(side);
    if (name.starts_with("humans")) {
        return "humans";
    }
    if (name.starts_with("alien")) {
        return "aliens";
    }
    if (name.starts_with("mutants")) {
        return "zombies";
    }
    return "warStatsWild";
}

using UnitName = BasicUnit::UnitName;

// The kinds that take the field, under the names their tools show.
struct KindKey {
    UnitName kind;
    const char* key;
};
constexpr KindKey kKindKeys[] = {
    {UnitName::humanPistol, "humanAutoGunMan"},
    {UnitName::humanShootgun, "humanShootGunMan"},
    {UnitName::humanSniper, "humanSniperMan"},
    {UnitName::humanBazzoka, "humanBazookaMan"},
    {UnitName::humanTank, "humanTank"},
    {UnitName::humanEngineer, "humanEngeneer"},
    {UnitName::alienRifle, "alienRifle"},
    {UnitName::alienBlaster, "alienBlaster"},
    {UnitName::alienRailgun, "alienRailGun"},
    {UnitName::alienBazzoka, "alienBazooka"},
    {UnitName::alienHoverTank, "alienTank"},
    {UnitName::alienEngeneer, "alienEngineer"},
    {UnitName::zombieMiniScorpion, "zombieMiniScorpion"},
    {UnitName::zombieMounth, "zombieMouth"},
    {UnitName::zombieBomb, "zombieBomb"},
    {UnitName::zombieGigant, "zombieGigant"},
    {UnitName::mutantTank, "mutantTank"},
    {UnitName::zombieEngeneer, "zombieEngineer"},
    {UnitName::neutralBull, "warStatsBull"},
};

// The localisation key of a side's kind; a kind without a tool goes by its side's race.
const char* KindKeyOf(FactionName side, std::int32_t kind) {
    const char* race = RaceKey(side);
    // Turrets are told apart before the table is searched, because their key depends on the side's
    // race as well as on the kind.
    if (kind == BattleStats::kGunTurretKind) {
        const std::string_view r(race);
        return r == "humans" ? "humanGunTurret" : r == "aliens" ? "alienGunTurret" : "zombieGunTurret";
    }
    for (const KindKey& k : kKindKeys) {
        if (std::int32_t(k.kind) == kind) {
            return k.key;
        }
    }
    return race;
}

}  // namespace

WarStatsWindow::WarStatsWindow()
    : recentTexture_(std::make_unique<Texture2D>(kGraphWidth, kGraphHeight)),
      wholeTexture_(std::make_unique<Texture2D>(kGraphWidth, kGraphHeight)) {
    // Both pictures begin as plain background, since the first graph is drawn only once the window
    // is open.
    for (Texture2D* t : {recentTexture_.get(), wholeTexture_.get()}) {
        t->wrapMode = TextureWrapMode::Clamp;
        t->filterMode = FilterMode::Point;
        t->Fill(kBackground);
        t->Apply();
    }
    recentTexture_->name = "warStatsRecent";
    wholeTexture_->name = "warStatsWhole";
    const Rect whole{0.0f, 0.0f, float(kGraphWidth), float(kGraphHeight)};
    // Redraws paint into these same two textures, so the sprites are made just once.
    recentSprite_ = Sprite::Create(*recentTexture_, whole);
    wholeSprite_ = Sprite::Create(*wholeTexture_, whole);
}

void WarStatsWindow::Awake() {
    world = World::instance;
}

void WarStatsWindow::Update() {
    if (window == nullptr || !window->ifShowed) {
        // Holding the timer at zero while the window is closed makes the first frame after opening
        // redraw at once.
        redrawTimer_ = 0.0f;
        return;
    }
    // Unscaled time keeps the figures refreshing at the same pace at any game speed.
    redrawTimer_ -= Time::unscaledDeltaTime();
    if (redrawTimer_ <= 0.0f) {
        redrawTimer_ = kRedrawSeconds;
        Redraw();
    }
}

std::vector<FactionName> WarStatsWindow::ShownSides() const {
    std::vector<FactionName> sides;
    if (world == nullptr || world->battleTimeline == nullptr) {
        return sides;
    }
    for (const FactionName side : world->battleTimeline->Sides()) {
        // The timeline's order is kept, and sides beyond kMaxSides are dropped from the graphs,
        // rows and table alike.
        if (side != FactionName::neutralFlag && side != FactionName::skill && int(sides.size()) < kMaxSides) {
            sides.push_back(side);
        }
    }
    return sides;
}

Color WarStatsWindow::SideColor(FactionName side) const {
    const Faction* faction = world != nullptr && world->unitController != nullptr
                                 ? world->unitController->GetFaction(side)
                                 : nullptr;
    // The neutral side takes this fixed colour even when it has a faction of its own.
    if (faction == nullptr || side == FactionName::neutralUnitOrBuilding) {
        return Color(0.75f, 0.72f, 0.62f, 1.0f);
    }
    Color c = faction->factionColor;
    // Full alpha keeps lines, swatches and bars opaque whatever the faction's own alpha is.
    c.a = 1.0f;
    return c;
}

void WarStatsWindow::Redraw() {
    const BattleTimeline* timeline = world != nullptr ? world->battleTimeline : nullptr;
    if (timeline == nullptr) {
        return;
    }
    const std::vector<FactionName> sides = ShownSides();
    const double now =
        timeline->rows().empty() ? 0.0 : timeline->rows().back().time + double(BattleTimeline::kInterval);
    // The end lies one interval after the last row, where the current counts are drawn. With no
    // rows yet it is still one interval, so the graph has a width.
    const double end = std::max(now, double(BattleTimeline::kInterval));
    // Until the battle is longer than kRecentSeconds, the start is held at zero and both graphs
    // cover the same span.
    DrawGraph(*recentTexture_, std::max(0.0, end - kRecentSeconds), end, sides);
    DrawGraph(*wholeTexture_, 0.0, end, sides);
    FillRows(sides);
    FillKinds(sides);
}

void WarStatsWindow::DrawGraph(Texture2D& texture, double from, double to,
                               const std::vector<FactionName>& sides) const {
    texture.Fill(kBackground);
    const int w = texture.width(), h = texture.height();
    for (int i = 1; i < 4; ++i) {
        const int y = h * i / 4;
        for (int x = 0; x < w; ++x) {
            texture.SetPixel32(x, y, kGrid);
        }
    }
    const BattleTimeline& timeline = *world->battleTimeline;
    // The rows of the span, then the counts of this moment, so the lines move between two rows.
    std::int32_t most = 1;
    // Only rows inside the span set the scale, so an old peak doesn't flatten the recent graph.
    // The scale must cover every count drawn below, or a line would leave the picture; starting at
    // 1 avoids dividing by zero when nobody is alive.
    for (const BattleTimeline::Row& row : timeline.rows()) {
        if (row.time >= from) {
            for (const FactionName side : sides) {
                most = std::max(most, row.sides[std::size_t(side)].alive);
            }
        }
    }
    for (const FactionName side : sides) {
        most = std::max(most, timeline.Now(side).alive);
    }
    const double span = std::max(to - from, 1.0);
    const auto px = [&](double t) { return float((t - from) / span * double(w - 1)); };
    // Zero lands on y = 1 and the largest count on h - 2, leaving the top pixel row for the line's
    // second pixel. With h = 100 and a peak of 20, a count of 10 gives 10 / 20 * 97 + 1 = 49.5.
    const auto py = [&](std::int32_t alive) { return float(alive) / float(most) * float(h - 3) + 1.0f; };
    for (const FactionName side : sides) {
        const Color32 color = Color32::FromColor(SideColor(side));
        bool started = false;
        float lastX = 0.0f, lastY = 0.0f;
        // The first point is only remembered, and each later one is joined to the point before it.
        // A side with a single point in the span therefore draws no line.
        const auto point = [&](double t, std::int32_t alive) {
            const float x = px(t), y = py(alive);
            if (started) {
                DrawLine(texture, lastX, lastY, x, y, color);
            }
            started = true;
            lastX = x;
            lastY = y;
        };
        for (const BattleTimeline::Row& row : timeline.rows()) {
            if (row.time >= from) {
                point(row.time, row.sides[std::size_t(side)].alive);
            }
        }
        // The live count closes the line at the right edge, ahead of the next recorded row.
        point(to, timeline.Now(side).alive);
    }
    texture.Apply();
}

void WarStatsWindow::FillRows(const std::vector<FactionName>& sides) {
    const BattleTimeline& timeline = *world->battleTimeline;
    struct Values {
        std::array<std::int64_t, 4> v{};
    };
    std::vector<Values> values;
    // Each column has its own maximum, starting at 1 so that a column of zeros gives empty bars
    // and not a division by zero.
    std::array<std::int64_t, 4> most{1, 1, 1, 1};
    for (const FactionName side : sides) {
        const BattleTimeline::Counts now = timeline.Now(side);
        const std::int64_t losses =
            world->battleStats != nullptr ? world->battleStats->Of(side).unitsDied : 0;
        Values& v = values.emplace_back();
        // This order fixes which column each figure fills, so the bars and values of a SideRow
        // must be laid out the same way.
        v.v = {now.kills, losses, now.flags, now.buildings};
        for (std::size_t k = 0; k < 4; ++k) {
            most[k] = std::max(most[k], v.v[k]);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SideRow& row = rows[i];
        const bool used = i < sides.size();
        if (row.row != nullptr && row.row->activeSelf() != used) {
            row.row->SetActive(used);
        }
        if (!used) {
            continue;
        }
        const Color color = SideColor(sides[i]);
        if (row.swatch != nullptr) {
            row.swatch->color = color;
        }
        if (row.name != nullptr) {
            row.name->text = LocalizedTextManager::GetText(RaceKey(sides[i]));
        }
        for (std::size_t k = 0; k < 4; ++k) {
            if (row.bars[k] != nullptr) {
                row.bars[k]->color = color;
                // A bar is measured against the best side in its column: with 30 and 10 kills the
                // bars fill to 1 and to one third.
                row.bars[k]->SetFillAmount(float(values[i].v[k]) / float(most[k]));
            }
            if (row.values[k] != nullptr) {
                row.values[k]->text = std::to_string(values[i].v[k]);
            }
        }
    }
}

void WarStatsWindow::FillKinds(const std::vector<FactionName>& sides) {
    // This count runs on across the sides, so their kinds fill the lines one after another without
    // gaps.
    std::size_t used = 0;
    for (const FactionName side : sides) {
        if (world->battleStats == nullptr) {
            break;
        }
        const Color color = SideColor(side);
        for (const BattleStats::KindRow& k : world->battleStats->KindsOf(side)) {
            // When the lines run out, the remaining kinds are left out; later sides stop here too,
            // so the index never passes the end.
            if (used == kindLines.size()) {
                break;
            }
            KindLine& line = kindLines[used++];
            if (line.row != nullptr && !line.row->activeSelf()) {
                line.row->SetActive(true);
            }
            if (line.swatch != nullptr) {
                line.swatch->color = color;
            }
            if (line.name != nullptr) {
                line.name->text = LocalizedTextManager::GetText(KindKeyOf(side, k.kind));
            }
            // Damage is rounded to a whole number for display, and the order here must match the
            // table's columns.
            const std::array<std::int64_t, kKindColumns> figures{k.shots, k.hits, k.kills,
                                                                 std::llround(k.damage), k.losses};
            for (std::size_t c = 0; c < figures.size(); ++c) {
                if (line.values[c] != nullptr) {
                    line.values[c]->text = std::to_string(figures[c]);
                }
            }
        }
    }
    // Lines filled by an earlier, longer table are hidden, or their old figures would stay on
    // show.
    for (std::size_t i = used; i < kindLines.size(); ++i) {
        if (kindLines[i].row != nullptr && kindLines[i].row->activeSelf()) {
            kindLines[i].row->SetActive(false);
        }
    }
    // The table starts under the side rows in use and reaches down to the window's foot.
    const float top = kSideRowsTop - kRowStep * float(sides.size()) + kRowStep * 0.5f - 8.0f;
    // Heights fall below zero going down, so the foot is negative, with 16 units kept free under
    // the table. For three sides, top is kSideRowsTop less two and a half row steps and 8 more.
    const float bottom = -kWindowHeight + 16.0f;
    if (kindHead != nullptr) {
        kindHead->anchoredPosition.y = top - kKindHeadHeight * 0.5f;
    }
    if (kindViewport != nullptr) {
        kindViewport->anchoredPosition.y = top - kKindHeadHeight;
        // At least one row stays visible, even when the side rows leave less room than that.
        kindViewport->sizeDelta.y = std::max(kKindRowStep, top - kKindHeadHeight - bottom);
    }
    if (kindScroller != nullptr) {
        // The scroll range follows the lines in use, so hidden ones add no empty space at the end.
        kindScroller->SetContentHeight(kKindRowStep * float(used));
    }
}

}  // namespace regolith
