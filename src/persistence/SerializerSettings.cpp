/*
 * Keeps one password for the whole process behind a mutex, starting from the default.
 */
#include "persistence/SerializerSettings.h"

#include <mutex>

namespace regolith {

namespace {

struct PasswordSetting {
    std::mutex lock;
    std::string value{SerializerSettings::kDefaultPassword};
};

PasswordSetting& Setting() {
    static PasswordSetting setting;
    return setting;
}

}  // namespace

std::string SerializerSettings::Password() {
    PasswordSetting& s = Setting();
    std::lock_guard<std::mutex> guard(s.lock);
    // The copy is made before the guard unlocks, so a later SetPassword cannot change what the
    // caller holds.
    return s.value;
}

void SerializerSettings::SetPassword(std::string password) {
    PasswordSetting& s = Setting();
    std::lock_guard<std::mutex> guard(s.lock);
    s.value = std::move(password);
}

}  // namespace regolith
