#pragma once

#include "model/archive/XmlArchive.h"

#include <cstdint>
#include <set>
#include <string>

// The screen-protection setting of one wall. At each start time (second of the day) the wall's LCD cubes are
// announced the protection, and after the notice period their anti-ageing runs.
struct AUTO_SCREEN_PROTECT {
    std::string wallid;
    bool forbid = true; // protection switched off
    std::set<uint32_t> startTimes{0, 21600};
    int32_t runMode = 1;       // 1: anti-ageing in the OSD work mode; others: the SIGNAL work mode
    int32_t protectMode = 1;   // 1: all cubes at once; others: one cube after the other
    int32_t runTime = 60;      // seconds of anti-ageing per step
    int32_t advanceNofiyTime = 600; // seconds between the notice and the start
    std::set<uint32_t> cubeindex;   // 1-based numbers of the protected LCD cubes when protecting one by one
};

// Every field is a child element: numbers as text ("forbid" 1 or 0), the two sets as items holding a number.
// A field that is missing or does not read keeps its default; a set element that is there replaces the set.
void SaveAutoScreenProtect(CXmlArchive& archive, const AUTO_SCREEN_PROTECT& record);
void LoadAutoScreenProtect(AUTO_SCREEN_PROTECT& record, CXmlArchive& archive);
