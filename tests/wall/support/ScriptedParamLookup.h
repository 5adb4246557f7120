#pragma once

#include "wall/walls/WallNeighbours.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// The provider's parameter lookup with scripted answers: appends the parameters scripted for the key's device name
// (nothing when none) and records every call.
class CScriptedParamLookup : public IWallParamLookup {
public:
    RESULT_STATUS LookupParamXml(const SPATH_ENDPOINT& owner, const PARAM_FILE_KEY& key, const std::string& paramFile,
                                 PARAM_LIST& params) override;

    // One call as "owner|file|(device, type, channel, signal type, retry, fallback, model)".
    static std::string CallText(const std::string& owner, const std::string& paramFile, const PARAM_FILE_KEY& key);

    std::map<std::string, PARAM_LIST> answers;
    // Answers in call order, taken before the map's while any are left.
    std::list<PARAM_LIST> queuedAnswers;
    std::vector<std::string> calls;
};
