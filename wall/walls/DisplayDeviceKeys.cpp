/*
 * Tags windows with a key when one of their roads touches a given device. Each public form gives
 * AddKeyOnFirstRoad two tests, one for a road's end and one for its processor or audio-matrix
 * hops. AddKeyOnFirstRoad scans the window's roads under its lock and inserts the key into the
 * window's names at the first road that passes. The list forms apply the same single-window step
 * to each window in turn.
 */
#include "wall/walls/DisplayDeviceKeys.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/walls/UntypedId.h"

#include <algorithm>
#include <mutex>

namespace {

// The group value for which InGroup passes every channel.
constexpr uint8_t kAnyChannelGroup = 10;

bool IsAudioMatrix(const std::string& oid)
{
    // An audio matrix is recognised by the text "Audio|" anywhere in its oid.
    return oid.find("Audio|") != std::string::npos;
}

bool InGroup(uint8_t group, int channel)
{
    // The group is bits 8 to 15 of the channel. Example: channel 0x0305 has group 3, so groups 3
    // and 10 match it and group 5 does not.
    return group == kAnyChannelGroup || group == ((channel >> 8) & 0xFF);
}

// The first road that the match accepts, at its end or through a processor hop, gives the window the key.
template <class EndMatch, class HopMatch>
void AddKeyOnFirstRoad(INNER_ZOLT_WINDOW& window, const std::string& key, EndMatch endMatch, HopMatch hopMatch)
{
    std::lock_guard guard(window.lock);
    for (const SPATH_ROAD& road : window.spathroad) {
        const bool hopMatches = std::any_of(road.routing.begin(), road.routing.end(), [&](const SPATH_ROUTING& hop) {
            // A hop is tested only when it is a processor or an audio matrix; any other hop never
            // matches.
            return (hop.type == RT_PROCESSOR || IsAudioMatrix(hop.oid)) && hopMatch(hop);
        });
        // The scan stops at the first matching road, so each call inserts the key at most once.
        if (endMatch(road.dest) || hopMatches) {
            window.names.insert(key);
            return;
        }
    }
}

bool NoHop(const SPATH_ROUTING&)
{
    // Used where only road ends count.
    return false;
}

template <class Step>
void ForEachWindow(const OWNED_WINDOW_LIST& windows, Step step)
{
    for (const WINDOW_PTR& window : windows)
        step(*window);
}

} // namespace

void AddKeyForDisplayRoad(INNER_ZOLT_WINDOW& window, const std::string& text)
{
    AddKeyOnFirstRoad(
        window, text,
        [&](const SPATH_ENDPOINT& dest) {
            // A case-insensitive substring match, so a short text can match several device ids.
            return (dest.type == RT_BHPROCDISPLAY || dest.type == RT_PROCESSOR) &&
                   FindNoCase(dest.oid, text) != std::string::npos;
        },
        NoHop);
}

void AddKeyForSourceChannel(INNER_ZOLT_WINDOW& window, const std::string& device, uint8_t channelGroup,
                            const std::string& key)
{
    AddKeyOnFirstRoad(
        window, key,
        [&](const SPATH_ENDPOINT& dest) {
            // A road's end is compared on its channel, and a hop on its input port.
            return (dest.type == RT_PROCESSOR || IsAudioMatrix(dest.oid)) && MatchUntypedId(device, dest.oid) &&
                   InGroup(channelGroup, dest.channel);
        },
        [&](const SPATH_ROUTING& hop) { return MatchUntypedId(device, hop.oid) && InGroup(channelGroup, hop.inport); });
}

void AddKeyForSignal(INNER_ZOLT_WINDOW& window, const std::string& text)
{
    AddKeyOnFirstRoad(
        window, text,
        [&](const SPATH_ENDPOINT& dest) {
            // There is no channel test: any road end of these types, or any processor or
            // audio-matrix hop, whose id matches the text counts.
            return (dest.type == RT_BHPROCDISPLAY || dest.type == RT_PROCESSOR || IsAudioMatrix(dest.oid)) &&
                   MatchUntypedId(text, dest.oid);
        },
        [&](const SPATH_ROUTING& hop) { return MatchUntypedId(text, hop.oid); });
}

void AddKeyForDisplayRoad(const OWNED_WINDOW_LIST& windows, const std::string& text)
{
    ForEachWindow(windows, [&](INNER_ZOLT_WINDOW& window) { AddKeyForDisplayRoad(window, text); });
}

void AddKeyForSourceChannel(const OWNED_WINDOW_LIST& windows, const std::string& device, uint8_t channelGroup,
                            const std::string& key)
{
    ForEachWindow(windows,
                  [&](INNER_ZOLT_WINDOW& window) { AddKeyForSourceChannel(window, device, channelGroup, key); });
}

void AddKeyForSignal(const OWNED_WINDOW_LIST& windows, const std::string& text)
{
    ForEachWindow(windows, [&](INNER_ZOLT_WINDOW& window) { AddKeyForSignal(window, text); });
}
