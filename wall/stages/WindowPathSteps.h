#pragma once

#include "wall/windows/WindowScoped.h"

#include <initializer_list>
#include <string>

class CMultiWall;
class IWallControllers;

// The window's matrix controllers release what the release map holds, once in the working set's life.
void ReleaseWindowControllers(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet);
void ReleaseWindowControllers(CMultiWall& multiWall, WORKING_SET_LIST& workingSets);
// Every window of the lists switches its matrix controllers, then one wait on the platform clock for the slowest
// switch (a negative delay counts as none).
void SwitchWindowControllers(IWallControllers& controllers, std::initializer_list<const WORKING_SET_LIST*> lists);

// Releases what the window holds: cube inner and loop switches, the processor channels when asked, the
// controllers, and for processor and matrix-device windows the processors' signal channels. Results go to the
// window's result.
void ReleaseWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                        bool withProcessorChannels);
// Switches the window's paths: cube inner switches (for the device window), loop switches, the picture grid of
// quarter pictures, then the processor channels. Results go to the window's result.
void SwitchWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey);
