/*
 * Compile-time checks on the field names and types of three settings structs; nothing here runs,
 * so a broken rule stops the build instead of failing a test. Two tools do the work: kIs compares
 * the type of a named field with the wanted one, and the concepts ask whether a field exists at
 * all. A field that must exist is named in decltype, where a missing name is itself a compile
 * error, and a field that must be absent goes through a negated concept.
 */
#include <cstdint>
#include <type_traits>

#include "core/GodSkillsSettings.h"
#include "core/ObjectsSettings.h"
#include "core/WeaponsSettings.h"

namespace regolith {
namespace {

// remove_cvref_t drops const and references before the comparison, so a field declared const float
// still counts as float. The match is otherwise exact: is_same_v allows no conversion, so an
// integer field fails a check for float.
template <class Field, class Want>
constexpr bool kIs = std::is_same_v<std::remove_cvref_t<Field>, Want>;

using W = WeaponsSettings;
using I = std::int32_t;

// Counts, speeds and radii are integers; reload times are floats.
static_assert(kIs<decltype(W::humanAutoGun_Damage), I>);
static_assert(kIs<decltype(W::humanAutoGun_BulletsSpeed), I>);
static_assert(kIs<decltype(W::humanAutoGun_BulletsInCase), I>);
static_assert(kIs<decltype(W::humanAutoGun_VisionRadius), I>);
static_assert(kIs<decltype(W::humanBazooka_DamageRadius), I>);
static_assert(kIs<decltype(W::humanAutoGun_BulletReloadTime), float>);
static_assert(kIs<decltype(W::neutralBull_CaseReloadTime), float>);

// AttackRadius: float where the table writes a decimal point, int where it does not.
static_assert(kIs<decltype(W::humanAutoGun_AttackRadius), float>);
static_assert(kIs<decltype(W::humanGunTurret_AttackRadius), float>);
static_assert(kIs<decltype(W::mutantTank_AttackRadius), float>);
static_assert(kIs<decltype(W::zombieBomb_AttackRadius), float>);
static_assert(kIs<decltype(W::alienRailGun_AttackRadius), I>);
static_assert(kIs<decltype(W::alienHoverTank_AttackRadius), I>);
static_assert(kIs<decltype(W::zombiePoisonMouth_AttackRadius), I>);
static_assert(kIs<decltype(W::zombieZmey_AttackRadius), I>);

// The prefixes joined without an underscore, and the one field of those that keeps it.
static_assert(kIs<decltype(W::alienLaser_RifleDamage), I>);
static_assert(kIs<decltype(W::alienLaser_RifleAttackRadius), I>);
static_assert(kIs<decltype(W::alienBlasterDamage), I>);
static_assert(kIs<decltype(W::alienBlasterCaseReloadTime), float>);
static_assert(kIs<decltype(W::alienBlaster_DamageRadius), I>);
static_assert(kIs<decltype(W::alienGunTurretDamage), I>);
static_assert(kIs<decltype(W::alienStarDamage), I>);
static_assert(kIs<decltype(W::alienArbaletDamage), I>);

// Dashes are fields that do not exist.
template <class T>
concept HasBlasterUnderscoreDamage = requires(T t) {
    // The expression depends on the template parameter, so a missing field turns the concept
    // false. Written directly on W outside a template, it would be a compile error instead.
    t.alienBlaster_Damage;
};
template <class T>
concept HasBlasterPlainDamageRadius = requires(T t) {
    t.alienBlasterDamageRadius;
};
template <class T>
concept HasAutoGunDamageRadius = requires(T t) {
    t.humanAutoGun_DamageRadius;
};
template <class T>
concept HasZombieBombDamage = requires(T t) {
    t.zombieBomb_Damage;
};
template <class T>
concept HasZombieBombReload = requires(T t) {
    t.zombieBomb_BulletReloadTime;
};
template <class T>
concept HasKogotVision = requires(T t) {
    t.zombieKogot_VisionRadius;
};
template <class T>
concept HasKogotAttack = requires(T t) {
    t.zombieKogot_AttackRadius;
};
// A negated check also holds for a misspelled name, so the spelling inside each concept has to be
// exactly the one that must stay absent.
static_assert(!HasBlasterUnderscoreDamage<W>);
static_assert(!HasBlasterPlainDamageRadius<W>);
static_assert(!HasAutoGunDamageRadius<W>);
static_assert(!HasZombieBombDamage<W>);
static_assert(!HasZombieBombReload<W>);
static_assert(!HasKogotVision<W>);
static_assert(!HasKogotAttack<W>);

// Hit points are integers, speeds and damage floats.
static_assert(kIs<decltype(ObjectsSettings::humanHp), I>);
static_assert(kIs<decltype(ObjectsSettings::humanMoveSpeed), float>);
static_assert(kIs<decltype(ObjectsSettings::mutantBombDamage), float>);
static_assert(kIs<decltype(ObjectsSettings::mutantBombDamageRadius), I>);
static_assert(kIs<decltype(GodSkillsSettings::nukeGodSkillDamage), float>);
static_assert(kIs<decltype(GodSkillsSettings::nukeGodSkillDamageRadius), I>);

}  // namespace
}  // namespace regolith
