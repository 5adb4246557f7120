/*
 * Node checks for the walks: whether a unit-interface node's output can close a loop, whether a
 * node matches a signal name, and which of its device's inputs an output may take next.
 * MatchSignal leaves the looked-up signal type, model and matched name in the node's own fields.
 * CollectCandidates sorts the device's inputs into buckets and then appends the buckets to the
 * candidate list.
 */
#include "core/options/BexSPAsEp.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/SPathPortKey.h"
#include "spath/search/SPathSearch.h"

#include <initializer_list>

bool SPATH_NODE::CheckCubeInput(const SPATH_DEVICE_SET* reachable, const SPATH_DEVICE_SET* used, bool& loopSeen,
                                bool& wide) const
{
    CSPathDevice* const found = GetDevicePtr();
    if (!found || found->type != RT_UNITINTERFACE)
        return false;
    const std::shared_ptr<dynamic_outport_link>& output = GetLink();
    // A node with no output link is never a loop input.
    return output && found->CheckLoopInputs(reachable, used, loopSeen, wide, *output);
}

bool SPATH_NODE::MatchSignal(const std::string& signalName) const
{
    // Cleared first, so a failed match leaves no name from an earlier call.
    matchedName.clear();
    const auto acceptsTypes = [&](std::initializer_list<int> accepted) {
        // Starts at 0 for each lookup, so a signal the store does not know leaves the type at 0
        // when the search has it cached.
        signalType = 0;
        if (!CSPathSearch::LookupSignal(signalName, signalType, signalModel))
            return false;
        for (int type : accepted)
            if (signalType == type) {
                matchedName = signalName;
                return true;
            }
        return false;
    };
    // Modes 1 to 3 accept a signal by its output type; for example, mode 2 takes a signal whose
    // type is ST_APP. Any other mode compares the node's name without regard to case.
    switch (matchMode) {
    case 1:
        return acceptsTypes({ST_VLINK});
    case 2:
        return acceptsTypes({ST_VLINK, ST_APP});
    case 3:
        return acceptsTypes({ST_VLINK, ST_IPVIDEO});
    case 4:
        // Mode 4 matches nothing but records ST_IPVIDEO as the type.
        signalType = ST_IPVIDEO;
        return false;
    default:
        return EqualsNoCase(name, signalName);
    }
}

SPATH_PORT_KEY SPATH_NODE::CopyWithPort(int port) const
{
    return SPATH_PORT_KEY(*this, port);
}

void SPATH_NODE::CollectCandidates(SPATH_CLASSIFY_CONTEXT context, bool subWalk,
                                   std::vector<SPATH_CANDIDATE>& candidates, SPATH_BUCKET_LIST& buckets) const
{
    const std::shared_ptr<dynamic_outport_link> output = GetLink();
    if (!output)
        return;
    CSPathDevice* const found = GetDevicePtr();
    // An output in use goes on only with its present input; decoder and IP-video outputs are exempt.
    const bool current = !Carries(output->support, ST_IPVIDEO) && output->useCount > 0 && output->inputCounts.empty();
    context.epFlag = !SPAsEpFlag() && found->type == RT_PROCESSOR && Carries(output->support, ST_EP);
    if (!subWalk)
        context.streamers = nullptr;
    // The buckets are reused from call to call, so they are emptied before classifying.
    ClearBuckets(buckets);
    if (current)
        found->ClassifyInputs(output->currentInput, context, buckets);
    else if (output->availableInputs.empty())
        found->ClassifyInputs(-1, context, buckets);
    else
        for (int input : output->availableInputs)
            found->ClassifyInputs(input, context, buckets);
    AppendBuckets(buckets, candidates);
}
