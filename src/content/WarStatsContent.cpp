#include "content/WarStatsContent.h"

#include <string>

#include "content/InterfaceBuilder.h"
#include "content/WindowBuilder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "presentation/WarStatsWindow.h"
#include "presentation/WindowsController.h"

namespace regolith {

namespace {

constexpr Vector2 kTop = WindowBuilder::kTop;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kWindowSize{760.0f, 480.0f};
constexpr Vector2 kGraphSize{340.0f, 150.0f};
// The four bar columns: kills, losses, flags, buildings.
constexpr const char* kColumnKeys[4] = {"warStatsKills", "warStatsLosses", "warStatsFlags",
                                        "warStatsBuildings"};
constexpr float kColumnX[4] = {-150.0f, 0.0f, 150.0f, 300.0f};
constexpr float kBarWidth = 90.0f;
constexpr float kRowsTop = -316.0f;
constexpr float kRowStep = 26.0f;

}  // namespace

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
        Image** image;
    };
    const Graph graphs[] = {
        {"WarStatsRecent", "warStatsRecent", -180.0f, &stats.recentSprite(), &stats.recentGraph},
        {"WarStatsWhole", "warStatsWhole", 180.0f, &stats.wholeSprite(), &stats.wholeGraph}};
    for (const Graph& g : graphs) {
        const std::string base(g.name);
        ui.AddLocalizedLabel((base + "Title").c_str(), g.key, kTop, {g.x, -84.0f}, {kGraphSize.x, 30.0f},
                             &body, 20);
        Image& image = ui.AddImage((base + "Graph").c_str(), kTop, {g.x, -180.0f}, kGraphSize, &body);
        image.sprite = g.sprite;
        image.raycastTarget = false;
        *g.image = &image;
    }

    for (int k = 0; k < 4; ++k) {
        ui.AddLocalizedLabel(("WarStatsColumn" + std::to_string(k)).c_str(), kColumnKeys[k], kTop,
                             {kColumnX[k], -284.0f}, {140.0f, 30.0f}, &body, 18, FontStyle::Bold);
    }
    for (int i = 0; i < WarStatsWindow::kMaxSides; ++i) {
        const std::string base = "WarStatsSide" + std::to_string(i);
        WarStatsWindow::SideRow& row = stats.rows[std::size_t(i)];
        Image& line =
            ui.AddImage(base.c_str(), kTop, {0.0f, kRowsTop - kRowStep * float(i)}, {720.0f, 24.0f}, &body);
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
}

}  // namespace regolith
