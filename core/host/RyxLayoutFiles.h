#pragma once

#include "model/forms/WindowXml.h"

#include <list>
#include <string>
#include <string_view>

// The window requests of several walls, as a "MODE_DATA" document or a window-open request carries them.
using WALL_REQUEST_LIST = std::list<WALL_WND_PARAM_LIST>;

// The requests as a "VResource" document holding them under "record".
std::string LayoutDocument(const WALL_REQUEST_LIST& walls);

// True for a wall identifier that names a file inside the layout folder: not empty, at most 128 characters,
// and no "/", "\", ".." or NUL.
bool IsLayoutWallId(std::string_view wallId);

// Keeps the layout of a "MODE_DATA" document in the folder as "<wallid>.xml": written (the folder created
// when missing) while its record lists windows, deleted when the record is empty. A document without a wall
// identifier changes nothing; an identifier that would leave the folder, and a failed write or delete, are
// told on the debugger output.
void StoreModeData(const std::string& layoutFolder, const std::string& text);
