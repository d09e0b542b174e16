/*
 * Builds the war statistics window and hands its parts to a WarStatsWindow component.
 * AddWarStatsWindow makes the frame, puts the component on it, then creates the graphs, column
 * heads and side rows and stores pointers to them in the component's fields. AddKindTable does the
 * same for the unit kinds, inside a clipped viewport with a scroller. No figures are filled in
 * here: the rows are made once, up to the component's fixed limits, and start inactive. Many
 * measures come from the component's own constants, so layout and component must change together.
 */
#include "content/WarStatsContent.h"

#include <string>

#include "content/InterfaceBuilder.h"
#include "content/WindowBuilder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/ListScroller.h"
#include "presentation/WarStatsWindow.h"
#include "presentation/WindowsController.h"

namespace regolith {

namespace {

constexpr Vector2 kTop = WindowBuilder::kTop;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kWindowSize{760.0f, WarStatsWindow::kWindowHeight};
constexpr Vector2 kGraphSize{float(WarStatsWindow::kGraphWidth), float(WarStatsWindow::kGraphHeight)};
constexpr float kTableWidth = 720.0f;
// The four bar columns: kills, losses, flags, buildings.
constexpr const char* kColumnKeys[4] = {"warStatsKills", "warStatsLosses", "warStatsFlags",
                                        "warStatsBuildings"};
// Centres measured from the middle of a row, 150 apart. The bar is centred 20 to the left of its
// column and the figure 50 to the right: for the column at 0 the bar covers -65 to 25 and the
// figure 28 to 72, which leaves 13 before the next bar starts at 85.
constexpr float kColumnX[4] = {-150.0f, 0.0f, 150.0f, 300.0f};
constexpr float kBarWidth = 90.0f;
constexpr float kRowsTop = WarStatsWindow::kSideRowsTop;
constexpr float kRowStep = WarStatsWindow::kRowStep;
// The kind table's columns after the kind's name: shots, hits, kills, damage, losses.
constexpr const char* kKindColumnKeys[WarStatsWindow::kKindColumns] = {
    "warStatsShots", "warStatsHits", "warStatsKills", "warStatsDamage", "warStatsLosses"};
// Centres 95 apart for cells 88 wide, so neighbours keep a gap of 7: the first cell covers -129 to
// -41 and the second starts at -34. The name cell, 190 wide around -240, ends at -145, clear of
// the first.
constexpr float kKindColumnX[WarStatsWindow::kKindColumns] = {-85.0f, 10.0f, 105.0f, 200.0f, 295.0f};
constexpr float kKindColumnWidth = 88.0f;
constexpr float kKindNameX = -240.0f;
constexpr float kKindNameWidth = 190.0f;

// The table of unit kinds: its head, and a clipped viewport whose rows scroll. The window places
// both under the side rows it shows.
void AddKindTable(InterfaceBuilder& ui, Transform& body, WarStatsWindow& stats) {
    const float rowHeight = WarStatsWindow::kKindRowStep;
    Image& head = ui.AddImage("WarStatsKindHead", kTop, {0.0f, 0.0f},
                              {kTableWidth, WarStatsWindow::kKindHeadHeight}, &body);
    // Alpha 0 leaves the image as an invisible holder; the column labels are its children, so
    // moving the head moves them all.
    head.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    head.raycastTarget = false;
    stats.kindHead = head.gameObject().GetComponent<RectTransform>();
    ui.AddLocalizedLabel("WarStatsKindColumnName", "warStatsKind", kCentre, {kKindNameX, 0.0f},
                         {kKindNameWidth, 26.0f}, &head.transform(), 16, FontStyle::Bold)
        .alignment = TextAnchor::MiddleLeft;
    for (int c = 0; c < WarStatsWindow::kKindColumns; ++c) {
        ui.AddLocalizedLabel(("WarStatsKindColumn" + std::to_string(c)).c_str(), kKindColumnKeys[c], kCentre,
                             {kKindColumnX[c], 0.0f}, {kKindColumnWidth, 26.0f}, &head.transform(), 16,
                             FontStyle::Bold);
    }

    Image& view = ui.AddImage("WarStatsKindView", kTop, {0.0f, 0.0f}, {kTableWidth, rowHeight}, &body);
    // Invisible too, but unlike the head, list, rows and swatches it does not give up
    // raycastTarget; they do, so they cannot take the pointer from the viewport behind them.
    view.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    RectTransform& viewport = *view.gameObject().GetComponent<RectTransform>();
    // With the pivot on the top edge, a new height stretches the viewport downwards and leaves its
    // top in place.
    viewport.pivot = kTop;
    view.gameObject().AddComponent<RectMask2D>();
    // Starts with no height. The rows hang from its top edge, so their places do not depend on the
    // height it is given later.
    Image& list = ui.AddImage("WarStatsKindList", kTop, {0.0f, 0.0f}, {kTableWidth, 0.0f}, &view.transform());
    list.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    list.raycastTarget = false;
    RectTransform& content = *list.gameObject().GetComponent<RectTransform>();
    content.pivot = kTop;
    auto& scroller = view.gameObject().AddComponent<ListScroller>();
    scroller.viewport = &viewport;
    scroller.content = &content;
    stats.kindViewport = &viewport;
    stats.kindScroller = &scroller;

    for (int i = 0; i < WarStatsWindow::kMaxKindRows; ++i) {
        const std::string base = "WarStatsKind" + std::to_string(i);
        WarStatsWindow::KindLine& line = stats.kindLines[std::size_t(i)];
        // The half step puts the row's centre in the middle of its slot: row 0 sits at -0.5 row
        // heights, row 1 at -1.5. The row is 2 units lower than its slot, which leaves a thin gap
        // between stripes.
        Image& row = ui.AddImage(base.c_str(), kTop, {0.0f, -rowHeight * (float(i) + 0.5f)},
                                 {kTableWidth, rowHeight - 2.0f}, &list.transform());
        row.color = Color(1.0f, 1.0f, 1.0f, i % 2 == 0 ? 0.06f : 0.0f);
        row.raycastTarget = false;
        line.row = &row.gameObject();
        line.swatch = &ui.AddImage((base + "Swatch").c_str(), kCentre, {-345.0f, 0.0f}, {12.0f, 12.0f},
                                   &row.transform());
        line.swatch->raycastTarget = false;
        line.name = &ui.AddLabel((base + "Name").c_str(), kCentre, {kKindNameX, 0.0f},
                                 {kKindNameWidth, rowHeight}, &row.transform(), 16);
        line.name->alignment = TextAnchor::MiddleLeft;
        for (int c = 0; c < WarStatsWindow::kKindColumns; ++c) {
            line.values[std::size_t(c)] =
                &ui.AddLabel((base + "Value" + std::to_string(c)).c_str(), kCentre, {kKindColumnX[c], 0.0f},
                             {kKindColumnWidth, rowHeight}, &row.transform(), 16);
        }
        row.gameObject().SetActive(false);
    }
}

}  // namespace

// The controller is captured by reference in the close callback and the world is kept as a
// pointer, so both must outlive the window. The component has to be added before the graphs and
// rows, because they are written straight into its fields.
void AddWarStatsWindow(WindowBuilder& windows, World& world, WindowsController& controller) {
    InterfaceBuilder& ui = windows.ui();
    UiWindow& window = windows.AddWindow("WarStatsWindow", "warStatsTitle", WindowSide::toToMinus60Window,
                                         kWindowSize, [&controller] { controller.HideWarStatsWindow(); });
    controller.warStatsWindow = &window;
    Transform& body = window.transform();
    auto& stats = window.gameObject().AddComponent<WarStatsWindow>();
    stats.window = &window;
    stats.world = &world;

    struct Graph {
        const char* name;
        const char* key;
        float x;
        const Sprite* sprite;
        // Address of the component's field that receives the finished image, which lets one loop
        // fill both graphs.
        Image** image;
    };
    // The images keep the addresses of sprites that belong to the component, so those sprites must
    // stay where they are as long as the images show them.
    const Graph graphs[] = {
        {"WarStatsRecent", "warStatsRecent", -180.0f, &stats.recentSprite(), &stats.recentGraph},
        {"WarStatsWhole", "warStatsWhole", 180.0f, &stats.wholeSprite(), &stats.wholeGraph}};
    for (const Graph& g : graphs) {
        const std::string base(g.name);
        ui.AddLocalizedLabel((base + "Title").c_str(), g.key, kTop, {g.x, -80.0f}, {kGraphSize.x, 30.0f},
                             &body, 20);
        Image& image = ui.AddImage((base + "Graph").c_str(), kTop, {g.x, -160.0f}, kGraphSize, &body);
        image.sprite = g.sprite;
        image.raycastTarget = false;
        *g.image = &image;
    }

    for (int k = 0; k < 4; ++k) {
        // Heights grow upwards, so adding 30 to the first row's position puts the heads above it.
        ui.AddLocalizedLabel(("WarStatsColumn" + std::to_string(k)).c_str(), kColumnKeys[k], kTop,
                             {kColumnX[k], kRowsTop + 30.0f}, {140.0f, 30.0f}, &body, 18, FontStyle::Bold);
    }
    for (int i = 0; i < WarStatsWindow::kMaxSides; ++i) {
        const std::string base = "WarStatsSide" + std::to_string(i);
        // Both the loop limit and the slot come from the component, so row i here is always entry
        // i there.
        WarStatsWindow::SideRow& row = stats.rows[std::size_t(i)];
        Image& line = ui.AddImage(base.c_str(), kTop, {0.0f, kRowsTop - kRowStep * float(i)},
                                  {kTableWidth, 24.0f}, &body);
        line.color = Color(1.0f, 1.0f, 1.0f, i % 2 == 0 ? 0.06f : 0.0f);
        line.raycastTarget = false;
        row.row = &line.gameObject();
        row.swatch = &ui.AddImage((base + "Swatch").c_str(), kCentre, {-345.0f, 0.0f}, {16.0f, 16.0f},
                                  &line.transform());
        row.swatch->raycastTarget = false;
        row.name = &ui.AddLabel((base + "Name").c_str(), kCentre, {-270.0f, 0.0f}, {130.0f, 24.0f},
                                &line.transform(), 17);
        row.name->alignment = TextAnchor::MiddleLeft;
        for (int k = 0; k < 4; ++k) {
            Image& bar = ui.AddImage((base + "Bar" + std::to_string(k)).c_str(), kCentre,
                                     {kColumnX[k] - 20.0f, 0.0f}, {kBarWidth, 14.0f}, &line.transform());
            // A filled image shows only a share of its width, so a value can change the bar's
            // length without resizing or moving it.
            bar.type = Image::Type::Filled;
            bar.fillMethod = Image::FillMethod::Horizontal;
            bar.fillOrigin = 0;
            bar.raycastTarget = false;
            row.bars[std::size_t(k)] = &bar;
            Text& value = ui.AddLabel((base + "Value" + std::to_string(k)).c_str(), kCentre,
                                      {kColumnX[k] + 50.0f, 0.0f}, {44.0f, 24.0f}, &line.transform(), 16);
            value.alignment = TextAnchor::MiddleLeft;
            row.values[std::size_t(k)] = &value;
        }
        line.gameObject().SetActive(false);
    }
    AddKindTable(ui, body, stats);
}

}  // namespace regolith
