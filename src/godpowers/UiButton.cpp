/*
 * Registers each tool button with its faction and category, and turns a press into the selection
 * that the finger acts on. SetItem filters the press: a slide, a faction change or a second press
 * ends there, and the rest goes to Choose. Choose looks for the button among the ground paints,
 * the tree tool, the skill, building and unit tables and finally a switch. It writes the result
 * into the shared SystemConfig, puts GodFinger in the matching state and makes the button current
 * in the ButtonController.
 */
#include "godpowers/UiButton.h"

#include <array>

#include "core/SystemConfig.h"
#include "core/UiClick.h"
#include "core/World.h"
#include "godpowers/ButtonController.h"
#include "godpowers/ButtonsTextHideTweener.h"
#include "godpowers/GodFinger.h"
#include "godpowers/ToolStripScroller.h"
#include "godpowers/UICategoryButton.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/PrefubController.h"
#include "map/TilesController.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"
#include "presentation/UIController.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

using Name = UiButton::UIButtonName;

// Indexed by the numeric value of UIButtonName, so the order here must follow the enum: 0 is
// "human", 2 is "unitControl". Describe passes these strings to LocalizedTextManager as keys, so
// odd spellings such as "alienMeetngPoint" are part of the key and correcting one here alone
// changes what is looked up. Too many entries fail to compile, while too few leave empty names at
// the end.
constexpr std::array<std::string_view, UiButton::kUIButtonNameCount> kNames = {"human",
                                                                               "alien",
                                                                               "unitControl",
                                                                               "lightMoonGroundPaint",
                                                                               "middleMoonGroundPaint",
                                                                               "darkMoonGroundPaint",
                                                                               "simpleMoonGroundPaint",
                                                                               "zombie",
                                                                               "godSkill",
                                                                               "alienBase",
                                                                               "humanBase",
                                                                               "zombieBase",
                                                                               "blackMoonGroundPaint",
                                                                               "treePaint",
                                                                               "stonePaint",
                                                                               "erasePaint",
                                                                               "alienMeetngPoint",
                                                                               "humanMeetingPoint",
                                                                               "zombieMeetingPoint",
                                                                               "slurmGround",
                                                                               "slurmBomb",
                                                                               "EMPTY15",
                                                                               "EMPTY14",
                                                                               "EMPTY13",
                                                                               "changeFaction",
                                                                               "godSkillPushRocket",
                                                                               "godSkillMine",
                                                                               "humanBigWall",
                                                                               "humanSmallWall",
                                                                               "humanTowerLow",
                                                                               "humanTowerHigh",
                                                                               "eraseBuilding",
                                                                               "EMPTY12",
                                                                               "alienBigWall",
                                                                               "alienSmallWall",
                                                                               "alienTowerLow",
                                                                               "alienTowerHigh",
                                                                               "alienBaseGroundPaint",
                                                                               "zombieBigWall",
                                                                               "zombieSmallWall",
                                                                               "zombieTowerLow",
                                                                               "zombieTowerHigh",
                                                                               "humanGunTurret",
                                                                               "zombieGunTurret",
                                                                               "alienGunTurret",
                                                                               "humanAutoGunMan",
                                                                               "humanSniperMan",
                                                                               "humanBazookaMan",
                                                                               "humanShootGunMan",
                                                                               "humanTruncheonMan",
                                                                               "humanWhiteNinjaMan",
                                                                               "humanBaseBallMan",
                                                                               "zombieMouth",
                                                                               "zombieBomb",
                                                                               "zombieKrab",
                                                                               "zombiePlantShoot",
                                                                               "zombieMiniScorpion",
                                                                               "zombieScorpionPlant",
                                                                               "zombieZmey",
                                                                               "zombieScorpionShoot",
                                                                               "alienPistol",
                                                                               "alienRifle",
                                                                               "alienArbalet",
                                                                               "alienBazooka",
                                                                               "alienBlaster",
                                                                               "alienKosa",
                                                                               "alienMolot",
                                                                               "alienRailGun",
                                                                               "alienStar",
                                                                               "godskillRocket",
                                                                               "godskillDynamite",
                                                                               "godskillMeteor",
                                                                               "godskillLighting",
                                                                               "godskillNuke",
                                                                               "godskillFitilBomb",
                                                                               "setFlag",
                                                                               "EMPTY11",
                                                                               "humanEngeneer",
                                                                               "alienEngineer",
                                                                               "zombieEngineer",
                                                                               "backButton",
                                                                               "zombieGigant",
                                                                               "EMPTY10",
                                                                               "EMPTY9",
                                                                               "EMPTY8",
                                                                               "EMPTY7",
                                                                               "alienTank",
                                                                               "humanTank",
                                                                               "mutantTank",
                                                                               "slurmMine",
                                                                               "EMPTY6",
                                                                               "EMPTY5",
                                                                               "EMPTY4",
                                                                               "EMPTY3",
                                                                               "EMPTY2",
                                                                               "EMPTY1"};

// The unit tools and the template field each spawns.
struct UnitTool {
    Name name;
    // A pointer to a member, not to a template: the table can be constexpr, and Choose reads the
    // field from the live PrefubController when the tool is chosen, so a template assigned after
    // startup is still picked up.
    const Template* PrefubController::*recipe;
};
// Searched from the top by name, after the paint, skill and building tools. A name added here that
// also has a row in one of those tables would never reach this one.
constexpr UnitTool kUnitTools[] = {
    {Name::humanAutoGunMan, &PrefubController::humanPistolManPrefub},
    {Name::humanSniperMan, &PrefubController::humanSniperManPrefub},
    {Name::humanBazookaMan, &PrefubController::humanBazookaManPrefub},
    {Name::humanShootGunMan, &PrefubController::humanShootGunManPrefub},
    {Name::humanEngeneer, &PrefubController::humanEngneerPrefub},
    {Name::humanTank, &PrefubController::humanTankPrefub},
    {Name::zombieMouth, &PrefubController::zombieMouthPrefub},
    {Name::zombieBomb, &PrefubController::zombieBombPrefub},
    {Name::zombieMiniScorpion, &PrefubController::zombieScorpionPrefub},
    {Name::alienRifle, &PrefubController::alienRiflePrefub},
    {Name::alienBazooka, &PrefubController::alienBazzookaPrefub},
    {Name::alienBlaster, &PrefubController::alienBlasterPrefub},
    {Name::alienRailGun, &PrefubController::alienRailGunPrefub},
    {Name::alienEngineer, &PrefubController::alienEngineerPrefub},
    {Name::alienTank, &PrefubController::alienHoverTankPrefub},
    {Name::zombieEngineer, &PrefubController::zombieEngeneerPrefub},
    {Name::zombieGigant, &PrefubController::zombieGigantPrefub},
    {Name::mutantTank, &PrefubController::mutantTankPrefub},
};

// The skill tools and the skill each drops.
struct SkillTool {
    Name name;
    // Choose stores this value itself in the selection, so choosing a skill does not depend on the
    // PrefubController.
    GodSkillName skill;
};
constexpr SkillTool kSkillTools[] = {
    {Name::godskillRocket, GodSkillName::rocket},
    {Name::godskillMeteor, GodSkillName::meteor},
    {Name::godskillDynamite, GodSkillName::dinamit},
    {Name::godskillLighting, GodSkillName::lighting},
    {Name::godskillNuke, GodSkillName::nuke},
    {Name::godskillFitilBomb, GodSkillName::fitilBomb},
    {Name::godSkillPushRocket, GodSkillName::pushRocket},
    {Name::godSkillMine, GodSkillName::mina},
    {Name::slurmMine, GodSkillName::slurmMina},
    {Name::slurmBomb, GodSkillName::slurmBomb},
};

// The building tools and the template field each places (none for the gun turrets).
struct BuildingTool {
    Name name;
    const Template* PrefubController::*building;
    // Goes into unitForSpawn, not buildingForSpawn. Each row sets exactly one of the two pointers,
    // and a turret row therefore leaves buildingForSpawn null.
    const Template* PrefubController::*turret;
};
constexpr BuildingTool kBuildingTools[] = {
    {Name::humanBigWall, &PrefubController::humanBigWallHorisontal, nullptr},
    {Name::alienBigWall, &PrefubController::alienBigWallHorisontal, nullptr},
    {Name::zombieBigWall, &PrefubController::zombieBigWallHorisontal, nullptr},
    {Name::humanTowerHigh, &PrefubController::humanBigTower, nullptr},
    {Name::alienTowerHigh, &PrefubController::alienBigTower, nullptr},
    {Name::zombieTowerHigh, &PrefubController::zombieBigTower, nullptr},
    {Name::alienSmallWall, &PrefubController::alienBigWallHorisontal, nullptr},
    {Name::humanGunTurret, nullptr, &PrefubController::humanGunTurret},
    {Name::zombieGunTurret, nullptr, &PrefubController::zombieGunTurret},
    {Name::alienGunTurret, nullptr, &PrefubController::aliensGunTurret},
    // The base tools place a unit base of the button's side.
    {Name::humanBase, &PrefubController::humanBasePrefub, nullptr},
    {Name::alienBase, &PrefubController::alienBasePrefub, nullptr},
    {Name::zombieBase, &PrefubController::zombieBasePrefub, nullptr},
};

// The flag carries the answer, because the surface returned for a name that is no ground paint is
// also a valid one. With humanTank the result is simpleMoonGround and found is false; with
// simpleMoonGroundPaint it is the same surface and found is true. Callers must test found before
// using the result.
Node::NodeSurfaceName PaintSurface(Name name, bool& found) {
    found = true;
    switch (name) {
        case Name::lightMoonGroundPaint:
            return Node::NodeSurfaceName::lightMoonGround;
        case Name::middleMoonGroundPaint:
            return Node::NodeSurfaceName::middleMoonGround;
        case Name::simpleMoonGroundPaint:
            return Node::NodeSurfaceName::simpleMoonGround;
        case Name::slurmGround:
            return Node::NodeSurfaceName::slurmGround;
        default:
            found = false;
            return Node::NodeSurfaceName::simpleMoonGround;
    }
}

}  // namespace

std::string_view UiButton::NameText(UIButtonName name) {
    const int i = static_cast<int>(name);
    // The range test comes before the index, so a value cast from outside the enum gives an empty
    // view instead of reading past the table. The views point at string literals and stay valid
    // for the whole run.
    return i >= 0 && i < kUIButtonNameCount ? kNames[static_cast<std::size_t>(i)] : std::string_view{};
}

void UiButton::Awake() {
    world = World::instance;
}

void UiButton::Start() {
    // world is filled in by Awake, which has to run first; without it the button joins no list at
    // all.
    if (world == nullptr) {
        return;
    }
    // Buttons of the skill and neutralFlag sides belong to no playable side here, so no faction is
    // looked up for them and they appear in no faction's allButtons.
    if (buttonSide != FactionName::skill && buttonSide != FactionName::neutralFlag &&
        world->unitController != nullptr) {
        buttonFaction = world->unitController->GetFaction(buttonSide);
        if (buttonFaction != nullptr) {
            buttonFaction->allButtons.push_back(this);
        }
    }
    ButtonController* buttons = world->buttonsController;
    // Comes after the faction step on purpose of order: a missing ButtonController skips only the
    // category list, and the entry in allButtons stays.
    if (buttons == nullptr) {
        return;
    }
    // Settings entries are kept as game objects, the others as UiButton pointers in the list of
    // their category. ListOf may return null, and such a button is then in no category list. The
    // lists hold plain pointers, so a button must outlive their use.
    if (buttonCategory == ButtonCategory::settings) {
        buttons->settingsButtons.push_back(&gameObject());
    } else if (std::vector<UiButton*>* list = buttons->ListOf(buttonCategory)) {
        list->push_back(this);
    }
}

// Uses world without a check, as the other helpers below do: SetItem and Choose have already
// tested world and its buttonsController before they call any of them.
void UiButton::Describe() {
    UIController* ui = world->uiController;
    if (ui != nullptr && ui->buttonsDescriptionText != nullptr) {
        ui->buttonsDescriptionText->text = LocalizedTextManager::GetText(NameText(uIButtonName));
    }
}

// Choosing setFlag is the one case that passes true; the other calls pass false to take the flag
// map down again. Without a TilesController nothing happens.
void UiButton::FlagOverlay(bool shown) {
    if (world->tilesController == nullptr) {
        return;
    }
    if (shown) {
        world->tilesController->ActivateSetFlagMap();
    } else {
        world->tilesController->DeactivateSetFlagMap();
    }
}

void UiButton::DeselectAll() {
    world->buttonsController->Deselect();
}

// Shared by the ground paints and the tree tool. It prepares the finger, the icon and the brush
// panel but leaves tileForPaintList alone, so the caller has to fill or clear that list itself.
void UiButton::PaintSetUp() {
    ButtonController& buttons = *world->buttonsController;
    UIController* ui = world->uiController;
    buttons.ResetUnitForSpawn();
    if (world->godFinger != nullptr) {
        world->godFinger->SetPaintFingerState();
    }
    if (ui != nullptr) {
        ui->SetPaintIcon();
        if (ui->buttonsTextHideTweener != nullptr) {
            ui->buttonsTextHideTweener->StartTweenHide();
        }
        ui->ShowBrushPanel();
    }
}

// Leaves buildingForSpawn and unitForSpawn to Choose, which writes them after this returns.
void UiButton::BuildingSetUp() {
    if (world->systemConfig != nullptr) {
        // The selection is shared by all the buttons and keeps the last side written, so each
        // placing tool has to set its own. Otherwise a human tower chosen after an alien one would
        // still carry the alien side.
        world->systemConfig->currentFacionNameForSpawn = buttonSide;
    }
    if (world->uiController != nullptr && world->uiController->buttonsTextHideTweener != nullptr) {
        world->uiController->buttonsTextHideTweener->StartTweenHide();
    }
    if (world->godFinger != nullptr) {
        world->godFinger->SetBuildingSpawnFingerState();
    }
    world->buttonsController->ResetTileForPaint();
}

// Unlike PaintSetUp this does not call ResetUnitForSpawn, since Choose has already written
// unitForSpawn by the time it gets here.
void UiButton::UnitSetUp() {
    if (world->systemConfig != nullptr) {
        world->systemConfig->currentFacionNameForSpawn = buttonSide;
    }
    if (world->godFinger != nullptr) {
        world->godFinger->SetUnitSpawnFingerState();
    }
    // Runs with the new unit already selected, so ResetTileForPaint must not touch unitForSpawn,
    // or the tool would be chosen with nothing to spawn.
    world->buttonsController->ResetTileForPaint();
    FlagOverlay(false);
    if (world->uiController != nullptr && world->uiController->buttonsTextHideTweener != nullptr) {
        world->uiController->buttonsTextHideTweener->StartTweenHide();
    }
}

// The order of the tests matters. The slide test comes first, so a finger that dragged the strip
// makes no sound and changes nothing; the second-press test comes last, just before Choose.
void UiButton::SetItem() {
    if (world == nullptr || world->buttonsController == nullptr) {
        return;
    }
    ButtonController& buttons = *world->buttonsController;
    // A finger that slid the strip chose nothing.
    if (buttons.stripScroller != nullptr && buttons.stripScroller->dragging()) {
        return;
    }
    PlayUiClick(*world);
    // An action rather than a tool. It returns before the second-press test and never reaches
    // Choose, so every press calls ChangeFaction again for this button's category instead of
    // letting go of a tool.
    if (uIButtonName == Name::changeFaction) {
        buttons.ChangeFaction(buttonCategory);
        Describe();
        if (world->uiController != nullptr && world->uiController->buttonsTextHideTweener != nullptr) {
            world->uiController->buttonsTextHideTweener->StartTweenHide();
        }
        return;
    }
    // Choose made this button current on the first press, so a second press finds itself here and
    // lets the tool go.
    if (buttons.currentUIButton == this) {
        DeselectAll();
        return;
    }
    Choose();
}

// Has no slide or second-press test and plays no sound, so a direct call on the current button
// selects it again instead of dropping it. The groups are tried in turn, and each match returns
// after making the button current. Apart from world and buttonsController, the objects used here
// may be null, and then their step is skipped.
void UiButton::Choose() {
    if (world == nullptr || world->buttonsController == nullptr) {
        return;
    }
    ButtonController& buttons = *world->buttonsController;
    SystemConfig* selection = world->systemConfig;
    UIController* ui = world->uiController;
    GodFinger* finger = world->godFinger;
    const PrefubController* prefubs = world->prefubController;
    const auto tweenHide = [ui] {
        if (ui != nullptr && ui->buttonsTextHideTweener != nullptr) {
            ui->buttonsTextHideTweener->StartTweenHide();
        }
    };

    bool isPaint = false;
    // surface has meaning only when isPaint comes back true; for other tools it is just the
    // fallback value.
    const Node::NodeSurfaceName surface = PaintSurface(uIButtonName, isPaint);
    if (isPaint) {
        PaintSetUp();
        if (selection != nullptr) {
            // Cleared before the lookup, so a missing controller, dictionary entry or tile list
            // leaves the selection empty instead of keeping the tiles of the previous ground tool.
            selection->tileForPaintList.clear();
            if (world->tilesController != nullptr) {
                auto found = world->tilesController->nodeTypeDict.find(surface);
                if (found != world->tilesController->nodeTypeDict.end() && found->second != nullptr) {
                    if (found->second->tilesList != nullptr) {
                        // Copies the list. Other tools clear tileForPaintList when they are
                        // chosen, and with a shared list that would empty the node type's own
                        // tiles.
                        selection->tileForPaintList = *found->second->tilesList;
                    }
                }
            }
        }
        Describe();
        FlagOverlay(false);
        buttons.SetCurrentButton(*this);
        return;
    }
    if (uIButtonName == Name::treePaint) {
        // Plants trees on free ground under the brush.
        PaintSetUp();
        if (selection != nullptr) {
            // The finger is in the same paint state as for a ground tool, so tiles left from one
            // chosen earlier must not remain in the selection.
            selection->tileForPaintList.clear();
        }
        Describe();
        FlagOverlay(false);
        buttons.SetCurrentButton(*this);
        return;
    }
    for (const SkillTool& t : kSkillTools) {
        if (t.name == uIButtonName) {
            Describe();
            tweenHide();
            // A skill needs neither a unit nor tiles, so both resets are called before the finger
            // changes its state.
            buttons.ResetUnitForSpawn();
            buttons.ResetTileForPaint();
            if (finger != nullptr) {
                finger->SetGodSkillFingerState();
            }
            FlagOverlay(false);
            if (selection != nullptr) {
                selection->godSkillNameForSpawn = t.skill;
            }
            buttons.SetCurrentButton(*this);
            return;
        }
    }
    for (const BuildingTool& t : kBuildingTools) {
        if (t.name == uIButtonName) {
            BuildingSetUp();
            Describe();
            if (selection != nullptr) {
                // For humanBigWall this reads humanBigWallHorisontal from the controller. For
                // humanGunTurret t.building is null, so the field becomes null and the turret's
                // template goes into unitForSpawn below. A missing PrefubController also gives
                // null, so no template of an earlier tool survives.
                selection->buildingForSpawn =
                    t.building != nullptr && prefubs != nullptr ? prefubs->*t.building : nullptr;
                if (t.turret != nullptr) {
                    selection->unitForSpawn = prefubs != nullptr ? prefubs->*t.turret : nullptr;
                }
            }
            buttons.SetCurrentButton(*this);
            return;
        }
    }
    for (const UnitTool& t : kUnitTools) {
        if (t.name == uIButtonName) {
            if (selection != nullptr) {
                // The dot binds tighter than the member pointer operator, so this reads the field
                // that t.recipe names: humanTank gives humanTankPrefub. It has to stay ahead of
                // UnitSetUp only in so far as that helper leaves the field alone.
                selection->unitForSpawn = prefubs != nullptr ? prefubs->*t.recipe : nullptr;
            }
            Describe();
            UnitSetUp();
            buttons.SetCurrentButton(*this);
            return;
        }
    }
    // Tools without a row in the tables. The cases break instead of returning, so they share the
    // SetCurrentButton call at the end.
    switch (uIButtonName) {
        case Name::unitControl:
            Describe();
            tweenHide();
            buttons.ResetUnitForSpawn();
            buttons.ResetTileForPaint();
            if (finger != nullptr) {
                finger->SetUnitControlFingerState();
            }
            break;
        // Uses the same finger state as the placing tools. What sets it apart in the selection is
        // the null buildingForSpawn, so that assignment must stay, or the template of the last
        // building tool would still be selected.
        case Name::eraseBuilding:
            Describe();
            tweenHide();
            buttons.ResetUnitForSpawn();
            if (finger != nullptr) {
                finger->SetBuildingSpawnFingerState();
            }
            FlagOverlay(false);
            if (selection != nullptr) {
                selection->tileForPaintList.clear();
                selection->buildingForSpawn = nullptr;
            }
            if (ui != nullptr) {
                ui->HideBrushPanel();
            }
            break;
        case Name::setFlag:
            if (selection != nullptr) {
                // The flag goes through the building selection and the building finger state, so
                // it needs no state of its own.
                selection->buildingForSpawn = prefubs != nullptr ? prefubs->flagPrefub : nullptr;
                // The flag is placed for this button's side, not whatever side was chosen last.
                selection->currentFacionNameForSpawn = buttonSide;
            }
            Describe();
            tweenHide();
            FlagOverlay(true);
            // Both resets run after buildingForSpawn has been written, so neither may clear that
            // field, or the flag tool would have nothing to place.
            buttons.ResetUnitForSpawn();
            buttons.ResetTileForPaint();
            if (finger != nullptr) {
                finger->SetBuildingSpawnFingerState();
            }
            if (ui != nullptr) {
                ui->HideBrushPanel();
            }
            break;
        case Name::backButton:
            buttons.CloseCategory();
            DeselectAll();
            FlagOverlay(false);
            break;
        default:
            break;
    }
    buttons.SetCurrentButton(*this);
}

}  // namespace regolith
