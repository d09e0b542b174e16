/*
 * Turns a save slot into JSON text and back by way of tables that pair each key with a pointer to
 * a record's member. Writing and reading walk the same tables, so a field is described once and
 * both directions agree on its name and type. Write lays out the outer object by hand and lets
 * RecordJson produce one line per list element. Read goes from the cheap checks to the detailed
 * ones: nesting, syntax, the set of top keys, then each list through ListFrom and RecordFrom,
 * stopping at the first problem.
 */
#include "SaveJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace regolith {

namespace {

using Json = nlohmann::ordered_json;

// One alternative for each member type a record may have. A new type needs its own branch in
// RecordFrom, whose last branch takes what is left to be a list of Vector3, and must suit the
// general branch of RecordJson or get one there.
template <class R>
using Member = std::variant<std::int32_t R::*, SavedEnum R::*, bool R::*, std::vector<std::int32_t> R::*,
                            std::vector<Vector3> R::*>;

template <class R>
struct Field {
    const char* name;
    Member<R> member;
};

// The order here is the order of the keys in the written text, since the JSON type keeps insertion
// order. A member without a row would be left out of the export with no error, and its key would
// be refused on reading.
const Field<NodeForSave> kNodeFields[] = {
    {"x", &NodeForSave::x},
    {"z", &NodeForSave::z},
    {"t", &NodeForSave::t},
    {"mo", &NodeForSave::mo},
    {"mot", &NodeForSave::mot},
    {"s", &NodeForSave::s},
    {"bt", &NodeForSave::bt},
    {"bsId", &NodeForSave::bsId},
    {"id", &NodeForSave::id},
    {"ownerFlagId", &NodeForSave::ownerFlagId},
    {"ct", &NodeForSave::ct},
    {"stoneSize", &NodeForSave::stoneSize},
    {"wallType", &NodeForSave::wallType},
    {"turretType", &NodeForSave::turretType},
    {"canSetSpawnerOrFlagSave", &NodeForSave::canSetSpawnerOrFlagSave},
    {"dangerZoneSave", &NodeForSave::dangerZoneSave},
    {"stoneNodeSave", &NodeForSave::stoneNodeSave},
    {"basesConfigs", &NodeForSave::basesConfigs},
    {"basesConfigsCenters", &NodeForSave::basesConfigsCenters},
    {"pixelId", &NodeForSave::pixelId},
};
const Field<UnitForSave> kUnitFields[] = {
    {"x", &UnitForSave::x},
    {"z", &UnitForSave::z},
    {"unitName", &UnitForSave::unitName},
    {"spawnedBaseId", &UnitForSave::spawnedBaseId},
    {"faction", &UnitForSave::faction},
};
const Field<FloorGodSkillForSave> kSkillFields[] = {
    {"x", &FloorGodSkillForSave::x},
    {"z", &FloorGodSkillForSave::z},
};
const Field<MeetPointForSave> kMeetFields[] = {
    {"x", &MeetPointForSave::x},
    {"z", &MeetPointForSave::z},
    {"s", &MeetPointForSave::s},
};

// Chooses the table from the record type at compile time. The general template has no body, so a
// record type without a specialisation fails to build instead of being written empty.
template <class R>
std::span<const Field<R>> FieldsOf();
template <>
std::span<const Field<NodeForSave>> FieldsOf() {
    return kNodeFields;
}
template <>
std::span<const Field<UnitForSave>> FieldsOf() {
    return kUnitFields;
}
template <>
std::span<const Field<FloorGodSkillForSave>> FieldsOf() {
    return kSkillFields;
}
template <>
std::span<const Field<MeetPointForSave>> FieldsOf() {
    return kMeetFields;
}

// JSON has no NaN or infinity; they travel as texts.
Json FloatJson(float v) {
    if (std::isnan(v)) {
        return "nan";
    }
    if (std::isinf(v)) {
        return v > 0 ? "inf" : "-inf";
    }
    // A float widens to a double exactly, and the double's shortest text reads back to it.
    return static_cast<double>(v);
}

// The returned text is the end of a sentence, such as \"a number\", which the caller puts after
// the place and \"must hold\".
std::optional<std::string> FloatFrom(const Json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (s == "inf") {
            out = std::numeric_limits<float>::infinity();
        } else if (s == "-inf") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return "a number, \"nan\", \"inf\" or \"-inf\"";
        }
        return std::nullopt;
    }
    if (!j.is_number()) {
        return "a number";
    }
    const double d = j.get<double>();
    // The comparison is made in double, before narrowing: 1e39 fits a double but not a float, and
    // converting it would be undefined behaviour.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return "a number within single precision";
    }
    out = static_cast<float>(d);
    return std::nullopt;
}

std::optional<std::string> IntFrom(const Json& j, std::int32_t& out) {
    // A value written as 3.0 is refused too, because the parser stores it as floating point. So
    // are integers too long for 64 bits, which it also stores that way.
    if (!j.is_number_integer()) {
        return "a whole number";
    }
    // The parser keeps non-negative integers as unsigned. They are compared as such because
    // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass the range
    // check.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return "a whole number within 32 bits";
        }
    } else {
        const std::int64_t v = j.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return "a whole number within 32 bits";
        }
    }
    out = static_cast<std::int32_t>(j.get<std::int64_t>());
    return std::nullopt;
}

// A slot nests five levels deep (the slot, a list, a record, the centres, one centre). A tree of
// hostile depth is refused before it is built: copying or freeing it would recurse that deep.
constexpr int kMaxNesting = 16;

// Scans the raw text without building anything, counting open brackets. With a limit of 16 the
// seventeenth bracket open at once ends the scan. Whether brackets match is left to the parser.
bool NestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside a text are not nesting, so a title like \"[[[\" adds no depth. The
        // character after a backslash is skipped, or an escaped quote would seem to end the text.
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The lambda is compiled once for each alternative of Member, and V selects the branch for that
// type. With omitDefaults, a node where just x is set, to 3, becomes {\"x\":3}.
template <class R>
Json RecordJson(const R& record, bool omitDefaults) {
    Json out = Json::object();
    for (const Field<R>& f : FieldsOf<R>()) {
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::vector<Vector3>>) {
                    if (omitDefaults && value.empty()) {
                        // This leaves the lambda, so one field is skipped and the loop goes on
                        // with the next.
                        return;
                    }
                    Json list = Json::array();
                    for (const Vector3& v : value) {
                        list.push_back(Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}));
                    }
                    out[f.name] = std::move(list);
                } else if constexpr (std::is_same_v<V, SavedEnum>) {
                    // Enumerations travel as their numbers, as the restore reads them.
                    if (!omitDefaults || value != V{}) {
                        out[f.name] = ValueOf(value);
                    }
                } else {
                    // V{} is 0, false or an empty list, depending on which of the remaining types
                    // the member has.
                    if (omitDefaults && value == V{}) {
                        return;
                    }
                    out[f.name] = value;
                }
            },
            f.member);
    }
    return out;
}

// An absent key is no error: the member keeps what the record held on entry, which is how omitted
// defaults come back. An unknown key is an error, so a misspelt name is not mistaken for an
// omitted field. The argument where carries the place, giving messages such as
// save_nodeForSave[3].x must be a whole number.
template <class R>
std::optional<std::string> RecordFrom(const Json& j, R& record, const std::string& where) {
    if (!j.is_object()) {
        return where + " must be an object";
    }
    for (const auto& item : j.items()) {
        // Named, not bound: a lambda below takes them, which older compilers refuse for bindings.
        const std::string& key = item.key();
        const Json& value = item.value();
        const Field<R>* field = nullptr;
        for (const Field<R>& f : FieldsOf<R>()) {
            if (key == f.name) {
                field = &f;
            }
        }
        if (field == nullptr) {
            return where + " has an unknown key \"" + key + "\"";
        }
        const std::string at = where + "." + key;
        // The return type is spelled out because the branches return both strings and nullopt,
        // from which no single type could be deduced.
        std::optional<std::string> problem = std::visit(
            [&](auto member) -> std::optional<std::string> {
                auto& target = record.*member;
                using V = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<V, bool>) {
                    if (!value.is_boolean()) {
                        return at + " must be true or false";
                    }
                    target = value.template get<bool>();
                } else if constexpr (std::is_same_v<V, std::int32_t>) {
                    if (auto bad = IntFrom(value, target)) {
                        return at + " must be " + *bad;
                    }
                } else if constexpr (std::is_same_v<V, SavedEnum>) {
                    // The number is read into a plain integer first, as IntFrom cannot write to an
                    // enumeration. It checks the 32-bit range, not whether the number names a
                    // known value.
                    std::int32_t number = 0;
                    if (auto bad = IntFrom(value, number)) {
                        return at + " must be " + *bad;
                    }
                    target = static_cast<SavedEnum>(number);
                } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
                    if (!value.is_array()) {
                        return at + " must be a list";
                    }
                    // Sized once up front, so the elements can be filled in place and the index in
                    // a message is the index in the list.
                    target.resize(value.size());
                    for (std::size_t i = 0; i < value.size(); ++i) {
                        if (auto bad = IntFrom(value[i], target[i])) {
                            return at + "[" + std::to_string(i) + "] must be " + *bad;
                        }
                    }
                } else {
                    if (!value.is_array()) {
                        return at + " must be a list";
                    }
                    target.resize(value.size());
                    for (std::size_t i = 0; i < value.size(); ++i) {
                        const Json& v = value[i];
                        if (!v.is_array() || v.size() != 3) {
                            return at + "[" + std::to_string(i) + "] must be a list of three numbers";
                        }
                        // Pointers to the three parts let one loop read x, y and z in order with
                        // the same check.
                        float* parts[3] = {&target[i].x, &target[i].y, &target[i].z};
                        for (std::size_t k = 0; k < 3; ++k) {
                            if (auto bad = FloatFrom(v[k], *parts[k])) {
                                return at + "[" + std::to_string(i) + "] must hold " + *bad;
                            }
                        }
                    }
                }
                return std::nullopt;
            },
            field->member);
        if (problem) {
            return problem;
        }
    }
    return std::nullopt;
}

// Each record is dumped without indentation and so stays on one line. An empty list closes on the
// same line as [], and last drops the comma, which JSON does not allow after the final member.
template <class R>
void AppendList(std::string& out, const char* name, const std::vector<R>& list, bool last) {
    out += "  \"";
    out += name;
    out += "\": [";
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        out += RecordJson(list[i], true).dump();
    }
    out += list.empty() ? "]" : "\n  ]";
    out += last ? "\n" : ",\n";
}

template <class R>
std::optional<std::string> ListFrom(const Json& top, const char* name, std::vector<R>& list) {
    // The lookup with at throws on a missing key, so Read must have checked the top keys before it
    // comes here.
    const Json& j = top.at(name);
    if (!j.is_array()) {
        return std::string(name) + " must be a list";
    }
    // Clearing before resizing makes each element a new one. With resize alone, records already in
    // the list would keep old values wherever the text omits a key.
    list.clear();
    list.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (auto problem = RecordFrom(j[i], list[i], std::string(name) + "[" + std::to_string(i) + "]")) {
            return problem;
        }
    }
    return std::nullopt;
}

// Read accepts exactly this set: a key outside it and a key missing from it are both errors. Their
// order in the text does not matter. A key added here must also be written by Write, or its output
// could no longer be read back.
constexpr const char* kTopKeys[] = {
    "save_slotName",
    "mapSize",
    "save_nodeForSave",
    "save_unitForSave",
    "save_dinamitesForSave",
    "save_meetPointsForSave",
    "saveVersion",
    "save_minesForSave",
    "save_slurmMinesForSave",
};

}  // namespace

std::string SaveJson::Write(const SaveSlot& slot) {
    std::string out = "{\n";
    // Going through the JSON type quotes and escapes the title, so a quote or line break in it
    // cannot break the text.
    out += "  \"save_slotName\": " + Json(slot.save_slotName).dump() + ",\n";
    out += "  \"mapSize\": " + std::to_string(slot.mapSize) + ",\n";
    // Empty lists are written as well, since Read demands their keys.
    AppendList(out, "save_nodeForSave", slot.save_nodeForSave, false);
    AppendList(out, "save_unitForSave", slot.save_unitForSave, false);
    AppendList(out, "save_dinamitesForSave", slot.save_dinamitesForSave, false);
    AppendList(out, "save_meetPointsForSave", slot.save_meetPointsForSave, false);
    out += "  \"saveVersion\": " + std::to_string(slot.saveVersion) + ",\n";
    AppendList(out, "save_minesForSave", slot.save_minesForSave, false);
    AppendList(out, "save_slurmMinesForSave", slot.save_slurmMinesForSave, true);
    out += "}\n";
    return out;
}

// The slot is filled as the checks go along. After a problem it may hold a title and some lists
// but not others, so the caller must not use it then.
std::optional<std::string> SaveJson::Read(std::string_view text, SaveSlot& slot) {
    // This has to come before parsing, because the parser would already build the deep tree.
    if (NestedDeeperThan(text, kMaxNesting)) {
        return "values nested deeper than " + std::to_string(kMaxNesting) + " levels";
    }
    // The last argument turns exceptions off; bad syntax then comes back as a discarded value,
    // tested next.
    const Json top = Json::parse(text, nullptr, false);
    if (top.is_discarded()) {
        return std::string("not JSON");
    }
    if (!top.is_object()) {
        return std::string("the slot must be a JSON object");
    }
    for (const auto& [key, value] : top.items()) {
        bool known = false;
        for (const char* k : kTopKeys) {
            known = known || key == k;
        }
        if (!known) {
            return "unknown key \"" + key + "\"";
        }
    }
    // Checked for all keys at once, so the lookups with at further down cannot throw.
    for (const char* k : kTopKeys) {
        if (!top.contains(k)) {
            return std::string("missing key \"") + k + "\"";
        }
    }
    const Json& title = top.at("save_slotName");
    if (!title.is_string()) {
        return std::string("save_slotName must be a text");
    }
    slot.save_slotName = title.get<std::string>();
    if (auto bad = IntFrom(top.at("mapSize"), slot.mapSize)) {
        return "mapSize must be " + *bad;
    }
    if (auto bad = IntFrom(top.at("saveVersion"), slot.saveVersion)) {
        return "saveVersion must be " + *bad;
    }
    if (auto p = ListFrom(top, "save_nodeForSave", slot.save_nodeForSave)) {
        return p;
    }
    if (auto p = ListFrom(top, "save_unitForSave", slot.save_unitForSave)) {
        return p;
    }
    if (auto p = ListFrom(top, "save_dinamitesForSave", slot.save_dinamitesForSave)) {
        return p;
    }
    if (auto p = ListFrom(top, "save_meetPointsForSave", slot.save_meetPointsForSave)) {
        return p;
    }
    if (auto p = ListFrom(top, "save_minesForSave", slot.save_minesForSave)) {
        return p;
    }
    return ListFrom(top, "save_slurmMinesForSave", slot.save_slurmMinesForSave);
}

}  // namespace regolith
