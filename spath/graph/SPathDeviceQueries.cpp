/*
 * Graph queries used while planning. CollectReachable walks inports upstream, depth first,
 * collecting in-scope processor parts and pruning dead sources along the way. ExcludeUnfitChannels
 * and FindMultiStreamInput filter decoders and multi-stream inputs by the requested stream count.
 * FindSignalInput maps inputs fed directly by a named signal into a channel table keyed by signal
 * type.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRule.h"

void CSPathDevice::CollectReachable(const SPATH_KEY_SET& scopeKeys, SPATH_DEVICE_SET& visited,
                                    SPATH_DEVICE_SET& reached)
{
    // The visited set stops cycles and repeat visits.
    if (!visited.insert(this).second)
        return;
    // A device with an EP input counts only while something behind it is reached.
    bool onlyForEp = false;
    if (hasEpInput) {
        onlyForEp = reached.insert(this).second;
    } else {
        // Devices without an EP input are walked only if they are processor parts whose nameKey is
        // in scope. Windows and display devices are walked through but not collected.
        if (!IsProcessorPart() || scopeKeys.count(nameKey) == 0)
            return;
        if (type != RT_UNITWND && type != RT_BHPROCDISPLAY)
            reached.insert(this);
    }
    const size_t before = reached.size();
    for (auto& [input, link] : inports) {
        std::vector<SPATH_NODE> gone;
        for (const SPATH_NODE& source : link.sources) {
            // Dead sources are collected and pruned after the inner loop, because erasing from the
            // set while iterating it would invalidate the iterator.
            if (!IsLiveSource(source)) {
                gone.push_back(source);
                continue;
            }
            CSPathDevice* device = source.sourceType == RT_SIGNAL ? nullptr : source.GetDevicePtr();
            if (device && visited.count(device) == 0)
                device->CollectReachable(scopeKeys, visited, reached);
        }
        PruneSources(link, gone);
    }
    // For example, an EP device added when reached held 5 entries is removed again if reached
    // still holds 5 after its inputs were walked.
    if (onlyForEp && reached.size() == before)
        reached.erase(this);
}

void CSPathDevice::ExcludeUnfitChannels(int streams, SPATH_DEVICE_SET& excludedDevices,
                                        SPATH_PORT_SET& excludedOutputs, SPATH_PORT_SET& excludedInputs)
{
    // For decoders without IP-video input, an in-use output must already carry exactly `streams`
    // distinct inputs, or the whole device is excluded. An idle output is rejected when its
    // capacity (its available inputs, or every inport when none are listed) is below `streams`;
    // for example, with 2 inports, no list and streams 4, it is rejected.
    if (IsDecoder() && !ipVideoInput) {
        const size_t inputCount = inports.size();
        std::vector<int> rejected;
        for (const auto& [output, link] : outports) {
            if (link->useCount > 0) {
                if (link->inputCounts.size() != static_cast<size_t>(streams))
                    excludedDevices.insert(this);
                continue;
            }
            const size_t capacity = link->availableInputs.empty() ? inputCount : link->availableInputs.size();
            if (capacity < static_cast<size_t>(streams))
                rejected.push_back(output);
        }
        if (rejected.size() == inputCount)
            excludedDevices.insert(this);
        else
            for (int output : rejected)
                excludedOutputs.insert({this, output});
        return;
    }
    if (!multiStreamInput || !inportRule)
        return;
    for (const auto& [input, link] : inports) {
        const int limit = inportRule->GetSourceLimit(input, link.support);
        // An input fits only if its source limit is above 1 and at least `streams`, and any
        // sources it already holds number exactly `streams`. For example, limit 4, streams 2 and
        // count 3 is excluded, while count 0 is kept. Inputs with limit 1 or less fit only single
        // streams.
        if (limit > 1 && streams <= limit) {
            const int count = inportRule->GetSourceCount(input);
            if (count > 0 && count != streams)
                excludedInputs.insert({this, input});
        } else if (streams != 1) {
            excludedInputs.insert({this, input});
        }
    }
}

bool CSPathDevice::FindMultiStreamInput(SPATH_PORT_SET& excludedInputs, int& input, int& signalType)
{
    // Decoders answer true without setting input or signalType.
    if (IsDecoder())
        return true;
    if (!multiStreamInput || !inportRule)
        return false;
    for (const auto& [channel, link] : inports) {
        // Single-source inputs are added to excludedInputs as a side effect.
        if (inportRule->GetSourceLimit(channel, link.support) <= 1) {
            excludedInputs.insert({this, channel});
            continue;
        }
        if (excludedInputs.count({this, channel}) > 0)
            continue;
        input = channel;
        // signalType is left unchanged when the input's support is empty.
        if (!link.support.empty())
            signalType = link.SmallestSignalType();
        return true;
    }
    return false;
}

bool CSPathDevice::FindSignalInput(const std::string& signalName, int signalType, SPATH_CHANNEL_TABLE& channels)
{
    bool found = false;
    for (auto& [input, link] : inports) {
        for (const SPATH_NODE& source : link.sources) {
            // Only direct signal sources match, and names are compared case-insensitively.
            if (source.GetSourceType() != RT_SIGNAL || !EqualsNoCase(source.name, signalName))
                continue;
            // Audio inputs are filed under ST_AUDIO whatever signalType was asked for.
            std::set<int>& entry = channels[link.SmallestSignalType() == ST_AUDIO ? ST_AUDIO : signalType];
            if (type != RT_BHPROCDISTRIBUTOR) {
                entry.insert(input);
            } else {
                // A processor distributor hands the input to its first fan-out outputs.
                int left = GetFanout(input);
                // For example, a fan-out of 2 over outputs 1, 2 and 3 files outputs 1 and 2.
                for (auto output = outports.begin(); output != outports.end() && left > 0; ++output, --left)
                    entry.insert(output->first);
            }
            found = true;
        }
    }
    return found;
}
