/*
 * Follows the links that classes declare among themselves: down by a linear scan of the named
 * subclasses, up by climbing the parents.
 */
#include "persistence/ClassInfo.h"

namespace regolith {

const ClassInfo* ClassInfo::Subclass(std::uint8_t index) const {
    for (const Inheritance& entry : m_Inheritances) {
        if (entry.index == index) {
            return &entry.subclass();
        }
    }
    return nullptr;
}

std::optional<std::uint8_t> ClassInfo::IndexOf(const ClassInfo& subclass) const {
    for (const Inheritance& entry : m_Inheritances) {
        // Comparing addresses is enough because each class has a single ClassInfo.
        if (&entry.subclass() == &subclass) {
            return entry.index;
        }
    }
    return std::nullopt;
}

void* ClassInfo::UpcastTo(void* object, std::type_index target) const {
    const ClassInfo* cls = this;
    while (cls != nullptr) {
        if (cls->m_Type == target) {
            return object;
        }
        if (cls->m_Parent == nullptr) {
            return nullptr;
        }
        // This runs before cls moves up, since the conversion belongs to the class being left and
        // a base part can lie at another address.
        object = cls->m_ToParent(object);
        cls = cls->Parent();
    }
    return nullptr;
}

}  // namespace regolith
