/*
 * Tests the XML column codec, which writes a container as a VResource version 1 document holding a
 * VData element of items and reads it back into the container. Text that does not parse leaves the
 * target container as it was. For string maps the later tests compare WriteXmlColumn and
 * ReadXmlColumn against WriteXmlColumnWith and ReadXmlColumnWith driven by SaveXmlStringMap and
 * LoadXmlStringMap, requiring identical text and identical read results.
 */
#include "store/rows/XmlColumn.h"

#include "model/archive/XmlContainers.h"

#include <gtest/gtest.h>

TEST(XmlColumn, PermissionSetRoundTripsThroughAVResourceDocument)
{
    // "wall & scene" sends an ampersand through the escaping.
    const std::set<std::string> permission{"edit", "login", "wall & scene"};
    const std::string text = WriteXmlColumn(permission);
    // rfind with position 0 only tests that the text starts with this prefix.
    EXPECT_EQ(text.rfind("<VResource version=\"1\"><VData><item>", 0), 0u) << text;

    std::set<std::string> read;
    ReadXmlColumn(text, read);
    EXPECT_EQ(read, permission);
}

TEST(XmlColumn, EmptyContainersWriteAnEmptyVDataAndReadBackEmpty)
{
    EXPECT_EQ(WriteXmlColumn(std::set<std::string>{}), "<VResource version=\"1\"><VData/></VResource>");
    std::set<std::string> read;
    ReadXmlColumn(WriteXmlColumn(std::set<std::string>{}), read);
    EXPECT_TRUE(read.empty());
}

TEST(XmlColumn, ExtraMapRoundTrips)
{
    // "<5800>" checks that markup characters in values survive.
    const std::map<std::string, std::string> extra{{"ip", "10.0.0.1"}, {"port", "<5800>"}};
    std::map<std::string, std::string> read;
    ReadXmlColumn(WriteXmlColumn(extra), read);
    EXPECT_EQ(read, extra);
}

TEST(XmlColumn, TextThatIsNoDocumentLeavesTheFieldAsItWas)
{
    // A truncated document counts as no document, just like empty or non-XML text.
    for (const char* text : {"", "not xml", "<VResource><VData><item>a</item>"}) {
        std::set<std::string> read{"kept"};
        ReadXmlColumn(text, read);
        EXPECT_TRUE(read.count("kept")) << text;
    }
}

namespace {

using STRING_MAP = std::map<std::string, std::string>;

// Reads through the generic path with the map loader, starting from the given map, so the result
// can be compared with ReadXmlColumn given the same starting map.
STRING_MAP ReadThroughDocument(std::string_view text, STRING_MAP map)
{
    ReadXmlColumnWith(text, map, LoadXmlStringMap);
    return map;
}

} // namespace

// Plain maps are written and read without a document: the texts and the maps must be the document's own.
TEST(XmlColumn, ExtraMapTextsAreTheDocumentsOwn)
{
    // Cases cover an empty key and value, surrounding and blank whitespace, multi-byte UTF-8,
    // markup and quotes, a control character, a CDATA terminator and the empty map.
    const STRING_MAP maps[] = {
        {{"ip", "10.0.0.1"}, {"port", "554"}},
        {{"", ""}},
        {{"name", " leading and trailing "}, {"utf8", "K\xC3\xB6ln \xE5\x8C\x97\xE4\xBA\xAC"}},
        {{"markup", "<5800>"}, {"amp", "a & b"}, {"quotes", "\"q\" 'a'"}},
        {{"blank", "   "}, {"tab", "a\tb"}, {"lines", "a\r\nb\n"}, {"control", std::string("a\x01" "b")}},
        {{"k", "]]>"}, {"x", "plain"}},
        {},
    };
    for (const STRING_MAP& map : maps) {
        const std::string text = WriteXmlColumn(map);
        EXPECT_EQ(text, WriteXmlColumnWith(map, SaveXmlStringMap));
        // Both readers start from a "kept" entry, so they must also agree on whether existing
        // entries survive.
        STRING_MAP read{{"kept", "1"}};
        ReadXmlColumn(text, read);
        EXPECT_EQ(read, ReadThroughDocument(text, {{"kept", "1"}})) << text;
    }
}

TEST(XmlColumn, ExtraMapTextsOfOtherShapesReadAsTheDocumentReadsThem)
{
    // Shapes cover a repeated key, stray whitespace, another version or root, swapped or missing
    // children, entities and CDATA, an unclosed root, an unknown child, empty VData, and text that
    // is no XML.
    const char* const texts[] = {
        "<VResource version=\"1\"><VData><item><first>a</first><second>1</second></item>"
        "<item><first>a</first><second>2</second></item></VData></VResource>",
        "<VResource version=\"1\"><VData> <item><first>a</first><second>1</second></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first>a</first><second>1</second></item></VData></VResource> ",
        "<VResource version=\"2\"><VData><item><first>a</first><second>1</second></item></VData></VResource>",
        "<Other version=\"1\"><VData><item><first>a</first><second>1</second></item></VData></Other>",
        "<VResource version=\"1\"><VData><item><second>1</second><first>a</first></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first>a</first></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first>a&amp;b</first><second>&lt;</second></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first><![CDATA[a<b]]></first><second>1</second></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first>  </first><second>1</second></item></VData></VResource>",
        "<VResource version=\"1\"><VData><item><first>a</first><second>1</second></item></VData>",
        "<VResource version=\"1\"><VData><item><first>a</first><second>1</second></item><other/></VData></VResource>",
        "<VResource version=\"1\"><VData/></VResource>",
        "<VResource version=\"1\"><VData></VData></VResource>",
        "",
        "not xml",
    };
    for (const char* text : texts) {
        STRING_MAP read{{"kept", "1"}};
        ReadXmlColumn(text, read);
        EXPECT_EQ(read, ReadThroughDocument(text, {{"kept", "1"}})) << text;
    }
}
