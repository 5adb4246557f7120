#pragma once

#include "model/records/WallGeometry.h"
#include "wall/windows/WindowScoped.h"

#include <string>

class CMultiWall;

// The processor step of a new matrix-device or preview window, inside the caller's processor batch right after
// its paths were switched: a processor of the Bex5 or Bex7 family that the route ends on or passes shows the
// source on the output that the route's processor-display hop names, with the picture layout of its part. Every
// call's result goes to the window's result (the audio switch of a part to the working set's own list). Only
// for a window whose device window is not open yet (shared counter below 1).
void OpenMatrixWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet);
// The same for a preview window: only its first road counts, no audio is set and its parts switch no audio.
void OpenPreviewWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet);

// The processor output that bits 16 to 23 and 8 to 15 of the grid code name (its board's slot and channel) as
// the rectangle: one cell at the output's column and row. False for an unknown processor or one of another
// family; true with the rectangle unchanged when no output matches.
bool GetBexOutputRect(CMultiWall& multiWall, int gridCode, const std::string& processor, WND_RECT& rect);
// The same, the window taking the ninth of the cell that bits 0 to 7 number from 1 to 9, row by row (the ninth's
// sizes made even); false for any other number.
bool GetBexPreviewRect(CMultiWall& multiWall, int gridCode, const std::string& processor, WND_RECT& rect);
