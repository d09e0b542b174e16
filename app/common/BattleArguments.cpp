/*
 * Reads the values of --army and --flag into battle setup entries. The text is cut at its colons,
 * at sign and comma, and the pieces go to the side, kind, number and node readers in turn; the
 * first that fails supplies the message. Army and Flag fill a local entry and copy it out only
 * when complete, so Take appends nothing to the setup on a bad value. Repeated options add further
 * entries in the order given.
 */
#include "common/BattleArguments.h"

#include <cstdint>

#include "common/Arguments.h"

namespace regolith {

namespace {

// Largest map side less one: the exact bound is the map's and is checked when the map stands.
constexpr std::int64_t kMaxNode = 511;

// The list is built with the same tests that Side applies, so the message names just the sides
// that would be accepted. The loop relies on the faction values running from 0 without gaps.
std::string Sides(bool forFlag) {
    std::string out;
    for (int i = 0; i < kFactionNameCount; ++i) {
        const auto side = static_cast<FactionName>(i);
        if (forFlag ? BattleSetup::IsFlagSide(side) : BattleSetup::IsArmySide(side)) {
            out += out.empty() ? "" : ", ";
            out += FactionNameToText(side);
        }
    }
    return out;
}

std::optional<std::string> Side(std::string_view option, std::string_view text, bool forFlag,
                                FactionName& out) {
    const std::optional<FactionName> side = FactionNameFromText(text);
    if (!side || !(forFlag ? BattleSetup::IsFlagSide(*side) : BattleSetup::IsArmySide(*side))) {
        return std::string(option) + ": no side \"" + std::string(text) + "\"; sides are " + Sides(forFlag);
    }
    out = *side;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BattleArguments::Node(std::string_view option, std::string_view text, int& x,
                                                 int& z) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::string(option) + " needs a node X,Z, not \"" + std::string(text) + "\"";
    }
    std::int64_t vx = 0, vz = 0;
    const std::string what = std::string(option) + " node";
    // "30,64" gives X 30 and Z 64; "30,64,5" is refused because its Z part is "64,5". x and z are
    // set only once both parts are good.
    if (auto problem = Arguments::WholeNumber(what + " X", text.substr(0, comma), 0, kMaxNode, vx)) {
        return problem;
    }
    if (auto problem = Arguments::WholeNumber(what + " Z", text.substr(comma + 1), 0, kMaxNode, vz)) {
        return problem;
    }
    x = static_cast<int>(vx);
    z = static_cast<int>(vz);
    return std::nullopt;
}

std::optional<std::string> BattleArguments::Army(std::string_view option, std::string_view text,
                                                 BattleSetup::Army& out) {
    const std::size_t at = text.find('@');
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    // second is npos when either colon is missing. Both colons must also come before the at sign,
    // otherwise at - second - 1 below would wrap around to a huge length.
    if (at == std::string_view::npos || second == std::string_view::npos || second > at) {
        return std::string(option) +
               " needs SIDE:KIND:COUNT@X,Z (e.g. humansBlue:humanPistol:40@30,64), not \"" +
               std::string(text) + "\"";
    }
    BattleSetup::Army army;
    if (auto problem = Side(option, text.substr(0, first), false, army.side)) {
        return problem;
    }
    // In humansBlue:humanPistol:40@30,64 first is 10, second is 22 and at is 25, so the kind is 11
    // characters from index 11, the count is 2 characters from 23, and the node starts at 26.
    const std::string_view kind = text.substr(first + 1, second - first - 1);
    const auto unitName = BattleSetup::KindFromText(kind);
    if (!unitName) {
        return std::string(option) + ": no unit kind \"" + std::string(kind) + "\"; kinds are " +
               BattleSetup::KindsList();
    }
    army.kind = *unitName;
    std::int64_t count = 0;
    if (auto problem =
            Arguments::WholeNumber(std::string(option) + " COUNT", text.substr(second + 1, at - second - 1),
                                   1, BattleSetup::kMaxArmyCount, count)) {
        return problem;
    }
    army.count = static_cast<int>(count);
    if (auto problem = Node(option, text.substr(at + 1), army.x, army.z)) {
        return problem;
    }
    out = army;
    return std::nullopt;
}

std::optional<std::string> BattleArguments::Flag(std::string_view option, std::string_view text,
                                                 BattleSetup::FlagOrder& out) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::string(option) + " needs SIDE@X,Z (e.g. humansBlue@40,64), not \"" + std::string(text) +
               "\"";
    }
    BattleSetup::FlagOrder order;
    if (auto problem = Side(option, text.substr(0, at), true, order.side)) {
        return problem;
    }
    if (auto problem = Node(option, text.substr(at + 1), order.x, order.z)) {
        return problem;
    }
    out = order;
    return std::nullopt;
}

std::optional<std::string> BattleArguments::Take(std::string_view option, std::string_view text,
                                                 BattleSetup& setup) {
    // Whatever is not --army is read as a flag, so callers should ask Handles before passing an
    // option on.
    if (option == "--army") {
        BattleSetup::Army army;
        auto problem = Army(option, text, army);
        if (!problem) {
            setup.armies.push_back(army);
        }
        return problem;
    }
    BattleSetup::FlagOrder order;
    auto problem = Flag(option, text, order);
    if (!problem) {
        setup.flags.push_back(order);
    }
    return problem;
}

}  // namespace regolith
