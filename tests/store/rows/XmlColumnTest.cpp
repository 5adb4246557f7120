#include "store/rows/XmlColumn.h"

#include <gtest/gtest.h>

TEST(XmlColumn, PermissionSetRoundTripsThroughAVResourceDocument)
{
    const std::set<std::string> permission{"edit", "login", "wall & scene"};
    const std::string text = WriteXmlColumn(permission);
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
    const std::map<std::string, std::string> extra{{"ip", "10.0.0.1"}, {"port", "<5800>"}};
    std::map<std::string, std::string> read;
    ReadXmlColumn(WriteXmlColumn(extra), read);
    EXPECT_EQ(read, extra);
}

TEST(XmlColumn, TextThatIsNoDocumentLeavesTheFieldAsItWas)
{
    for (const char* text : {"", "not xml", "<VResource><VData><item>a</item>"}) {
        std::set<std::string> read{"kept"};
        ReadXmlColumn(text, read);
        EXPECT_TRUE(read.count("kept")) << text;
    }
}
