#pragma once

#include "wall/windows/WindowScoped.h"

#include <initializer_list>
#include <string>

class CMultiWall;
class IWallControllers;
struct WALL_NEIGHBOURS;

// The window's matrix controllers release what the release map holds, once in the working set's life.
void ReleaseWindowControllers(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet);
void ReleaseWindowControllers(CMultiWall& multiWall, WORKING_SET_LIST& workingSets);
// The controllers release the map's devices for the window; the devices that did not are noted in the window's
// result, which they do not fail.
void ReleaseControllers(IWallControllers& controllers, const SPATH_SWITCH_MAP& releases,
                        INNER_ZOLT_WINDOW_SCOPED& workingSet);
// The window switches its matrix controllers; its result notes each device, those that did not switch with why,
// which does not fail it. Answers the switch delay.
int32_t SwitchWindowController(const WALL_NEIGHBOURS& neighbours, INNER_ZOLT_WINDOW_SCOPED& workingSet);
// Every window of the lists switches its matrix controllers, then one wait on the platform clock for the slowest
// switch (a negative delay counts as none).
void SwitchWindowControllers(const WALL_NEIGHBOURS& neighbours, std::initializer_list<const WORKING_SET_LIST*> lists);

// Releases what the window holds: cube inner and loop switches, the processor channels when asked, the
// controllers, and for processor and matrix-device windows the processors' signal channels. Results go to the
// window's result.
void ReleaseWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                        bool withProcessorChannels);
// Switches the window's paths: cube inner switches (for the device window), loop switches, the picture grid of
// quarter pictures, then the processor channels. Results go to the window's result.
void SwitchWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey);
