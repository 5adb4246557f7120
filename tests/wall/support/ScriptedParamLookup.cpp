/*
 * Answers parameter lookups from scripted lists and records each call as text; every lookup
 * reports success, whether or not anything matched.
 */
#include "wall/support/ScriptedParamLookup.h"

RESULT_STATUS CScriptedParamLookup::LookupParamXml(const SPATH_ENDPOINT& owner, const PARAM_FILE_KEY& key,
                                                   const std::string& paramFile, PARAM_LIST& params)
{
    // The call is recorded before any answer, so unanswered lookups appear in calls too.
    calls.push_back(CallText(owner.oid, paramFile, key));
    if (!queuedAnswers.empty()) {
        // A queued answer is used once and takes precedence over the map; its parameters are
        // appended to params rather than replacing them.
        params.insert(params.end(), queuedAnswers.front().begin(), queuedAnswers.front().end());
        queuedAnswers.pop_front();
        return RESULT_STATUS(MODULE_RESDB, 0);
    }
    const auto found = answers.find(key.deviceid);
    if (found != answers.end())
        params.insert(params.end(), found->second.begin(), found->second.end());
    // Success is returned even when no device name matches, and params is left as it was.
    return RESULT_STATUS(MODULE_RESDB, 0);
}

std::string CScriptedParamLookup::CallText(const std::string& owner, const std::string& paramFile,
                                           const PARAM_FILE_KEY& key)
{
    return owner + "|" + paramFile + "|(" + key.deviceid + ", " + std::to_string(key.type) + ", " +
           std::to_string(key.channel) + ", " + std::to_string(key.output) + ", " + std::to_string(key.handle) + ", " +
           std::to_string(key.usedefault ? 1 : 0) + ", " + key.model + ")";
}
