#pragma once

#include "units/weapons/RaceWeapons.h"

namespace regolith {

class GameObject;

// Human blades, bats, fists and the engineer's hammer.
class HumanKnifeWeapon : public HumanMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class HumanSwordWeapon : public HumanMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class HumanBaseBallWeapon : public HumanMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

class HumanTrancheonWapon : public HumanMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
};

// Fists, left and right in turn.
class HumanPerchiWeapon : public HumanMeleeWeapon {
public:
    GameObject* rightArm = nullptr;
    GameObject* leftArm = nullptr;
    bool isRightPunch = true;

    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;

private:
    // The arm of the swing under way.
    Transform* ArmOfSwing() const;
};

// The engineer's tool: no blow of its own; in the player's hands it fires a pistol bullet.
class HumanEngeneerHummer : public HumanMeleeWeapon {
public:
    void GetWeaponSettings() override;
    void MakePunch() override;
    void AfterPunch() override;
    void MakeBuildingPunch() override;
};

}  // namespace regolith
