#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "persistence/ClassDescription.h"
#include "persistence/ClassInfo.h"

namespace regolith {

// The field-table cache: one ClassInfo per described class, built on first use and kept for the
// life of the process. Every lookup and insertion takes the one lock; a table is built outside it
// (building a class builds the subclasses it names, which may be asked for from other threads).
class FieldContext {
public:
    static FieldContext& Instance();

    // The table of a class already built, by its run-time identity; null if none.
    const ClassInfo* Find(std::type_index type) const;

    template <class T>
    static const ClassInfo& Build();

private:
    const ClassInfo& Insert(std::unique_ptr<ClassInfo> info);
    // Builds the subclasses `info` names and checks that each really derives from it.
    static std::string CheckSubclasses(const ClassInfo& info, ClassInfo::Resolver self);

    mutable std::mutex threadHandle;
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> m_Tables;
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = FieldContext::Build<T>();
    return info;
}

template <class T>
const ClassInfo& FieldContext::Build() {
    static_assert(DescribedClass<T>, "the class has no DescribeClass(ClassDescription<T>&)");
    auto info = std::make_unique<ClassInfo>(ClassNameOf(typeid(T)), typeid(T));
    ClassDescription<T> description(*info);
    DescribeClass(description);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->m_Create = []() -> void* { return std::make_unique<T>().release(); };
        info->m_Destroy = [](void* object) { std::unique_ptr<T> owned(static_cast<T*>(object)); };
    }
    info->m_ValueType = &TypeOf<T>;
    std::string fault = CheckSubclasses(*info, &ClassOf<T>);
    if (!fault.empty() && info->m_Error.empty()) {
        info->m_Error = std::move(fault);
    }
    return Instance().Insert(std::move(info));
}

}  // namespace regolith
