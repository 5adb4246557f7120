#pragma once

#include "wall/walls/WallWndMgr.h"

#include <cstdint>
#include <string>

// Display-device keys: what a window misses (a display device gone offline, a device or processor that an event
// reported). Each step works under the window's own lock; the list forms visit the windows in order.

// The text, when a road ends at a processor or processor display whose id contains it (ignoring case).
void AddKeyForDisplayRoad(INNER_ZOLT_WINDOW& window, const std::string& text);
void AddKeyForDisplayRoad(const OWNED_WINDOW_LIST& windows, const std::string& text);
// The key, when a road reaches the processor (or its audio matrix) on a channel of the group: the road's end, or
// else one of its processor hops. Group 10 takes any channel; another group compares bits 8 to 15 of the channel.
void AddKeyForSourceChannel(INNER_ZOLT_WINDOW& window, const std::string& device, uint8_t channelGroup,
                            const std::string& key);
void AddKeyForSourceChannel(const OWNED_WINDOW_LIST& windows, const std::string& device, uint8_t channelGroup,
                            const std::string& key);
// The text, when a road ends at, or passes, the processor, processor display or audio matrix that it names.
void AddKeyForSignal(INNER_ZOLT_WINDOW& window, const std::string& text);
void AddKeyForSignal(const OWNED_WINDOW_LIST& windows, const std::string& text);
