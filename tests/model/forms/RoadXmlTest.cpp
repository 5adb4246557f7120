/*
 * Tests the road, endpoint and window rectangle forms by writing each to a full document and
 * reading it back with the matching load function. They fix the element order dest, src, routing,
 * how -1 and large channel numbers are written, and how unknown codes are written and read. They
 * also check that fields missing or unreadable in the input keep their earlier values.
 */
#include "model/forms/RoadXml.h"
#include "model/vocabulary/ResourceTypes.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

SPATH_ROAD FullRoad()
{
    // Channel 0x01020003 is written as 16908291 and channeloutput 128 as HDMI-4K; the matrix hop's
    // outport -1 is written as 4294967295.
    SPATH_ROAD road;
    road.src = {"KOLM_SIGNAL.s1", RT_SIGNAL, -1, 7, "cam"};
    road.dest = {"KOLM_UNIT.u1", RT_UNIT, 0x01020003, 128, "cube"};
    road.routing.push_back({"KOLM_MATRIX.m1", RT_MATRIX, 3, 7, -1, 9, "matrix"});
    road.routing.push_back({"KOLM_PROCESSOR.p1", RT_PROCESSOR, 0, 0, 0x00010200, 5, "proc"});
    return road;
}

} // namespace

TEST(RoadXml, ARoadWithAnEmptySourceAndNoHopsWritesOnlyItsDestination)
{
    SPATH_ROAD road;
    // Only dest is set, so the default source and empty routing are left out of the written item.
    road.dest = {"KOLM_UNIT.u1", RT_UNIT, -1, 7, "cube"};

    const std::string text = WriteItemDocument(road, SaveRoad);
    EXPECT_EQ(text, "<VResource version=\"1\"><item><dest type=\"KOLM_UNIT\" oid=\"KOLM_UNIT.u1\" model=\"cube\">"
                    "<channeloutput>HDMI</channeloutput><channel>4294967295</channel></dest></item></VResource>");

    CXmlArchive reader;
    SPATH_ROAD back;
    // A hop placed before reading shows that a routing with no items leaves the list unchanged.
    back.routing.push_back({});
    ReadItemDocument(reader, text, back, LoadRoad);
    EXPECT_EQ(back.dest, road.dest);
    EXPECT_EQ(back.src, SPATH_ENDPOINT{});
    EXPECT_EQ(back.routing.size(), 1u) << "an empty hop list leaves the list as it was";

    // Reading appended the missing parts, hops first, then the source.
    const std::string afterReading = reader.ToString();
    const size_t routing = afterReading.find("<routing/>");
    const size_t src = afterReading.find("<src>");
    ASSERT_NE(routing, std::string::npos) << afterReading;
    ASSERT_NE(src, std::string::npos) << afterReading;
    EXPECT_LT(afterReading.find("<dest"), routing);
    EXPECT_LT(routing, src);
}

TEST(RoadXml, AFullRoadRoundTripsWithHopsInOrderAndMinusOneKept)
{
    const SPATH_ROAD road = FullRoad();
    const std::string text = WriteItemDocument(road, SaveRoad);
    EXPECT_NE(text.find("<item><dest "), std::string::npos) << "destination first";
    // Expected order inside the item is dest, then src, then routing.
    EXPECT_LT(text.find("<dest "), text.find("<src "));
    EXPECT_LT(text.find("<src "), text.find("<routing>"));
    EXPECT_NE(text.find("<item type=\"KOLM_MATRIX\" oid=\"KOLM_MATRIX.m1\" model=\"matrix\"><inportoutput>HDMI"
                        "</inportoutput><outportoutput>Dual-Link</outportoutput><inport>3</inport>"
                        "<outport>4294967295</outport></item>"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("<channeloutput>HDMI-4K</channeloutput><channel>16908291</channel>"), std::string::npos);

    // Equality after the round trip shows -1 values and hop order survive reading.
    EXPECT_EQ(RoundTripItem(road, SaveRoad, LoadRoad), road);
}

TEST(RoadXml, UnknownNamesReadAsZeroAndUnusableNumbersKeepTheField)
{
    SPATH_ROAD road = FullRoad();
    road.src.channeloutput = 10; // not in the signal-type table
    road.src.type = 0x7777;      // not in the resource-type table
    const std::string text = WriteItemDocument(road, SaveRoad);
    EXPECT_NE(text.find("<src type=\"RT_NOTSUPPORTED\""), std::string::npos) << text;
    EXPECT_NE(text.find("<channeloutput>UNKNOWN</channeloutput>"), std::string::npos) << text;

    const SPATH_ROAD back = RoundTripItem(road, SaveRoad, LoadRoad);
    // Both unknown names read back as 0, not as the written codes.
    EXPECT_EQ(back.src.type, 0);
    EXPECT_EQ(back.src.channeloutput, 0);

    CXmlArchive reader;
    SPATH_ENDPOINT end;
    end.channel = 12;
    // "none" is not a number, so channel keeps 12; the lower-case type name still matches RT_UNIT,
    // and oid stays empty because it is absent.
    ReadItemDocument(reader, "<r><item type=\"kolm_unit\"><channel>none</channel></item></r>", end, LoadRoadEnd);
    EXPECT_EQ(end.channel, 12);
    EXPECT_EQ(end.type, RT_UNIT) << "type names compare ignoring case";
    EXPECT_TRUE(end.oid.empty());
}

TEST(RoadXml, WindowRectangleWritesSignedPositionAndUnsignedSize)
{
    // Left and top are written signed, width and height unsigned, so height -1 becomes 4294967295
    // and still reads back as -1.
    const WND_RECT rect{-20, -1, 1920, -1};
    const std::string text = WriteItemDocument(rect, SaveWindowRect);
    EXPECT_EQ(text, "<VResource version=\"1\"><item><left>-20</left><top>-1</top><width>1920</width>"
                    "<height>4294967295</height></item></VResource>");
    EXPECT_EQ(RoundTripItem(rect, SaveWindowRect, LoadWindowRect), rect);

    CXmlArchive reader;
    WND_RECT kept{1, 2, 3, 4};
    // left is replaced with 7, the unreadable width keeps 3, and the absent top and height keep 2
    // and 4.
    ReadItemDocument(reader, "<r><item><left>7</left><width>x</width></item></r>", kept, LoadWindowRect);
    EXPECT_EQ(kept, (WND_RECT{7, 2, 3, 4}));
}
