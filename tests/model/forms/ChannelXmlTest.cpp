/*
 * Checks the exact XML that SaveInputChannel and SaveOutputChannel produce through
 * WriteItemDocument. The expected strings fix attribute order and which empty elements always
 * appear. They also fix how supported types are named through the output vocabulary and which
 * numbers are written unsigned.
 */
#include "model/forms/ChannelXml.h"
#include "model/vocabulary/ResourceTypes.h"

#include "model/XmlTestSupport.h"

#include <gtest/gtest.h>

TEST(ChannelXml, ADefaultInputWritesOutputCountOneNoDescriptionAndEmptyLists)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = 1;
    // Only logicno is set. output-count still writes 1 and desc is left out, while support and
    // headwater always appear, even empty.
    EXPECT_EQ(WriteItemDocument(input, SaveInputChannel),
        "<VResource version=\"1\"><item logicno=\"1\" output-count=\"1\"><support/><headwater/></item></VResource>");
}

TEST(ChannelXml, AnInputWritesSupportedTypesByNameAndHeadwatersWithUnsignedChannels)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = -1;
    input.desc = "DVI 1";
    input.support = {7, 10};
    input.output_count = -2;
    input.headwater.push_back({"KOLM_SIGNAL.s1", RT_SIGNAL, -1});
    input.headwater.push_back({"KOLM_MATRIX.m1", RT_MATRIX, 4});
    // logicno -1 and a headwater channel -1 are written unsigned as 4294967295, yet output-count
    // -2 keeps its sign. Support 10 is not in the name table and writes "UNKNOWN".
    EXPECT_EQ(WriteItemDocument(input, SaveInputChannel),
        "<VResource version=\"1\"><item logicno=\"4294967295\" desc=\"DVI 1\" output-count=\"-2\"><support>"
        "<item output=\"HDMI\"/><item output=\"UNKNOWN\"/></support><headwater>"
        "<item type=\"KOLM_SIGNAL\" oid=\"KOLM_SIGNAL.s1\"><channel>4294967295</channel></item>"
        "<item type=\"KOLM_MATRIX\" oid=\"KOLM_MATRIX.m1\"><channel>4</channel></item>"
        "</headwater></item></VResource>");
}

TEST(ChannelXml, AnOutputWritesItsAvailableInputsAsNumbers)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = 2;
    EXPECT_EQ(WriteItemDocument(output, SaveOutputChannel),
        "<VResource version=\"1\"><item logicno=\"2\"><support/><availableinput/></item></VResource>");

    // 255 writes the name "MIX" through the same vocabulary as the input's support list.
    output.support = {255};
    output.availableinput = {3, 1};
    // The inputs were given as {3, 1} but come out as 1 then 3.
    EXPECT_EQ(WriteItemDocument(output, SaveOutputChannel),
        "<VResource version=\"1\"><item logicno=\"2\"><support><item output=\"MIX\"/></support><availableinput>"
        "<item>1</item><item>3</item></availableinput></item></VResource>");
}
