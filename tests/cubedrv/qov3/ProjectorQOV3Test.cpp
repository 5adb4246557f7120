/*
 * Checks the window, input and loop builders of CProjectorQOV3 and how it picks a protocol
 * generation. The helpers below wrap one driver call each for address 307 in Build, and the tests
 * read the BUILT result's handled flag, item code and hex bytes, or pass it to ExpectBuilt with an
 * expected item, sent value and bytes. Ordinary windows produce 16-byte frames starting AA 88 08
 * 00 and a command byte under item 0x6C00. Windows whose id has bit 0x80000000 get dedicated items
 * with a sent value of 0. Looped inputs are resolved through loopMap, from a window's input to a
 * key, then inputChannelMap, from that key to an input type.
 */
#include "QOV3Built.h"
#include "QOV3Engine.h"

#include <gtest/gtest.h>

namespace {

// All four helpers use address 307; only the driver call differs.
BUILT Open(CProjectorQOV3& driver, CUBE_DRIVER_WND_RECORD& window)
{
    return Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver.OpenWindow(307, window, sent, req, item);
    });
}

BUILT Close(CProjectorQOV3& driver, uint32_t windowId)
{
    return Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver.CloseWindow(307, windowId, sent, req, item);
    });
}

BUILT Image(CProjectorQOV3& driver, uint32_t windowId, uint32_t command)
{
    return Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver.WinImageCommand(307, windowId, command, sent, req, item);
    });
}

BUILT Loop(CProjectorQOV3& driver, uint32_t output, uint32_t key)
{
    return Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver.SwitchLoop(307, output, key, sent, req, item);
    });
}

TEST(ProjectorQOV3, TheProtocolGenerationFollowsTheProcessingBoardAndItsVersion)
{
    struct Case {
        const char* board;
        uint8_t major;
        uint8_t minor;
        int32_t generation;
    };
    // The version compares major then minor. HN86YO17 at 1.30 and 2.9 gives 0, while 2.10 and 3.0
    // give 1. HN86YO19 gives 0 below 2.10 and 2 from it. HN86LUZ2, HN86YO19II and HN86FMP19 give
    // 3, 4 and 5 at the versions shown.
    const Case cases[] = {
        {"HN86YO17", 2, 9, 0}, {"HN86YO17", 1, 30, 0}, {"HN86YO17", 2, 10, 1}, {"HN86YO17", 3, 0, 1},
        {"HN86YO19", 2, 9, 0}, {"HN86YO19", 2, 10, 2}, {"HN86LUZ2", 0, 0, 3}, {"HN86YO19II", 0, 0, 4},
        {"HN86FMP19", 1, 0, 5}, {"hn86fmp19", 1, 0, 9}, {"", 3, 0, 9},
    };
    for (const Case& c : cases) {
        const auto driver = QOV3Engine(3, 7);
        // Presetting 9 shows which boards leave the generation untouched: a lowercase or empty
        // board name keeps 9.
        driver->protocolGeneration = 9;
        driver->procBoardType = c.board;
        driver->procVersion = {c.major, c.minor, 0};
        driver->UpdateProtocolGeneration();
        EXPECT_EQ(driver->protocolGeneration, c.generation) << c.board << " " << int{c.major} << "." << int{c.minor};
    }
    // The cube record's version text "2.0.10" is stored as 2, 10, 0.
    CProjectorQOV3 fromRecord("00-00", 0, 0, "QOV-X", {"", "", "2.0.10", "HN86YO19"});
    // Built from a record rather than the engine helper, this also checks that the version text is
    // read as 2.10, which on HN86YO19 gives generation 2.
    fromRecord.UpdateProtocolGeneration();
    EXPECT_EQ(fromRecord.protocolGeneration, 2);
}

TEST(ProjectorQOV3, OpenWindowSendsThreeFramesWithTheLoopInputAndItsType)
{
    const auto driver = QOV3Engine(3, 7);
    driver->loopMap[0x81] = 1;
    driver->inputChannelMap[1] = 2;
    CUBE_DRIVER_WND_RECORD window{0x0102, 0x81, {100, 200, 300, 400}, 0x80000000, 0, 0};
    // The fifth byte is the command and the sixth the frame index 0 to 2. Frame 0 carries window
    // id 01 02, loop key 01 and input type 02, and frames 1 and 2 carry the rectangle as four-byte
    // values 100, 200 (64, C8) and 300, 400 (01 2C, 01 90). The last byte is the low byte of the
    // sum of the other fifteen: 0x21E for frame 0 gives 1E.
    ExpectBuilt(Open(*driver, window), 0x6C00, 3,
        "AA 88 08 00 0D 00 00 01 02 01 02 D0 00 01 00 1E "
        "AA 88 08 00 0D 01 00 00 00 00 64 00 00 00 C8 74 "
        "AA 88 08 00 0D 02 00 00 00 01 2C 00 00 01 90 07",
        "frames");
    // A window without bit 0x80000000 keeps the id it was given.
    EXPECT_EQ(window.windowId, 0x0102u);
}

TEST(ProjectorQOV3, TheFirstWindowFrameFollowsInputAttributeFlagAndDisplayMode)
{
    struct Case {
        const char* name;
        uint32_t loopKey;
        uint32_t inputType;
        uint32_t signalAttribute;
        uint8_t flag;
        uint32_t displayMode;
        const char* firstFrame;
    };
    // From the baseline D0 00, an even signal attribute gives 90, and an odd one with flag 1 sets
    // byte 13 to 01. Display modes 1, 6 and 9 put 10, 20 and 50 in byte 15, while mode 10 leaves
    // 00. Input type 0 on key 1 sends 01 in byte 11 with a display mode and 00 without. Key 3 puts
    // 32 in byte 14 where key 1 puts 01, and each change shifts the final sum byte to match.
    const Case cases[] = {
        {"even attribute", 1, 2, 4, 0, 0, "AA 88 08 00 0D 00 00 01 02 01 02 90 00 01 00 DE"},
        {"odd attribute, flag", 1, 2, 5, 1, 0, "AA 88 08 00 0D 00 00 01 02 01 02 D0 01 01 00 1F"},
        {"display mode 6", 1, 2, 0x80000000, 0, 6, "AA 88 08 00 0D 00 00 01 02 01 02 D0 00 01 20 3E"},
        {"display mode 9", 1, 2, 0x80000000, 0, 9, "AA 88 08 00 0D 00 00 01 02 01 02 D0 00 01 50 6E"},
        {"display mode 10 has no format", 1, 2, 0x80000000, 0, 10, "AA 88 08 00 0D 00 00 01 02 01 02 D0 00 01 00 1E"},
        {"type 0 on key 1 with a mode", 1, 0, 0x80000000, 0, 1, "AA 88 08 00 0D 00 00 01 02 01 01 D0 00 01 10 2D"},
        {"type 0 on key 1 without a mode", 1, 0, 0x80000000, 0, 0, "AA 88 08 00 0D 00 00 01 02 01 00 D0 00 01 00 1C"},
        {"key 3, type 1", 3, 1, 0x80000000, 0, 0, "AA 88 08 00 0D 00 00 01 02 03 01 D0 00 32 00 50"},
    };
    for (const Case& c : cases) {
        const auto driver = QOV3Engine(3, 7);
        driver->loopMap[0x81] = c.loopKey;
        driver->inputChannelMap[c.loopKey] = c.inputType;
        CUBE_DRIVER_WND_RECORD window{0x0102, 0x81, {100, 200, 300, 400}, c.signalAttribute, c.flag, c.displayMode};
        const BUILT built = Open(*driver, window);
        // The first 16 bytes print as 47 characters: 16 pairs and 15 spaces.
        EXPECT_EQ(built.bytes.substr(0, 47), c.firstFrame) << c.name;
    }
}

TEST(ProjectorQOV3, OpenWindowLooksTheInputUpUnlessItIs0x8F)
{
    const auto driver = QOV3Engine(3, 7);
    // Input 0x8F needs no map entries and sends 00 00 for key and type.
    CUBE_DRIVER_WND_RECORD direct{0x0102, 0x8F, {0, 0, 1, 1}, 0x80000000, 0, 0};
    const BUILT built = Open(*driver, direct);
    EXPECT_TRUE(built.handled);
    EXPECT_EQ(built.bytes.substr(0, 47), "AA 88 08 00 0D 00 00 01 02 00 00 D0 00 01 00 1B");

    CUBE_DRIVER_WND_RECORD looped{0x0102, 0x81, {0, 0, 1, 1}, 0x80000000, 0, 0};
    // A missing lookup leaves the call unhandled with no bytes, so a looped input needs both
    // entries before it opens.
    EXPECT_FALSE(Open(*driver, looped).handled) << "no loop-map entry";
    EXPECT_EQ(Open(*driver, looped).bytes, "");
    driver->loopMap[0x81] = 1;
    EXPECT_FALSE(Open(*driver, looped).handled) << "no input-channel entry";
    driver->inputChannelMap[1] = 2;
    EXPECT_TRUE(Open(*driver, looped).handled);
}

TEST(ProjectorQOV3, AStreamWindowIsOpenedClosedAndCommandedByItsOwnItems)
{
    const auto driver = QOV3Engine(3, 7);
    driver->loopMap[0x81] = 10;
    driver->inputChannelMap[10] = 11;
    CUBE_DRIVER_WND_RECORD window{0x80000005, 0x81, {10, 20, 300, 200}, 0x80000000, 0, 10};
    // After the low id 05 00 00 00, the rectangle goes out little-endian as left 10, top 20, right
    // 10 + 300 = 310 (36 01) and bottom 20 + 200 = 220 (DC 00).
    const char* opened = "05 00 00 00 00 00 00 0B 01 0A 00 00 00 14 00 00 00 36 01 00 00 DC 00 00 00";
    ExpectBuilt(Open(*driver, window), 0x7130, 0, opened, "open");
    EXPECT_EQ(window.windowId, 0x80000005u);
    // Opening the same window again yields identical bytes.
    ExpectBuilt(Open(*driver, window), 0x7130, 0, opened, "open again");

    ExpectBuilt(Close(*driver, window.windowId), 0x712E, 0, "05 00 00 00", "close");
    // 0xFFFFFFFF passes through unchanged in the close item.
    ExpectBuilt(Close(*driver, 0xFFFFFFFF), 0x712E, 0, "FF FF FF FF", "close all stream windows");

    // Input 0x84 is a stream input whatever the window id; the caller's id is marked.
    driver->loopMap[0x84] = 10;
    CUBE_DRIVER_WND_RECORD streamInput{0x0006, 0x84, {-5, 0, 10, 10}, 0x80000000, 0, 11};
    // Left -5 goes out as FB FF FF FF, and right as -5 + 10 = 5.
    ExpectBuilt(Open(*driver, streamInput), 0x7130, 0,
        "06 00 00 00 00 00 00 0B 02 FB FF FF FF 00 00 00 00 05 00 00 00 0A 00 00 00", "input 0x84");
    // The id gains bit 0x80000000, the form the later tests use for stream windows.
    EXPECT_EQ(streamInput.windowId, 0x80000006u);
}

TEST(ProjectorQOV3, ImageCommandsGoToAStreamWindowAsTwoBytesAndToAnotherAsAFrame)
{
    struct Case {
        uint32_t windowId;
        uint32_t command;
        uint32_t itemCode;
        int sent;
        const char* bytes;
    };
    // Stream windows get the id and two bytes: commands 4096 to 4101 give 00 01, 00 00, 01 00, 01
    // 01, 02 01 and 02 00. An ordinary window gets a frame with command 0F and 04 for 4100
    // instead.
    const Case cases[] = {
        {0x80000005, 4096, 0x7124, 0, "05 00 00 00 00 01"},
        {0x80000005, 4097, 0x7124, 0, "05 00 00 00 00 00"},
        {0x80000005, 4098, 0x7124, 0, "05 00 00 00 01 00"},
        {0x80000005, 4099, 0x7124, 0, "05 00 00 00 01 01"},
        {0x80000005, 4100, 0x7124, 0, "05 00 00 00 02 01"},
        {0x80000005, 4101, 0x7124, 0, "05 00 00 00 02 00"},
        {0xFFFFFFFF, 4096, 0x7124, 0, "FF FF FF FF 00 01"},
        {0x0102, 4100, 0x6C00, 1, "AA 88 08 00 0F 00 04 01 02 00 00 00 00 00 00 50"},
    };
    const auto driver = QOV3Engine(3, 7);
    for (const Case& c : cases) {
        ExpectBuilt(Image(*driver, c.windowId, c.command), c.itemCode, c.sent, c.bytes, std::to_string(c.command));
    }
}

TEST(ProjectorQOV3, CloseAndSynchronizeFrames)
{
    const auto driver = QOV3Engine(3, 7);
    // Closing one window uses command 0A with 01 and the window id; closing all uses 02 and a zero
    // id.
    ExpectBuilt(Close(*driver, 0x0102), 0x6C00, 1, "AA 88 08 00 0A 00 01 01 02 00 00 00 00 00 00 48", "close one");
    ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver->CloseAllWindows(307, sent, req, item);
    }),
        0x6C00, 1, "AA 88 08 00 0A 00 02 00 00 00 00 00 00 00 00 46", "close all");
    // These lambdas ignore the item argument, so the expected item code is 0. The last value
    // argument 0 sends 01 in byte 7 and 1 sends 00.
    ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t&) {
        return driver->BuildSynchronize(307, 3, -1, 0, sent, req);
    }),
        0, 1, "AA 88 08 00 1E 00 01 00 00 00 00 00 00 00 00 59", "no master");
    ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t&) {
        return driver->BuildSynchronize(307, 3, -1, 1, sent, req);
    }),
        0, 1, "AA 88 08 00 1E 00 00 00 00 00 00 00 00 00 00 58", "master");
}

TEST(ProjectorQOV3, SwitchLoopSendsTheLoopValueOfTheRecordedInput)
{
    struct Case {
        const char* name;
        uint32_t output;
        uint32_t key;
        uint32_t inputType;
        bool handled;
        uint32_t itemCode;
        const char* bytes;
    };
    // Outputs 1, 2 and 3 set 01, 02 and 04 in byte 7, and output 0 sets none. Output 1 puts the
    // loop value in byte 8, output 2 in byte 9, and outputs 0 and 3 send none. Key 0 sends 04 for
    // types 5 and 7 and 06 for type 6, while keys 3 and 5 both send 05. Stream key 10 of type 6 is
    // handled only on output 3, as item 0x712A, and key 11 not at all.
    const Case cases[] = {
        {"output 2, key 5", 2, 5, 1, true, 0x6C00, "AA 88 08 00 0C 00 02 00 05 00 00 00 00 00 00 4D"},
        {"output 1, key 0 of type 5", 1, 0, 5, true, 0x6C00, "AA 88 08 00 0C 00 01 04 00 00 00 00 00 00 00 4B"},
        {"key 0 of type 7", 2, 0, 7, true, 0x6C00, "AA 88 08 00 0C 00 02 00 04 00 00 00 00 00 00 4C"},
        {"key 0 of type 6", 2, 0, 6, true, 0x6C00, "AA 88 08 00 0C 00 02 00 06 00 00 00 00 00 00 4E"},
        {"key 3 of type 2", 2, 3, 2, true, 0x6C00, "AA 88 08 00 0C 00 02 00 05 00 00 00 00 00 00 4D"},
        {"key 3 of type 3", 2, 3, 3, true, 0x6C00, "AA 88 08 00 0C 00 02 00 05 00 00 00 00 00 00 4D"},
        {"output 3 carries no value", 3, 5, 1, true, 0x6C00, "AA 88 08 00 0C 00 04 00 00 00 00 00 00 00 00 4A"},
        {"output 0 has no bit", 0, 5, 1, true, 0x6C00, "AA 88 08 00 0C 00 00 00 00 00 00 00 00 00 00 46"},
        {"stream key on output 3", 3, 10, 6, true, 0x712A, "00 06"},
        {"stream key on output 2", 2, 10, 6, false, 0, ""},
        {"stream key 11 on output 1", 1, 11, 6, false, 0, ""},
    };
    for (const Case& c : cases) {
        const auto driver = QOV3Engine(3, 7);
        // Only the key's input type is recorded; these rows need no loopMap entry.
        driver->inputChannelMap[c.key] = c.inputType;
        const BUILT built = Loop(*driver, c.output, c.key);
        EXPECT_EQ(built.handled, c.handled) << c.name;
        EXPECT_EQ(built.itemCode, c.itemCode) << c.name;
        EXPECT_EQ(built.bytes, c.bytes) << c.name;
    }
    const auto driver = QOV3Engine(3, 7);
    // Without an inputChannelMap entry for the key, the call is not handled.
    EXPECT_FALSE(Loop(*driver, 2, 5).handled) << "a key that is not recorded";
}

TEST(ProjectorQOV3, InputSignalAndSourceFrames)
{
    const auto driver = QOV3Engine(3, 7);
    struct Case {
        const char* name;
        uint32_t inputType;
        uint32_t value;
        uint32_t windowId;
        uint32_t flags;
        uint32_t displayMode;
        uint32_t itemCode;
        int sent;
        const char* bytes;
    };
    // Frame rows use command 12 and are sent once under 0x6C00. The stream rows use item 0x7156
    // with a sent value of 0: the low window id or, for the every-window row, FF FF FF FF, then
    // the value 05 and one more byte.
    const Case cases[] = {
        {"to a window, second flag", 1, 1, 0x0102, 0x0101, 6, 0x6C00, 1,
            "AA 88 08 00 12 00 01 02 01 01 00 01 01 00 20 73"},
        {"type 3 value 1", 3, 1, 0x0102, 0, 0, 0x6C00, 1, "AA 88 08 00 12 00 00 00 03 01 01 00 32 00 00 83"},
        {"type 1 value 0 with a mode", 1, 0, 0x0102, 0, 9, 0x6C00, 1,
            "AA 88 08 00 12 00 00 00 01 01 01 00 01 00 50 A0"},
        {"stream to a window", 10, 5, 0x80000009, 1, 11, 0x7156, 0, "09 00 00 00 05 02"},
        {"stream to every window", 11, 5, 0x80000009, 0, 10, 0x7156, 0, "FF FF FF FF 05 01"},
    };
    for (const Case& c : cases) {
        ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
            return driver->SetInputSignal(307, c.inputType, c.value, 0, c.windowId, c.flags, c.displayMode, sent, req,
                item);
        }),
            c.itemCode, c.sent, c.bytes, c.name);
    }
    ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver->SetInputSource(307, 3, 7, sent, req, item);
    }),
        0x6C00, 1, "AA 88 08 00 16 00 00 03 07 00 00 00 00 00 00 5A", "source");
    // For source 10 the call produces no item, a sent value of -1 and no bytes, unlike source 3,
    // which builds a command-16 frame carrying 03 07.
    ExpectBuilt(Build([&](uint8_t& sent, CubeBytes& req, uint32_t& item) {
        return driver->SetInputSource(307, 10, 7, sent, req, item);
    }),
        0, -1, "", "stream source");
}

} // namespace
