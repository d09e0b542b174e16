/*
 * Checks JsonTexts::Parse, which turns one flat JSON object into a map of texts. The tests cover
 * good input, a table of bad input with the error each must give, and the mode that keeps values
 * of other types as empty texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonTexts.h"

namespace regolith::test {
namespace {

TEST(JsonTextsTest, AFlatObjectOfTextsParses) {
    // Five pairs but four different keys, hence the size of 4 below.
    const auto r = JsonTexts::Parse(R"({"smallMap": "Small", "giantMap":"Гигантская", "empty": "",
                                        "quote": "say \"hi\"\n", "smallMap": "Small again"})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.texts.size(), 4u);
    EXPECT_EQ(r.texts.at("smallMap"), "Small again");  // a repeated key keeps its last value
    EXPECT_EQ(r.texts.at("giantMap"), "Гигантская");
    EXPECT_EQ(r.texts.at("empty"), "");
    EXPECT_EQ(r.texts.at("quote"), "say \"hi\"\n");
    EXPECT_TRUE(JsonTexts::Parse("{}").ok);
    EXPECT_TRUE(JsonTexts::Parse("\xEF\xBB\xBF{\"a\":\"b\"}").ok);  // a byte-order mark is tolerated
}

// One input that must be refused. `errorMentions` is a fragment of the expected error, not its
// whole text.
struct BadCase {
    const char* name;
    std::string json;
    const char* errorMentions;
};

TEST(JsonTextsTest, MalformedOrWrongShapedInputGivesAClearErrorAndNoTexts) {
    // The fragments tell three kinds of error apart: broken syntax is "malformed", a root that is
    // no object names the "top level", and a value of the wrong type names its key in quotes. The
    // 100000 open brackets must be refused as a wrong root without using up the stack.
    const BadCase cases[] = {
        {"empty input", "", "malformed"},
        {"truncated", R"({"a": "b", "c": )", "malformed"},
        {"trailing garbage", R"({"a": "b"} x)", "malformed"},
        {"array at top", R"(["a", "b"])", "top level"},
        {"string at top", R"("text")", "top level"},
        {"number value", R"({"a": "b", "count": 3})", "\"count\""},
        {"null value", R"({"a": null})", "\"a\""},
        {"nested object", R"({"a": {"b": "c"}})", "\"a\""},
        {"array value", R"({"a": ["b"]})", "\"a\""},
        {"invalid utf-8", "{\"a\": \"\xff\xfe\"}", "malformed"},
        {"deep nesting", std::string(100000, '['), "top level"},
        {"two objects", R"({"a":"b"}{"c":"d"})", "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = JsonTexts::Parse(c.json);
        EXPECT_FALSE(r.ok);
        // Also holds where a good pair came before the bad one, as in "number value": no partial
        // result is handed out.
        EXPECT_TRUE(r.texts.empty());
        EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
    }
}

TEST(JsonTextsTest, NonTextValuesCanBeKeptAsEmptyTexts) {
    const auto r =
        JsonTexts::Parse(R"({"n": 3, "z": null, "t": true, "o": {"x": {"y": "deep"}}, "a": [1, "b"],
                                        "s": "text"})",
                         JsonTexts::NonText::Empty);
    ASSERT_TRUE(r.ok) << r.error;
    // Only keys of the outer object count: "x" and "y" inside "o" add no entries.
    EXPECT_EQ(r.texts.size(), 6u);
    for (const char* key : {"n", "z", "t", "o", "a"}) {
        EXPECT_EQ(r.texts.at(key), "") << key;
    }
    EXPECT_EQ(r.texts.at("s"), "text");
    // The file itself must still be a well-formed object.
    for (const std::string& bad :
         {std::string(R"(["a"])"), std::string(R"({"a": 3)"), "{\"a\": " + std::string(100000, '[')}) {
        // The mode relaxes value types, not syntax. The message is cut to 20 characters because
        // one input is over 100000 long.
        EXPECT_FALSE(JsonTexts::Parse(bad, JsonTexts::NonText::Empty).ok) << bad.substr(0, 20);
    }
}

}  // namespace
}  // namespace regolith::test
