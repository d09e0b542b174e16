/*
 * Dresses a shop figure from the ids in its slot record and stores changes to that record. MyStart
 * loads the record or a default look, takes the side's base numbers from the settings and calls
 * ActivateLook, which replaces all the worn pieces. Wear changes one id and goes through the same
 * rebuild. Awake must come first, because the world pointer it stores leads to both the catalogue
 * and the settings. A spawned pointer is null wherever no piece was built, so code that reads one
 * has to check it.
 */
#include "progression/shop/ShopUnit.h"

#include "core/ObjectsSettings.h"
#include "core/World.h"
#include "persistence/SerializerSettings.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "progression/shop/ShopPrefubController.h"
#include "progression/shop/ShopSlotFile.h"
#include "units/BasicBody.h"
#include "units/BasicBoots.h"
#include "units/BasicEyes.h"
#include "units/BasicHat.h"
#include "units/BasicWeapon.h"

namespace regolith {

namespace {

using Side = EnumsList::UnitSide;
using Kind = StuffCategoryButton;

// The fallback is a function-local static, so the returned reference stays valid after the call.
const ObjectsSettings& SettingsOf(const World* world) {
    static const ObjectsSettings defaults;
    return world != nullptr && world->objectSettings != nullptr ? *world->objectSettings : defaults;
}

// Returning a reference lets one mapping serve both reading in WornId and writing in Wear. Boots
// leave the switch for the final return, which also takes any kind without a case.
std::int32_t& IdOf(UnitData& data, Kind kind) {
    switch (kind) {
        case Kind::hats:
            return data.hatId;
        case Kind::eyes:
            return data.eyeId;
        case Kind::body:
            return data.bodyId;
        case Kind::weapons:
            return data.weaponId;
        case Kind::boots:
            break;
    }
    return data.bootId;
}

}  // namespace

void ShopUnit::Awake() {
    world = World::instance;
}

UnitData ShopUnit::DefaultLook(std::int32_t slotId) {
    const std::int32_t id = slotId == 1 ? 1 : 0;
    return UnitData{id, id, id, id, id};
}

void ShopUnit::MyStart() {
    pass = SerializerSettings::Password();
    filePath = ShopSlotFile::PathOf(unitSide, slotId);
    const DataFileReader::Result read = ShopSlotFile::Read(filePath, unitData);
    if (!read.ok()) {
        unitData = DefaultLook(slotId);
        // A failed read always ends in the default look, but the file on disk is replaced only
        // where the reader permits it.
        if (read.mayWrite()) {
            SaveData();
        }
    }
    // These are the side's bare numbers; changes from worn pieces are not folded into them. Any
    // side but aliens and zombies takes the human values.
    const ObjectsSettings& settings = SettingsOf(world);
    switch (unitSide) {
        case Side::aliens:
            hp = float(settings.alienHp);
            moveSpeed = settings.alienMoveSpeed;
            break;
        case Side::zombies:
            hp = float(settings.zombieHp);
            moveSpeed = settings.zombieMoveSpeed;
            break;
        default:
            hp = float(settings.humanHp);
            moveSpeed = settings.humanMoveSpeed;
            break;
    }
    ActivateLook();
}

void ShopUnit::SaveData() const {
    ShopSlotFile::Write(filePath, unitData);
}

std::int32_t ShopUnit::WornId(Kind kind) const {
    // The cast only lets a const method share IdOf; the id is read and nothing is written.
    return IdOf(const_cast<UnitData&>(unitData), kind);
}

void ShopUnit::TakeOff() {
    // The casts bring five pointer types to their common base so that one loop can handle them.
    for (BasicStuff* piece : {static_cast<BasicStuff*>(spawnedHat), static_cast<BasicStuff*>(spawnedBody),
                              static_cast<BasicStuff*>(spawnedEye), static_cast<BasicStuff*>(spawnedBoots),
                              static_cast<BasicStuff*>(spawnedWeapon)}) {
        if (piece != nullptr) {
            // Hidden now, gone at the end of the frame: the new look shows alone from this frame.
            piece->gameObject().SetActive(false);
            scene().Destroy(piece->gameObject());
        }
    }
    // Cleared at once because the objects are about to go. A piece that is not rebuilt, such as a
    // zombie's eyes, would otherwise leave a dangling pointer.
    spawnedHat = nullptr;
    spawnedBody = nullptr;
    spawnedEye = nullptr;
    spawnedBoots = nullptr;
    spawnedWeapon = nullptr;
}

BasicStuff* ShopUnit::PutOn(Kind kind, std::int32_t id, Transform& parent) {
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    if (catalogue == nullptr) {
        return nullptr;
    }
    const std::vector<ShopItem>& items = catalogue->ItemsOf(unitSide, kind);
    // A file may name an item the lists do not have; the plain item stands in for it.
    const std::int32_t kept = ShopSlotFile::KeepInList(id, items.size());
    // Emptiness is tested first: KeepInList returns 0 for an empty list, and the index after `||`
    // would then read outside it.
    if (items.empty() || items[static_cast<std::size_t>(kept)].recipe == nullptr) {
        return nullptr;
    }
    GameObject& piece = scene().Instantiate(*items[static_cast<std::size_t>(kept)].recipe, &parent);
    return piece.GetComponent<BasicStuff>();
}

void ShopUnit::ActivateLook() {
    TakeOff();
    const ShopPrefubController* catalogue = world != nullptr ? world->shopPrefubController : nullptr;
    if (catalogue != nullptr) {
        // The record itself is mended, so WornId and a later save see the ids really worn. The
        // sizes are matched by position to UnitLimits: hats, bodies, boots, weapons, eyes.
        ShopSlotFile::Mend(unitData, {catalogue->ItemsOf(unitSide, Kind::hats).size(),
                                      catalogue->ItemsOf(unitSide, Kind::body).size(),
                                      catalogue->ItemsOf(unitSide, Kind::boots).size(),
                                      catalogue->ItemsOf(unitSide, Kind::weapons).size(),
                                      catalogue->ItemsOf(unitSide, Kind::eyes).size()});
    }
    Transform& self = transform();
    // The cast gives null both when nothing was built and when the piece is of another class.
    spawnedHat = dynamic_cast<BasicHat*>(PutOn(Kind::hats, unitData.hatId, self));
    spawnedBody = dynamic_cast<BasicBody*>(PutOn(Kind::body, unitData.bodyId, self));
    spawnedBoots = dynamic_cast<BasicBoots*>(PutOn(Kind::boots, unitData.bootId, self));
    if (unitSide != Side::zombies) {
        spawnedEye = dynamic_cast<BasicEyes*>(PutOn(Kind::eyes, unitData.eyeId, self));
    }
    // The body must be built before the weapon, because the weapon hangs from the body's mount
    // point. Without a body or a mount point it hangs from the figure itself.
    Transform* hand =
        spawnedBody != nullptr && spawnedBody->weaponPositon != nullptr ? spawnedBody->weaponPositon : &self;
    spawnedWeapon = dynamic_cast<BasicWeapon*>(PutOn(Kind::weapons, unitData.weaponId, *hand));
    if (spawnedWeapon != nullptr) {
        // The figures show the weapon's own numbers at once, not from the next frame.
        spawnedWeapon->GetWeaponSettings();
    }
}

void ShopUnit::Wear(Kind kind, std::int32_t id, bool keep) {
    IdOf(unitData, kind) = id;
    // The whole figure is rebuilt even for one item, since a new body also brings a new parent for
    // the weapon. Saving comes afterwards so that mended ids are stored: with 4 hats in the list,
    // wearing hat 9 saves 0.
    ActivateLook();
    if (keep) {
        SaveData();
    }
}

}  // namespace regolith
