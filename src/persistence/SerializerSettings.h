#pragma once

#include <string>
#include <string_view>

namespace regolith {

// The serializer password: the key of every persisted file. Read from here by every caller so that
// the files one side writes are the files the other reads.
class SerializerSettings {
public:
    static constexpr std::string_view kDefaultPassword = "quietMarbleFog7Lantern41";

    static std::string Password();
    static void SetPassword(std::string password);
};

}  // namespace regolith
