/*
 * Finds and stores class tables under a mutex, and checks that the subclasses a class names lead
 * back to it.
 */
#include "persistence/FieldContext.h"

namespace regolith {

FieldContext& FieldContext::Instance() {
    static FieldContext context;
    return context;
}

const ClassInfo* FieldContext::Find(std::type_index type) const {
    std::lock_guard<std::mutex> lock(threadHandle);
    auto it = m_Tables.find(type);
    return it == m_Tables.end() ? nullptr : it->second.get();
}

const ClassInfo& FieldContext::Insert(std::unique_ptr<ClassInfo> info) {
    std::lock_guard<std::mutex> lock(threadHandle);
    // If the class already has a table, try_emplace keeps it and the new one dies with `info`, so
    // references handed out earlier stay valid.
    auto [it, inserted] = m_Tables.try_emplace(info->CppType(), std::move(info));
    return *it->second;
}

std::string FieldContext::CheckSubclasses(const ClassInfo& info, ClassInfo::Resolver self) {
    for (const ClassInfo::Inheritance& entry : info.m_Inheritances) {
        const ClassInfo& subclass = entry.subclass();
        // Compare resolvers rather than call them: `self` is still being built.
        ClassInfo::Resolver up = subclass.ParentResolver();
        // Climbs one parent at a time; ending on null means the chain ran out without meeting
        // `self`.
        while (up != nullptr && up != self) {
            up = up().ParentResolver();
        }
        if (up == nullptr) {
            return "Type: " + subclass.Name() + " is named by a ClassInheritanceAttribute of " + info.Name() +
                   " but does not name it as a BaseClass";
        }
    }
    return {};
}

}  // namespace regolith
