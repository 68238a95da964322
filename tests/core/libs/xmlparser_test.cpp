/*
 * Checks a lenient XML reader and its writer: which text becomes nodes, attributes, numbers and
 * entities, and which input throws an XmlError. The fixture collects log lines, since some
 * mistakes are only logged. The last two tests feed random fragments and very long input, where
 * either a result or an XmlError will do.
 */
#include "core/libs/xmlparser.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace frostfin {
namespace {

using namespace testing;
using namespace xmlparser;

struct XmlParserTest : Test {
    // The sink captures this fixture, so it must be replaced before the log is destroyed.
    ~XmlParserTest() override { setLogSink(formerSink); }

    // Declared before formerSink, whose initialiser installs the sink that writes here.
    std::string log;
    LogSink formerSink = setLogSink([this](const std::string& line) { log += line + "\n"; });
};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

// Swallows only XmlError; any other exception still fails the test.
void parseOrRefuse(std::string_view text) try { ParseXmlText(text); } catch (const XmlError&) {
}

TEST_F(XmlParserTest, AllThatIsNoTagIsText) {
    // Text of blanks alone between tags is dropped, but other text keeps its blanks. A comment is
    // not special: its marks become text and the tag inside it a child. What follows the last
    // closing tag is lost.
    const auto document = ParseXmlText("<?xml?><a>\n <b/>\n <b/> x <!-- <c/> --> 1 < 2</a>ignored");
    const XmlNode a = document.required("a");
    EXPECT_EQ(document.value(), "<?xml?>");
    EXPECT_EQ(a.value(), " x <!--  --> 1 < 2");
    EXPECT_THAT(a.children("b"), SizeIs(2));
    EXPECT_EQ(a.required("c").value(), std::nullopt);
}

TEST_F(XmlParserTest, ReadsAttributesLeniently) {
    // A name is the run of word characters right before the equals sign, so data-x gives x, and
    // blanks around the sign hide an attribute. The quote after open never closes, so reading goes
    // on and finds b. A repeated id is kept twice.
    const auto item = ParseXmlText(R"(<item id="1" id='2 "x"' data-x="&lt;" spaced = "no" open="a b='c'/>)");
    EXPECT_THAT(item.required("item").properties(), ElementsAre(FieldsAre("id", "1"), FieldsAre("id", "2 \"x\""),
                                                                FieldsAre("x", "<"), FieldsAre("b", "c")));
}

TEST_F(XmlParserTest, ARemovedAttributeIsStillReadButNoLongerWritten) {
    XmlNode node = ParseXmlText("<a x='1' y='2'/>").required("a");
    node.removeProperty("x");
    EXPECT_EQ(node.attribute("x"), "1");
    EXPECT_EQ(toString(node, ""), "<a y=\"2\" />\n");
}

TEST_F(XmlParserTest, NumbersMustBeWholeTextsAndFinite) {
    EXPECT_EQ(toNumber(" -1.5e1\n"), -15);
    EXPECT_EQ(toNumber("+.5"), 0.5);
    for (const char* text : {"", " ", "12px", "1,5", "nan", "inf", "1e999", "+-1"})
        EXPECT_EQ(toNumber(text), std::nullopt) << text;

    const auto node = ParseXmlText(R"(<a huge="1e30" on="1.0" off="true"/>)").required("a");
    // A valid number, but too large for an integer.
    EXPECT_EQ(node.integer("huge"), std::nullopt);
    EXPECT_TRUE(node.flag("on"));
    EXPECT_FALSE(node.flag("off"));
    EXPECT_THAT([&] { node.requiredNumber("off"); }, ThrowsMessage<XmlError>(HasSubstr("<a> lacks")));
}

TEST_F(XmlParserTest, DecodesEntitiesInTheirOrder) {
    // Hexadecimal references go first, then decimal ones, then names with &amp; last. So
    // &#x26;#66; turns into &#66; and then B, while &amp;lt; stops at &lt;. Decimal 233 gives the
    // single byte E9, and unknown or oversized references stay as written.
    const std::pair<const char*, const char*> cases[] = {{"&#65;&amp;&lt;&#x41;", "A&<A"},
                                                         {"&amp;lt;", "&lt;"},
                                                         {"&#x26;#66;&#38;gt;", "B>"},
                                                         {"&#233;&#x416;", "\xE9Ж"},
                                                         {"&nbsp;&#;&#99999999999;", "&nbsp;&#;&#99999999999;"}};
    for (const auto& [text, decoded] : cases) EXPECT_EQ(FromXmlString(text), decoded);
    // Works byte by byte, so the two UTF-8 bytes of é become two references.
    EXPECT_EQ(ToXmlString("<a & \"é\">\t\n"), "&lt;a &amp; &quot;&#xC3;&#xA9;&quot;&gt;\t&#xA;");
}

TEST_F(XmlParserTest, AMismatchIsLoggedButAnImbalanceThrows) {
    // The closing a ends b with only a log line; a itself then stays open, and that throws.
    EXPECT_THAT([] { ParseXmlText("<a><b></a>"); }, ThrowsMessage<XmlError>(StrEq("XmlParser: unclosed a")));
    EXPECT_THAT(log, HasSubstr("trying to close b with a at character 7"));
    EXPECT_THAT([] { ParseXmlText("</a>"); }, ThrowsMessage<XmlError>(StrEq("XmlParser: nothing to close with a")));
}

TEST_F(XmlParserTest, WritesAnIndentedTree) {
    const auto root = ParseXmlText(R"(<config v="1"><language>en</language><music/></config>)").required("config");
    EXPECT_EQ(toString(root),
              "<?xml version=\"1.0\"?>\n<config v=\"1\">\n\t<language>en</language>\n\t<music />\n</config>\n");
}

TEST_F(XmlParserTest, SurvivesArbitraryBytes) {
    // The last piece is a single zero byte. The fixed seed below makes a failing round repeatable.
    const std::vector<std::string> pieces{"<",  "</", ">", "/>", "a", "=\"",  "='",
                                          "\"", "&#", "x", "9",  ";", "\xff", {0}};
    Random random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (int length = random.between(0, 24); length > 0; --length) text += random.pick(pieces);
        parseOrRefuse(text);
    }
}

// At this size a quadratic scan takes minutes, and a recursion overflows the stack.
TEST_F(XmlParserTest, HostileTextTakesLinearTime) {
    constexpr int kMany = 300'000;
    const std::clock_t began = std::clock();
    parseOrRefuse(repeated("<a>", kMany) + repeated("</a>", kMany));
    for (const char* piece : {"<a>", "<", "<a ", "text<b/>", "&#x", "&amp;"})
        parseOrRefuse(repeated(piece, kMany) + "<end");
    for (const char* piece : {"n", "n=", "n='", "&#1", "&amp;"})
        parseOrRefuse("<a v=\"" + repeated(piece, kMany) + "\" " + repeated(piece, kMany) + "/>");
    // Processor time, so that a busy machine does not fail the test.
    EXPECT_LT(std::clock() - began, 15 * CLOCKS_PER_SEC);
}

}  // namespace
}  // namespace frostfin
