/*
 * Builds the sides of a match and keeps them findable by key text and by race. MyStart works only
 * in the game scene: it prepares the gradients and the button dictionaries, and InitFactions then
 * copies them into one Faction per table row, together with the race's tuning values, templates,
 * effects and sounds. AddFaction takes ownership and files each side in the common list, the
 * dictionary and its race list. Enemies are linked last, because that step needs the complete
 * list. Bases later reach their side through GetFaction.
 */
#include "units/UnitController.h"

#include <algorithm>
#include <string>

#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "map/PrefubController.h"
#include "platform/Debug.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"

namespace regolith {

namespace {

// Spawn and capture sounds by race: mutants spawn tanks with their unit sounds, and a neutral side
// captures nothing.
void TakeRaceSounds(Faction& f, const SoundLibrary& s) {
    // The sound lists are copied into the side, so a later change to the library's lists does not
    // reach factions already built; the clips themselves stay shared.
    switch (f.race) {
        case Race::neutral:
            f.spawnSounds = s.neutralSpawnSounds;
            f.tanksSpawnSounds = s.neutralTanksSpawnSounds;
            break;
        case Race::humans:
            f.spawnSounds = s.humanSpawnSounds;
            f.tanksSpawnSounds = s.humanTanksSpawnSounds;
            f.capitureFlagSound = s.humanCapitureSound;
            break;
        case Race::mutants:
            f.spawnSounds = s.zombieSpawnSounds;
            f.tanksSpawnSounds = s.zombieSpawnSounds;
            f.capitureFlagSound = s.zombieCapitureSound;
            break;
        case Race::aliens:
            f.spawnSounds = s.alienSpawnSounds;
            f.tanksSpawnSounds = s.alienTanksSpawnSounds;
            f.capitureFlagSound = s.alienCapitureSound;
            break;
    }
}

Gradient ConstantGradient(Color c) {
    Gradient g;
    // Equal colour keys at both ends, 0 and 1, keep the colour the same along the whole gradient.
    // The alpha keys are 1 at both ends too, so the alpha of the colour passed in is not used.
    g.SetKeys({{c, 0.0f}, {c, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

// Takes out the first match only and does nothing when the side is absent. The Faction object
// itself is not deleted here.
void Erase(std::vector<Faction*>& list, const Faction* f) {
    auto it = std::find(list.begin(), list.end(), f);
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

void UnitController::MyStart() {
    if (world == nullptr || world->gameConfig == nullptr ||
        world->gameConfig->sceneName != GameConfig::SceneName::gameScene) {
        return;
    }
    // The order matters: InitFactions copies the gradients and dictionaries by value, so filling
    // them afterwards would leave the sides with empty ones.
    SetGradients();
    MakeButtonsUnitDict();
    InitFactions();
}

void UnitController::SetGradients() {
    redGrad = ConstantGradient({1.0f, 0.0f, 0.0f});
    blueGrad = ConstantGradient({0.0f, 0.0f, 1.0f});
    violGrad = ConstantGradient({1.0f, 0.0f, 1.0f});
    yelowGrad = ConstantGradient({1.0f, 0.92f, 0.016f});
}

void UnitController::MakeButtonsUnitDict() {
    const PrefubController* p = world != nullptr ? world->prefubController : nullptr;
    if (p == nullptr) {
        return;
    }
    // The keys are the object names of the spawn buttons; UnitBase::SpawnUnit looks a template up
    // by exactly that text, so a button and its key must be renamed together. A template that is
    // null here is stored as null, and the base then skips the spawn.
    humanUnitsDict = {{"humanAutoGunMan", p->humanPistolManPrefub},
                      {"humanShootGunMan", p->humanShootGunManPrefub},
                      {"humanSniperMan", p->humanSniperManPrefub},
                      {"humanBazookaMan", p->humanBazookaManPrefub},
                      {"humanTank", p->humanTankPrefub}};
    alienUnitsDict = {{"alienRifle", p->alienRiflePrefub},
                      {"alienBlaster", p->alienBlasterPrefub},
                      {"alienRailGun", p->alienRailGunPrefub},
                      {"alienBazooka", p->alienBazzookaPrefub},
                      {"alienTank", p->alienHoverTankPrefub}};
    mutantUnitsDict = {{"zombieMiniScorpion", p->zombieScorpionPrefub},
                       {"zombieMouth", p->zombieMouthPrefub},
                       {"zombieBomb", p->zombieBombPrefub},
                       {"zombieGigant", p->zombieGigantPrefub},
                       {"mutantTank", p->mutantTankPrefub}};
}

void UnitController::InitFactions() {
    // The values serve as indexes into the material and gradient arrays below, so this order (red
    // 0, blue 1, yelow 2, violet 3) must match both of them.
    enum class Slot { red, blue, yelow, violet };
    struct Row {
        FactionName name;
        Race race;
        Color color;
        Slot slot;
        bool gradient;
    };
    // The faded alpha reaches only factionColor: the colour line is filled opaque and the
    // gradients carry their own alpha. Blue and neutral rows use full alpha.
    constexpr float kFaded = 0.3f;
    const Row rows[] = {
        {FactionName::neutralUnitOrBuilding, Race::neutral, {0, 0, 0, 1}, Slot::violet, false},
        {FactionName::humansRed, Race::humans, {1, 0, 0, kFaded}, Slot::red, true},
        {FactionName::humansBlue, Race::humans, {0, 0, 1, 1}, Slot::blue, true},
        {FactionName::humansYelow, Race::humans, {1, 0.92f, 0.016f, kFaded}, Slot::yelow, true},
        {FactionName::humansViolete, Race::humans, {1, 0, 1, kFaded}, Slot::violet, true},
        {FactionName::mutantsRed, Race::mutants, {1, 0, 0, kFaded}, Slot::red, true},
        {FactionName::mutantsBlue, Race::mutants, {0, 0, 1, 1}, Slot::blue, true},
        {FactionName::mutantsOrange, Race::mutants, {1, 0.92f, 0.016f, kFaded}, Slot::yelow, true},
        {FactionName::mutantsViolete, Race::mutants, {1, 0, 1, kFaded}, Slot::violet, true},
        {FactionName::alienRed, Race::aliens, {1, 0, 0, kFaded}, Slot::red, true},
        {FactionName::alienBlue, Race::aliens, {0, 0, 1, 1}, Slot::blue, true},
        {FactionName::alienOrange, Race::aliens, {1, 0.92f, 0.016f, kFaded}, Slot::yelow, true},
        {FactionName::alienViolete, Race::aliens, {1, 0, 1, kFaded}, Slot::violet, true},
    };
    // Stands in when the scene has no settings. It has to be a named local, because the reference
    // below may refer to it throughout the loop.
    const ObjectsSettings defaults;
    const ObjectsSettings& s =
        world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
    const ObjectsController* oc = world != nullptr ? world->objectsController : nullptr;
    const PrefubController* p = world != nullptr ? world->prefubController : nullptr;

    for (const Row& row : rows) {
        auto f = std::make_unique<Faction>();
        f->assetIdString = std::string(FactionNameToText(row.name));
        f->assetSide = row.name;
        f->race = row.race;
        f->factionColor = row.color;
        f->factionColorLine = &NewColorLine(row.color);
        if (oc != nullptr) {
            Material* mats[] = {oc->redColorMat, oc->blueColorMat, oc->yelowColorMat, oc->violeteColorMat};
            f->factionMaterialColor = mats[static_cast<int>(row.slot)];
            // Each side points at the same live flag list, not at a copy, so flags added later are
            // seen by all of them. The path goes through world because oc is a pointer to const
            // and allflags needs a mutable list.
            f->allflags = &world->objectsController->flags;
        }
        if (row.gradient) {
            const Gradient* grads[] = {&redGrad, &blueGrad, &yelowGrad, &violGrad};
            f->grad = *grads[static_cast<int>(row.slot)];
        }
        switch (row.race) {
            case Race::neutral:
                f->moveSpeed = s.neutralMoveSpeed;
                f->hp = static_cast<float>(s.neutrlaHp);
                f->tankHp = static_cast<float>(s.neutralTankHp);
                // The neutral side shares the alien unit table but gets no engineer or building
                // templates, so those pointers stay null.
                f->allunitsDict = alienUnitsDict;
                break;
            case Race::humans:
                f->moveSpeed = s.humanMoveSpeed;
                f->hp = static_cast<float>(s.humanHp);
                f->tankHp = static_cast<float>(s.humanTankHp);
                f->allunitsDict = humanUnitsDict;
                if (p != nullptr) {
                    f->engineerPrefub = p->humanEngneerPrefub;
                    f->bigTower = p->humanBigTower;
                    f->bigWallHorisontal = p->humanBigWallHorisontal;
                    f->bigWallVertical = p->humanBigWallVertical;
                    f->gunTurret = p->humanGunTurret;
                    f->unitBase = p->humanBasePrefub;
                }
                break;
            case Race::mutants:
                f->moveSpeed = s.zombieMoveSpeed;
                f->hp = static_cast<float>(s.zombieHp);
                f->tankHp = static_cast<float>(s.zombieTankHp);
                f->allunitsDict = mutantUnitsDict;
                // Replaces the 5 second default of Faction, so a mutant engineer's first building
                // is hammered in 0.1 seconds; the flag below marks the side's engineers as used up
                // by building.
                f->engineerBuildingTime = 0.1f;
                f->selfDestroyAfterBuilding = true;
                if (p != nullptr) {
                    f->engineerPrefub = p->zombieEngeneerPrefub;
                    f->bigTower = p->zombieBigTower;
                    f->bigWallHorisontal = p->zombieBigWallHorisontal;
                    f->bigWallVertical = p->zombieBigWallVertical;
                    f->gunTurret = p->zombieGunTurret;
                    f->unitBase = p->zombieBasePrefub;
                }
                break;
            case Race::aliens:
                f->moveSpeed = s.alienMoveSpeed;
                f->hp = static_cast<float>(s.alienHp);
                f->tankHp = static_cast<float>(s.alienTankHp);
                f->allunitsDict = alienUnitsDict;
                if (p != nullptr) {
                    f->engineerPrefub = p->alienEngineerPrefub;
                    f->bigTower = p->alienBigTower;
                    f->bigWallHorisontal = p->alienBigWallHorisontal;
                    f->bigWallVertical = p->alienBigWallVertical;
                    f->gunTurret = p->aliensGunTurret;
                    f->unitBase = p->alienBasePrefub;
                }
                break;
        }
        if (const VFXController* vfx = world != nullptr ? world->vFXController : nullptr) {
            TakeRaceEffects(*f, *vfx);
        }
        if (const SoundLibrary* sounds = world != nullptr ? world->soundLibrary : nullptr) {
            TakeRaceSounds(*f, *sounds);
        }
        // Ownership moves to the controller and f is empty afterwards, so everything a side needs
        // must be set above this line.
        AddFaction(std::move(f));
    }
    MakeFactionEnemies();
}

void UnitController::TakeRaceEffects(Faction& f, const VFXController& vfx) {
    switch (f.race) {
        case Race::neutral:
            // A neutral side captures nothing: no sign or capture effect.
            f.dieVfx = vfx.neutralDieVfx;
            f.spawnVfx = vfx.neutralSpawnVfx;
            f.baseDestroyFx = vfx.neutralBaseDestroy;
            break;
        case Race::humans:
            f.dieVfx = vfx.humanDieVfx;
            f.spawnVfx = vfx.humanSpawnVfx;
            f.baseDestroyFx = vfx.humanBaseDestroy;
            f.flagColorObjFx = vfx.humanFlagFx;
            f.capitureFlagFx = vfx.humanCapitureFx;
            break;
        case Race::mutants:
            f.dieVfx = vfx.zombieDieVfx;
            f.spawnVfx = vfx.zombieSpawnVfx;
            f.baseDestroyFx = vfx.zombieBaseDestroy;
            f.flagColorObjFx = vfx.zombieFlagFx;
            f.capitureFlagFx = vfx.zombieCapitureFx;
            break;
        case Race::aliens:
            f.dieVfx = vfx.alienDieVfx;
            f.spawnVfx = vfx.alienSpawnVfx;
            f.baseDestroyFx = vfx.alienBaseDestroy;
            f.flagColorObjFx = vfx.alienFlagFx;
            f.capitureFlagFx = vfx.alienCapitureFx;
            break;
    }
}

// Returns the member list itself, so callers add to and erase from the real one. Neutral leaves
// the switch and shares the final return, which also catches a value outside the enum.
std::vector<Faction*>& UnitController::RaceList(Race race) {
    switch (race) {
        case Race::aliens:
            return factionAliensList;
        case Race::humans:
            return factionHumansList;
        case Race::mutants:
            return factionZombiesList;
        case Race::neutral:
            break;
    }
    return factionNeutralList;
}

Faction& UnitController::AddFaction(std::unique_ptr<Faction> pAsset) {
    auto found = factionDict.find(pAsset->assetIdString);
    if (found != factionDict.end()) {
        // The replaced side leaves the lists and the dictionary but stays in ownedFactions_, so a
        // pointer taken to it earlier remains valid.
        Faction* old = found->second;
        Erase(factionList, old);
        // A replaced side must not linger in its race list either, or it would still be counted.
        Erase(RaceList(old->race), old);
        // The old entry has to go first, since emplace does not overwrite an existing key and
        // lookups would still find the replaced side.
        factionDict.erase(found);
        Debug::LogDebug("found new asset to replace... " + pAsset->assetIdString);
    }
    // Taken before the move below, which empties pAsset; the Faction stays at the same address, so
    // the reference holds.
    Faction& f = *pAsset;
    ownedFactions_.push_back(std::move(pAsset));
    factionList.push_back(&f);
    factionDict.emplace(f.assetIdString, &f);
    RaceList(f.race).push_back(&f);
    return f;
}

// Makes every side the enemy of all others, neutral and same-race sides included: the 13 rows of
// InitFactions give each side 12 enemies. It appends without clearing, so a second run over the
// same sides would list each enemy twice.
void UnitController::MakeFactionEnemies() {
    for (Faction* f : factionList) {
        for (Faction* other : factionList) {
            if (other != f) {
                f->enemies.push_back(other);
            }
        }
    }
}

// Uses find rather than indexing, so asking for an unknown key adds no empty entry and gives null.
Faction* UnitController::GetFaction(std::string_view pID) const {
    auto it = factionDict.find(std::string(pID));
    return it == factionDict.end() ? nullptr : it->second;
}

const Sprite& UnitController::NewColorLine(Color color) {
    constexpr int kWidth = 16;
    constexpr int kHeight = 2;
    auto line = std::make_unique<ColorLine>();
    line->texture = std::make_unique<Texture2D>(kWidth, kHeight);
    // Alpha is forced to 1, so a side with the faded colour (1, 0, 0, 0.3) still gets a solid red
    // line.
    line->texture->Fill(Color32::FromColor(Color{color.r, color.g, color.b, 1.0f}));
    line->texture->Apply();
    line->sprite = Sprite::Create(*line->texture, Rect{0.0f, 0.0f, float(kWidth), float(kHeight)});
    // The texture and the sprite cut from it are kept together for as long as the controller holds
    // the line. Each line is its own heap object, so the returned reference, whose address
    // InitFactions stores in the side, survives growth of the list.
    colorLines_.push_back(std::move(line));
    return colorLines_.back()->sprite;
}

// Adds up the live unit lists of the neutral sides, so it gives 0 before any side exists.
int UnitController::GetNeutralUnitsCount() const {
    int count = 0;
    for (const Faction* f : factionNeutralList) {
        count += static_cast<int>(f->allFactionUnitsList.size());
    }
    return count;
}

}  // namespace regolith
