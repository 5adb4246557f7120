#pragma once

#include "platform/ResultStatus.h"

#include <string>
#include <string_view>

// The property page of a cube opens from this parameter document of the SDK folder.
inline constexpr std::string_view CUBE_BASIC_OPERATION_FILE_NAME = "CubeBasicOperation.xml";

// The cube's property page: the document's items, groups and radio groups that the cube answers or that are
// buttons of listed operations, with the cube's answers as values, as an "XmlParam" document. 0x30001:0x100C
// for a cube the index does not know, 0x1002 without the document, 0x1009 without the cube's wall; with no
// operation listed the output stays as it was.
RESULT_STATUS GetCubePropertyUI(const std::string& cubeId, std::string& document);
