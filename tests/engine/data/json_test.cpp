/*
 * Tests the JSON reader and writer, and the loading of saves and content built on them. The parser
 * must keep key order, refuse malformed text and answer odd lookups with absence. A bad save is
 * set aside without a fault, while bad content is reported as one.
 */
#include "engine/data/json.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    const std::string text = R"({"z":[1,-2.5,true,null,{},[]],"a":"ñ\"\n","big":1700000000000})";
    auto json = Json::parse(text).value();
    EXPECT_EQ(json.dump(), text);

    // JSON has no NaN, so null is written, and a byte that is not UTF-8 becomes the replacement
    // character. Both keys keep their places.
    json.set("z", std::nan(""));
    json.set("big", "\xff");
    EXPECT_EQ(json.dump(), R"({"z":null,"a":"ñ\"\n","big":")"
                           "\ufffd\"}");
}

TEST(Json, ReadsEscapesNumbersAndARepeatedKeyAsTheStandardHasThem) {
    const auto json = Json::parse(R"( {"a": "\u00e9\ud83d\ude00\/\t", "n": [-0.5E+2, 0, 1e-400], "a": true} )").value();
    // The later value of a repeated key wins but stands in the first one's place. 1e-400 is too
    // small for a double and becomes 0.
    EXPECT_EQ(json.dump(), R"({"a":true,"n":[-50,0,0]})");
    EXPECT_EQ(Json::parse(R"("\u00e9\ud83d\ude00\/\t")")->text(), "\u00e9\U0001F600/\t");
}

TEST(Json, WhatIsMissingOrOfAnotherTypeReadsAsAbsent) {
    const auto json = Json::parse(R"({"list":[7,1.5,1e30,"7"]})").value();
    EXPECT_EQ(json["list"][0].integer(), 7);
    // In turn a fraction, a number too large for an integer, a string, and an index past the end.
    for (std::size_t index = 1; index <= 4; ++index) EXPECT_EQ(json["list"][index].integer(), std::nullopt) << index;
    EXPECT_TRUE(json["no"]["such"][3].isNull());
}

TEST(Json, RefusesMalformedAndAbsurdlyDeepText) {
    // Besides broken syntax, this covers a number too large for a double, half a surrogate pair,
    // and bytes that are not valid UTF-8.
    for (const char* text : {"", "{", "[1,]", "{} x", "\"\xff\"", "1e999", "01", "1.", "+1", "{\"a\":1,}",
                             "\"\\ud83d\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"a\tb\"", "\"\\x\"", "nul"})
        EXPECT_FALSE(Json::parse(text)) << text;
    EXPECT_FALSE(Json::parse(std::string(100000, '[') + std::string(100000, ']')));
    // Brackets inside a string are not nesting, even after an escaped quote.
    EXPECT_TRUE(Json::parse("\"\\\"" + std::string(1000, '[') + '"'));
}

struct JsonStoreTest : EngineTest {
    JsonStoreTest() : EngineTest("") {}
};

TEST_F(JsonStoreTest, EachUnreadableSaveIsKeptAsideAndAGoodOneIsRead) {
    const auto read = [](const Json& table) { return table["coins"].integer() == 5; };
    EXPECT_FALSE(loadSave("users.json", read));
    // The first is cut short. The second is sound JSON but has no coins, so the reader function
    // refuses it.
    for (const char* bad : {"{\"coi", "[]"}) {
        files().write("users.json", bad);
        EXPECT_FALSE(loadSave("users.json", read));
    }
    EXPECT_TRUE(saveTable(Json::Object{{"coins", 5}}, "users.json"));
    EXPECT_TRUE(loadSave("users.json", read));
    EXPECT_EQ(files().read("users.json.damaged", Directory::documents), "{\"coi");
    // The second damaged save gets a number, so it does not overwrite the first.
    EXPECT_EQ(files().read("users.json.damaged2", Directory::documents), "[]");
}

TEST_F(JsonStoreTest, MissingAndCorruptContentIsReported) {
    folder.write("resource/bad.json", "{");
    // The second file is tried only because the first fails, so both faults are expected.
    EXPECT_FALSE(loadTable("bad.json") || loadTable("none.json"));
    faults.expect(Fault::Kind::corruptFile, "bad.json");
    faults.expect(Fault::Kind::missingFile, "none.json");
}

}  // namespace
}  // namespace frostfin
