/*
 * Copies a material under a suffixed name; the texture stays shared.
 */
#include "platform/Material.h"

namespace regolith {

std::unique_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_unique<Material>(*this);
    copy->name += kInstanceSuffix;
    return copy;
}

}  // namespace regolith
