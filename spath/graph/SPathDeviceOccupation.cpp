#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathRoads.h"
#include "spath/graph/SPathTexts.h"

#include <algorithm>

namespace {

// The input rule of a hop's device learns only who feeds it; the signal types are looked up when needed.
SPATH_UPSTREAM WithoutSignalTypes(SPATH_UPSTREAM upstream)
{
    upstream.inportSignalType = upstream.outportSignalType = 0;
    return upstream;
}

template <class Callback, class... Args>
void Run(const Callback& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

} // namespace

std::shared_ptr<dynamic_outport_link> CSPathDevice::CountedOutput(int output) const
{
    // DVS units and previews show what reaches them; their outputs are never counted.
    return type == RT_DVS || type == RT_PREVIEW ? nullptr : GetOutportLink(output);
}

void CSPathDevice::OccupyOutput(int input, int output, SwitchPlan* plan, const SPATH_UPSTREAM& upstream)
{
    const std::shared_ptr<dynamic_outport_link> link = CountedOutput(output);
    if (!link)
        return;
    ++link->useCount;
    link->currentInput = input;
    if (input == -1)
        return;
    if (IsDecoder()) {
        ++link->inputCounts[input];
        Run(onConnect, name, input, output, link->useCount, plan);
    } else if (link->useCount < 4 || name.find(kSPathAudioPrefix) != std::string::npos) {
        // From the fourth window on one output, only audio devices are switched again.
        Run(onConnect, name, input, output, link->useCount, plan);
    }
    TellInputRule(false, input, output, *link, plan, upstream);
}

void CSPathDevice::ReleaseOutput(int input, int output, SwitchPlan* plan, const SPATH_UPSTREAM& upstream)
{
    const std::shared_ptr<dynamic_outport_link> link = CountedOutput(output);
    if (!link)
        return;
    link->useCount = std::max(link->useCount - 1, 0);
    TellInputRule(true, input, output, *link, plan, upstream);
    const auto counted = link->inputCounts.find(input);
    if (IsDecoder()) {
        if (counted != link->inputCounts.end() && --counted->second <= 0) {
            counted->second = 0;
            Run(onDisconnect, name, input, output, link->useCount, plan);
        }
    } else if (counted != link->inputCounts.end()) {
        if (link->useCount != 0)
            return;
        link->inputCounts.erase(counted);
        Run(onDisconnect, name, input, output, 0, plan);
    }
    if (link->useCount != 0)
        return;
    link->currentInput = -1;
    link->inputCounts.clear();
    if (IsDistributor())
        fanoutCache.erase(input);
    if (input != -1 && !IsDecoder())
        Run(onDisconnect, name, input, output, 0, plan);
}

void CSPathDevice::TellInputRule(bool retract, int input, int output, const dynamic_outport_link& link,
                                 SwitchPlan* plan, const SPATH_UPSTREAM& upstream)
{
    const inport_link_channel* inport = FindInportLink(input);
    if (!inport)
        return;
    const int answer = TellSource(retract, input, inport->SmallestSignalType(), output, link.SmallestSignalType(),
                                  WithoutSignalTypes(upstream), nullptr);
    // A negative answer says the rule took no note; only its notes are the wall's to act on.
    if (answer >= 0)
        Run(retract ? onDisconnected : onConnected, name, input, answer, plan);
}
