#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/CubeRecords.h"

// Brief cube form: the cube's "index" first, then the device base, its grid and size, versions and "extra".
void SaveCubeBriefItem(CXmlArchive& item, const BASE_CUBE_RESOURCE& cube);
// Detailed: the brief form and the channels "inport", "outport", "wndchannel", "signalchannel".
void SaveCubeItem(CXmlArchive& item, const CUBE_RESOURCE& cube);
