// The ready-made maps of the main menu: each picture is drawn from its map file, and a map chosen
// there is the one the game will load.
#include <gtest/gtest.h>

#include <map>

#include "content/MapPicture.h"
#include "content/ReadyMadeMaps.h"
#include "core/Enums.h"
#include "core/FactionName.h"
#include "core/GameConfig.h"
#include "core/World.h"
#include "map/Node.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Texture2D.h"
#include "presentation/DashboardWindowsController.h"
#include "presentation/UiMapButton.h"
#include "presentation/UiWindow.h"
#include "support/HeadlessGame.h"
#include "units/Faction.h"
#include "units/UnitBase.h"
#include "units/UnitController.h"

namespace regolith {
namespace {

constexpr Color32 kGround{233, 211, 183, 255};
constexpr Color32 kSlime{2, 148, 68, 255};

SaveSlot PlainMap(int size) {
    SaveSlot slot;
    slot.mapSize = size;
    slot.saveVersion = currentVersionForSaves;
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            NodeForSave& node = slot.save_nodeForSave.emplace_back();
            node.x = x;
            node.z = z;
            node.pixelId = x * size + z;
        }
    }
    return slot;
}

NodeForSave& At(SaveSlot& slot, int x, int z) {
    return slot.save_nodeForSave[static_cast<std::size_t>(x * slot.mapSize + z)];
}

TEST(MapPicture, GroundObjectsAndSidesLandWhereTheMapHasThem) {
    const int scale = 256 / MapPicture::kSide;
    SaveSlot slot = PlainMap(256);
    At(slot, 250, 4).t = ToSaved(Node::NodeSurfaceName::slurmGround);
    NodeForSave& flag = At(slot, 128, 200);
    flag.mo = 1;
    flag.mot = ToSaved(MapObjectType::flag);
    flag.s = ToSaved(FactionName::neutralFlag);
    NodeForSave& stone = At(slot, 10, 10);
    stone.mo = 1;
    stone.mot = ToSaved(MapObjectType::stone);
    slot.save_unitForSave.push_back({60, 30, SavedEnum{11}, 0, ToSaved(FactionName::humansBlue)});

    Texture2D picture(1, 1);
    MapPicture::Draw(slot, nullptr, picture);
    ASSERT_EQ(picture.width(), MapPicture::kSide);
    ASSERT_EQ(picture.height(), MapPicture::kSide);
    // x to the right, z upwards: the slime node near the right edge at the bottom.
    EXPECT_EQ(picture.GetPixel32(250 / scale, 4 / scale), kSlime);
    EXPECT_EQ(picture.GetPixel32(0, 0), kGround);
    // A flag is a mark of three by three cells with a dark rim.
    const int fx = 128 / scale, fz = 200 / scale;
    const Color32 nobody{250, 250, 250, 255};
    EXPECT_EQ(picture.GetPixel32(fx, fz), nobody);
    EXPECT_EQ(picture.GetPixel32(fx + 1, fz - 1), nobody);
    EXPECT_EQ(picture.GetPixel32(fx + 2, fz), (Color32{40, 40, 40, 255}));
    EXPECT_EQ(picture.GetPixel32(fx + 3, fz), kGround);
    EXPECT_NE(picture.GetPixel32(10 / scale, 10 / scale), kGround);
    // A side without a faction in the scene shows in its name's colour.
    EXPECT_EQ(picture.GetPixel32(60 / scale, 30 / scale), (Color32{30, 60, 235, 255}));
}

TEST(MapPicture, ARecordSmallerThanThePictureLeavesPlainGround) {
    SaveSlot slot = PlainMap(16);
    At(slot, 3, 3).t = ToSaved(Node::NodeSurfaceName::slurmGround);
    Texture2D picture(1, 1);
    MapPicture::Draw(slot, nullptr, picture);
    ASSERT_EQ(picture.width(), MapPicture::kSide);
    for (const Color32 c : picture.GetPixels32()) {
        ASSERT_EQ(c, kGround);
    }
}

TEST(ReadyMadeMaps, TheMenuDrawsEachShippedMapOnceItsChoiceIsOpen) {
    HeadlessGame game(HeadlessGame::kDashboard);
    game.Frames(2);
    ReadyMadeMaps* maps = game.scene().FindObjectOfType<ReadyMadeMaps>();
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->maps.size(), 6u);
    EXPECT_EQ(maps->maps[0].mapName, "Slime River");
    EXPECT_EQ(maps->maps[3].mapInt, 14);
    // Nothing is read before the player asks for the maps.
    EXPECT_EQ(maps->drawn, 0);

    DashboardWindowsController& windows = *game.world().dashboardWindowsController;
    windows.ShowSelectWindow();
    ASSERT_TRUE(windows.chooseMapWindow->ifShowed);
    game.Frames(8);
    EXPECT_EQ(maps->drawn, 6);
    const int expectedSize[] = {1, 2, 1, 0, 2, 2};
    for (std::size_t i = 0; i < maps->maps.size(); ++i) {
        SCOPED_TRACE("map " + std::to_string(maps->maps[i].mapInt));
        EXPECT_EQ(maps->maps[i].mapSizeIndex, expectedSize[i]);
        ASSERT_NE(maps->maps[i].mapImgForMenu, nullptr);
        const Texture2D& picture = *maps->maps[i].mapImgForMenu->texture;
        int ground = 0, other = 0;
        for (const Color32 c : picture.GetPixels32()) {
            (c == kGround ? ground : other) += 1;
        }
        // A drawn map: its own surfaces and sides, not a blank ground.
        EXPECT_GT(other, picture.width() * picture.height() / 10);
    }

    // The choice of the crater islands describes them and makes them the map to load.
    std::vector<UiMapButton*> buttons = game.scene().FindObjectsOfType<UiMapButton>();
    UiMapButton* islands = nullptr;
    for (UiMapButton* b : buttons) {
        if (b->map != nullptr && b->map->mapInt == 13) {
            islands = b;
        }
    }
    ASSERT_NE(islands, nullptr);
    ASSERT_TRUE(islands->SetMapInfo());
    EXPECT_EQ(game.gameConfig().gameConfigData.saveSlotCurent, 13);
    EXPECT_EQ(windows.mapNameDashboard->text, "Crater Islands");
    EXPECT_EQ(windows.mapInfoImage->sprite, islands->map->mapImgForMenu);
}

struct MapBases {
    int map;
    std::size_t bases;  // the base lines of the map's source

    friend void PrintTo(const MapBases& m, std::ostream* out) { *out << "map" << m.map; }
};

class ReadyMadeMapBases : public ::testing::TestWithParam<MapBases> {};

// The fortresses of a map fight from the start: each base drawn into its source makes units.
TEST_P(ReadyMadeMapBases, EveryAuthoredBaseMakesAUnitWithinTwoMinutes) {
    HeadlessGame::Options options;
    options.frameTime = 0.05f;
    HeadlessGame game(HeadlessGame::kDashboard, options);
    game.Frames(1);
    GameConfig::GameConfigData& data = game.gameConfig().gameConfigData;
    data.saveSlotCurent = GetParam().map;
    data.loadFromSaveNow = true;
    game.gameConfig().SaveGameConfigData();
    game.scenes().LoadScene(HeadlessGame::kGame);
    game.Frames(1);
    const auto bases = [&game] {
        std::vector<const UnitBase*> out;
        for (const Faction* faction : game.world().unitController->factionList) {
            out.insert(out.end(), faction->allFactionUnitsBase.begin(), faction->allFactionUnitsBase.end());
        }
        return out;
    };
    std::map<int, bool> made;
    for (const UnitBase* base : bases()) {
        made[base->baseId] = false;
    }
    ASSERT_EQ(made.size(), GetParam().bases);
    for (int second = 0; second < 120; ++second) {
        game.Seconds(1.0);
        for (const UnitBase* base : bases()) {
            if (auto it = made.find(base->baseId); it != made.end() && base->unitsMade > 0) {
                it->second = true;
            }
        }
    }
    for (const auto& [id, produced] : made) {
        EXPECT_TRUE(produced) << "base " << id << " made no unit";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ReadyMadeMapBases,
                         ::testing::Values(MapBases{11, 4}, MapBases{12, 0}, MapBases{13, 0}, MapBases{14, 4},
                                           MapBases{15, 16}, MapBases{16, 2}),
                         [](const auto& info) { return "map" + std::to_string(info.param.map); });

}  // namespace
}  // namespace regolith
