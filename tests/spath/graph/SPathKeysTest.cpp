/*
 * Tests the helpers that build text keys for sub-devices from a board entry, and the numeric codes
 * for display areas. Entry fixes the ip and the cube and varies only slot and channel. Each
 * expected string or number therefore shows how one helper places these fields.
 */
#include "spath/graph/SPathKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

SIGNAL_BOARD Entry(unsigned int slot, unsigned int channel)
{
    SIGNAL_BOARD entry;
    entry.ip = "10.0.0.1";
    // The cube {3, 7} appears reversed in the port key, as 7-3.
    entry.cube = {3, 7};
    entry.slot = slot;
    entry.channel = channel;
    return entry;
}

struct KeyCase {
    const char* what;
    std::function<std::string()> make;
    const char* expected;
};

TEST(SPathKeysTest, SubDeviceNamesFollowTheirPatterns)
{
    const SIGNAL_BOARD entry = Entry(2, 3);
    // Channels 1 and 2 give the pair 1_2, and every other channel tried (3, 0 and 0xFFFFFFFF)
    // gives 3_4. The channel key prints slot and channel as signed numbers, so 0xFFFFFFFF and
    // 0xFFFFFFFE read -1 and -2. The two-number port key puts its second number first.
    const KeyCase cases[] = {
        {"name key", [&] { return MakeSPathNameKey("P", entry); }, "10.0.0.1|P"},
        {"pair key, channel 3", [&] { return MakeSPathPairKey("P", entry); }, "10.0.0.1_3_4|P"},
        {"pair key, channel 1", [] { return MakeSPathPairKey("P", Entry(2, 1)); }, "10.0.0.1_1_2|P"},
        {"pair key, channel 2", [] { return MakeSPathPairKey("P", Entry(2, 2)); }, "10.0.0.1_1_2|P"},
        {"pair key, channel 0", [] { return MakeSPathPairKey("P", Entry(2, 0)); }, "10.0.0.1_3_4|P"},
        {"pair key, channel -1", [] { return MakeSPathPairKey("P", Entry(2, 0xFFFFFFFF)); }, "10.0.0.1_3_4|P"},
        {"channel key", [&] { return MakeSPathChannelKey("P", entry); }, "10.0.0.1:2-3|P"},
        {"channel key, negative numbers", [] { return MakeSPathChannelKey("P", Entry(0xFFFFFFFF, 0xFFFFFFFE)); },
         "10.0.0.1:-1--2|P"},
        {"channel key from a text", [] { return MakeSPathChannelKey("PROC.1", "OUT", 4, 5); }, "OUT:4-5|PROC.1"},
        {"port key", [&] { return MakeSPathPortKey(entry.cube, "P"); }, "7-3|P"},
        {"port key from two numbers", [] { return MakeSPathPortKey(4, 9, "PROC.1"); }, "9-4|PROC.1"},
        {"audio key", [] { return MakeSPathAudioKey("P"); }, "Audio|P"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.make(), c.expected);
    }
}

TEST(SPathKeysTest, DisplayAreaCodesKeepTwelveSlotBitsAndLetAWideChannelRunIntoThem)
{
    struct CodeCase {
        const char* what;
        uint32_t code;
        uint32_t expected;
    };
    // Each code starts with 0xF and keeps the slot in the twelve bits above the low 16, so slot
    // 0x1234 is cut to 0x234. The second form places the channel 8 bits up, below the slot. For
    // example, slot 2, channel 2 and index 3 give 0xF0020203. Channel 0x100 shifted by 8 is
    // 0x10000, which raises slot 2 to 3 and gives 0xF0030001.
    const CodeCase cases[] = {
        {"slot 1, index 5", MakeDisplayAreaCode(Entry(1, 9), 5), 0xF0010005},
        {"slot 0x1234 keeps 0x234", MakeDisplayAreaCode(Entry(0x1234, 9), 5), 0xF2340005},
        {"with channel: slot 2, channel 2, index 3", MakeDisplayAreaCode2(Entry(2, 2), 3), 0xF0020203},
        {"with channel: channel 0x100 overlaps the slot", MakeDisplayAreaCode2(Entry(2, 0x100), 1), 0xF0030001},
        {"with channel: slot 0x1234 keeps 0x234", MakeDisplayAreaCode2(Entry(0x1234, 1), 8), 0xF2340108},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code, c.expected);
    }
}

} // namespace
