#pragma once

#include <memory>
#include <vector>

#include "content/EquipmentTemplates.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/Template.h"

namespace regolith {

class InterfaceSprites;
class ShopPrefubController;
class ShopSprites;

// Scene content of the shop: the figures of every slot kind, the catalogue of items each side
// can wear (the worn pieces of the battlefield in the side's shop colour, the side's weapons and
// the god skills as models), their prices, and the templates of the slot, stuff and category
// buttons. Lives on a scene object, so everything it made outlives what uses it.
class ShopTemplates : public Component {
public:
    ShopTemplates(const InterfaceSprites& interfaceSprites, ShopSprites& shopSprites);
    ~ShopTemplates() override;

    // Fills the catalogue; the shop's coloured copies of the pieces are made here.
    void WireInto(ShopPrefubController& catalogue);

    // Price of the item `id` of any list: the first two are free (the looks a new slot starts
    // with), then energy and rubies in turn, dearer further down the list.
    static void PriceOf(int id, int& coints, int& rubies);

private:
    const Template& NewTemplate(std::string name, std::function<void(GameObject&)> build,
                                const Template* base = nullptr);
    Mesh& NewMesh();
    void MakeWeapons();
    void MakeSkills();
    void MakeButtons(const InterfaceSprites& interfaceSprites);

    ShopSprites& sprites_;
    EquipmentTemplates equipment_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Template>> templates_;
    std::vector<const Template*> weapons_[3];
    std::vector<const Template*> skills_;
    Material* sideColours_[3] = {};
    const Template* figures_[4] = {};
    const Template* unitButton_ = nullptr;
    const Template* newSlotButton_ = nullptr;
    const Template* stuffButton_ = nullptr;
    const Template* categoryButton_ = nullptr;
};

}  // namespace regolith
