#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls' parameter look-up over the resource manager's database provider (its entry 34): the file given, else
// the owner's own, widened to any channel and any device when the key asks, else the default document.
class CParamLookupNeighbour : public IWallParamLookup {
public:
    // Without a provider, or one without the look-up, nothing is looked up: 0x40001:0x1000.
    RESULT_STATUS LookupParamXml(const SPATH_ENDPOINT& owner, const PARAM_FILE_KEY& key, const std::string& paramFile,
                                 PARAM_LIST& params) override;
};
