/*
 * Tests the functions that add a device key to a window's name set when one of its roads ends at,
 * or passes through, a matching device. Each window here is window 1 with a single road from
 * signal S. Whether a key is added therefore depends only on the road's end point or hop.
 */
#include "wall/walls/DisplayDeviceKeys.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/SourcePoint.h"

#include <gtest/gtest.h>

namespace {

// A window with one road, ending at the end point, through the hops.
WINDOW_PTR WindowWithRoad(const SPATH_ENDPOINT& dest, std::initializer_list<SPATH_ROUTING> hops = {})
{
    WINDOW_PTR window = MakeWindow(1);
    window->spathroad.push_back(MakeTypedRoad(MakeEndpoint("S", RT_SIGNAL, -1), dest, hops));
    return window;
}

TEST(DisplayDeviceKeysTest, ASourceChannelKeyMatchesTheChannelGroupOfTheProcessorEndOrHop)
{
    const struct {
        uint8_t group;
        int channel;
        bool viaHop;
        bool added;
    } cases[] = {
        {10, 0x105, false, true}, {10, 0x305, true, true},   {2, 0x200, false, true}, {2, 0x2FF, true, true},
        {2, 0x1FF, false, false}, {2, 0x300, true, false},   {2, 0x20002, false, false},
    };
    for (const auto& keyCase : cases) {
        const WINDOW_PTR window =
            keyCase.viaHop ? WindowWithRoad(MakeEndpoint("C", RT_UNITWND, 0),
                                            {MakeTypedHop("KOLM_PROCESSOR|P1", RT_PROCESSOR, keyCase.channel, 1)})
                           : WindowWithRoad(MakeEndpoint("KOLM_PROCESSOR|P1", RT_PROCESSOR, keyCase.channel));
        // The window is checked by its name set, which holds DEV once when the key is added.
        AddKeyForSourceChannel(*window, "p1", keyCase.group, "DEV");
        EXPECT_EQ(window->names.count("DEV"), keyCase.added ? 1u : 0u)
            << int(keyCase.group) << " " << std::hex << keyCase.channel << " " << keyCase.viaHop;
    }
}

TEST(DisplayDeviceKeysTest, ASourceChannelKeyNeedsAProcessorOrAnAudioMatrix)
{
    // The matrix end does not match, while the matrix named Audio does. P12 does not match P1
    // although it begins with it.
    const WINDOW_PTR matrixEnd = WindowWithRoad(MakeEndpoint("KOLM_MATRIX|P1", RT_MATRIX, 0x200));
    const WINDOW_PTR audioEnd = WindowWithRoad(MakeEndpoint("Audio|P1", RT_MATRIX, 0x200));
    const WINDOW_PTR otherDevice = WindowWithRoad(MakeEndpoint("KOLM_PROCESSOR|P12", RT_PROCESSOR, 0x200));
    for (const WINDOW_PTR* window : {&matrixEnd, &audioEnd, &otherDevice})
        AddKeyForSourceChannel(**window, "P1", 10, "DEV");
    EXPECT_TRUE(matrixEnd->names.empty());
    EXPECT_EQ(audioEnd->names, (std::set<std::string>{"DEV"}));
    EXPECT_TRUE(otherDevice->names.empty());
}

TEST(DisplayDeviceKeysTest, ADisplayKeyIsASubstringOfAProcessorDisplayEnd)
{
    OWNED_WINDOW_LIST windows;
    windows.push_back(WindowWithRoad(MakeEndpoint("KOLM_BHPROCDISPLAY|OUT10", RT_BHPROCDISPLAY, 0)));
    windows.push_back(WindowWithRoad(MakeEndpoint("KOLM_UNITWND|OUT10", RT_UNITWND, 0)));
    windows.push_back(WindowWithRoad(MakeEndpoint("KOLM_PROCESSOR|out1", RT_PROCESSOR, 0)));

    // OUT1 is found inside OUT10 at the display end and, ignoring case, in out1 at the processor
    // end. The cube window end is not taken.
    AddKeyForDisplayRoad(windows, "OUT1");

    EXPECT_EQ(windows.front()->names, (std::set<std::string>{"OUT1"}));
    EXPECT_TRUE((*std::next(windows.begin()))->names.empty());
    EXPECT_EQ(windows.back()->names, (std::set<std::string>{"OUT1"}));
}

TEST(DisplayDeviceKeysTest, ASignalKeyNamesTheDeviceAtTheEndOrOnAProcessorHopWhateverTheChannel)
{
    OWNED_WINDOW_LIST windows;
    // Channels 0x700 and 0x900 show the channel plays no part, and the matrix hop with the same
    // device name gets no key.
    windows.push_back(WindowWithRoad(MakeEndpoint("KOLM_BHPROCDISPLAY|p1", RT_BHPROCDISPLAY, 0x700)));
    windows.push_back(WindowWithRoad(MakeEndpoint("C", RT_UNITWND, 0), {MakeTypedHop("P1", RT_PROCESSOR, 0x900, 1)}));
    windows.push_back(WindowWithRoad(MakeEndpoint("C", RT_UNITWND, 0), {MakeTypedHop("P1", RT_MATRIX, 0x900, 1)}));

    AddKeyForSignal(windows, "P1");

    EXPECT_EQ(windows.front()->names, (std::set<std::string>{"P1"}));
    EXPECT_EQ((*std::next(windows.begin()))->names, (std::set<std::string>{"P1"}));
    EXPECT_TRUE(windows.back()->names.empty());
}

} // namespace
