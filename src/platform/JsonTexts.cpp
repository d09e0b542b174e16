/*
 * Reads a flat JSON object into a map of texts through the callbacks of nlohmann's SAX parser,
 * without building a document tree. Parse gives the reader a result to fill; key() stores the
 * pending name, and the value callback after it stores or refuses the value. A callback that
 * returns false ends the parse, with the reason left in the result's error. Two counters hold the
 * place: depth_ for the outer object, skipDepth_ for containers being passed over.
 */
#include "platform/JsonTexts.h"

#include <exception>

#include <nlohmann/json.hpp>

namespace regolith {

namespace {

// Accepts exactly one flat object of strings. Anything else stops the parse at once, so hostile
// nesting never builds up.
class FlatTextsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using json = nlohmann::json;

    FlatTextsReader(JsonTextsResult& result, JsonTexts::NonText nonText)
        : result_(result), keepNonText_(nonText == JsonTexts::NonText::Empty) {}

    bool null() override { return NotText("null"); }
    bool boolean(bool) override { return NotText("a boolean"); }
    bool number_integer(json::number_integer_t) override { return NotText("a number"); }
    bool number_unsigned(json::number_unsigned_t) override { return NotText("a number"); }
    bool number_float(json::number_float_t, const json::string_t&) override { return NotText("a number"); }
    bool binary(json::binary_t&) override { return NotText("binary data"); }

    bool string(json::string_t& value) override {
        if (skipDepth_ > 0) {
            return true;
        }
        if (depth_ != 1 || !haveKey_) {
            return Fail("the top level is a string, not an object");
        }
        // Assignment overwrites, which is how a repeated key ends up with its last value.
        result_.texts[key_] = std::move(value);
        haveKey_ = false;
        return true;
    }

    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        // depth_ stays 1 here; skipDepth_ alone tracks the nested object, so its closing brace is
        // not taken for the outer one.
        return StartSkip("an object");
    }

    bool key(json::string_t& value) override {
        // Names inside a skipped container must not replace key_ or reach the map.
        if (skipDepth_ > 0) {
            return true;
        }
        key_ = std::move(value);
        haveKey_ = true;
        return true;
    }

    bool end_object() override {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        depth_ = 2;  // done; any further value is an error of the parser itself
        return true;
    }

    bool start_array(std::size_t) override { return StartSkip("an array"); }
    bool end_array() override {
        if (skipDepth_ > 0) {
            --skipDepth_;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        return Fail(std::string("malformed JSON: ") + ex.what());
    }

private:
    // Deeper than any sensible value; keeps a hostile file from piling up the parser's stack.
    static constexpr int kMaxSkipDepth = 64;

    bool NotText(const char* what) {
        if (skipDepth_ > 0) {
            return true;
        }
        if (depth_ == 0) {
            return Fail(std::string("the top level is ") + what + ", not an object");
        }
        if (keepNonText_ && depth_ == 1) {
            // Adds the member if it is new, and wipes an earlier text under the same key.
            result_.texts[key_].clear();
            haveKey_ = false;
            return true;
        }
        return Fail("the value of \"" + key_ + "\" is " + what + ", not a text");
    }
    // An object or array: refused, or kept as an empty text with its contents passed over.
    bool StartSkip(const char* what) {
        if (skipDepth_ > 0) {
            // The outermost skipped container counts as 1, so 64 levels pass and the 65th fails.
            return ++skipDepth_ <= kMaxSkipDepth || Fail("values nested too deeply");
        }
        if (!NotText(what)) {
            return false;
        }
        // Set only after NotText has accepted the container; with a count above 0 NotText would
        // return true at once and not record the key.
        skipDepth_ = 1;
        return true;
    }
    bool Fail(std::string why) {
        if (result_.error.empty()) {
            result_.error = std::move(why);
        }
        return false;
    }

    JsonTextsResult& result_;
    std::string key_;
    bool haveKey_ = false;
    bool keepNonText_ = false;
    int depth_ = 0;
    int skipDepth_ = 0;
};

}  // namespace

JsonTextsResult JsonTexts::Parse(std::string_view json, NonText nonText) {
    JsonTextsResult result;
    try {
        FlatTextsReader reader(result, nonText);
        const bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
        result.ok = ok && result.error.empty();
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = std::string("malformed JSON: ") + e.what();
    }
    // A failure late in the input, such as stray text after the closing brace, also drops the
    // members already read, so a failed result has no partial map.
    if (!result.ok) {
        result.texts.clear();
        if (result.error.empty()) {
            result.error = "malformed JSON";
        }
    }
    return result;
}

}  // namespace regolith
