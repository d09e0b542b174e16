#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/BattleSetup.h"

namespace regolith {

// The battle options both programs take, read with the one number rule of Arguments:
// --army SIDE:KIND:COUNT@X,Z and --flag SIDE@X,Z. Each returns nothing when the value is good,
// otherwise what is wrong with it.
class BattleArguments {
public:
    static constexpr const char* kHelp =
        "  --army SIDE:KIND:COUNT@X,Z  COUNT units of KIND for SIDE around node X,Z (repeatable),\n"
        "                          e.g. humansBlue:humanPistol:40@30,64\n"
        "  --flag SIDE@X,Z         a flag owned by SIDE at node X,Z (neutralFlag: nobody's)\n";

    // "X,Z": a node of the largest map (the map that stands checks its own bound).
    static std::optional<std::string> Node(std::string_view option, std::string_view text, int& x, int& z);
    static std::optional<std::string> Army(std::string_view option, std::string_view text,
                                           BattleSetup::Army& out);
    static std::optional<std::string> Flag(std::string_view option, std::string_view text,
                                           BattleSetup::FlagOrder& out);
    static bool Handles(std::string_view option) { return option == "--army" || option == "--flag"; }
    // Adds the value of --army or --flag to the setup; nothing when it is good.
    static std::optional<std::string> Take(std::string_view option, std::string_view text,
                                           BattleSetup& setup);
};

}  // namespace regolith
