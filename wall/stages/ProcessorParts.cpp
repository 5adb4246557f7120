/*
 * Builds a window's processor parts from all its roads and can then fill their parameter lists
 * through the wall's parameter lookup. Parts are first gathered in a map by part key. Each part is
 * then merged with the audio gathered for its processor, looked up, and copied into the output by
 * processor name. All lookups go through one helper that holds the lookup service and parameter
 * file for the window.
 */
#include "wall/stages/ProcessorParts.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/MultiWall.h"

namespace {

// The lookups widen to any channel when nothing matches, and fall back to the default document.
constexpr int kRetryAnyChannel = 1;

PARAM_FILE_KEY MakeKey(const std::string& device, int type, int channel, int signalType, const std::string& model)
{
    // Every key asks for the widened-channel retry and the default-document fallback.
    return PARAM_FILE_KEY{device, type, channel, signalType, kRetryAnyChannel, true, model};
}

// Parameter lookups for the parts of one window; their statuses are not looked at.
class CPartParameters {
public:
    CPartParameters(IWallParamLookup& lookup, const std::string& parameterFile)
        : lookup_(lookup), parameterFile_(parameterFile)
    {
    }

    void FillProcessorParams(WND_PROCESSOR_PART& part, const std::string& model)
    {
        // A list already filled is not looked up again.
        if (part.paramList.empty())
            Lookup(part, MakeKey(part.processor, part.deviceType, part.collectChannel, part.signalType, model),
                   part.paramList);
    }

    // The source signal's parameters for a processor of the part.
    void FillSignalParams(const WND_PROCESSOR_PART& part, const std::string& model, PARAM_LIST& params)
    {
        // The signal lookup uses the part's source name at any channel.
        Lookup(part, MakeKey(part.sourceName, RT_SIGNAL, -1, part.signalType, model), params);
    }

private:
    void Lookup(const WND_PROCESSOR_PART& part, const PARAM_FILE_KEY& key, PARAM_LIST& params)
    {
        SPATH_ENDPOINT owner;
        // Only the owner's oid is set, and it is the part's source name for every lookup.
        owner.oid = part.sourceName;
        lookup_.LookupParamXml(owner, key, parameterFile_, params);
    }

    IWallParamLookup& lookup_;
    // Held by reference, so the helper must not outlive the caller's parameter file string.
    const std::string& parameterFile_;
};

} // namespace

void BuildProcessorParts(CMultiWall& multiWall, std::set<std::string>* collector,
                         const SPATH_ACCEPTED_MAP* signalChannels, const std::list<SPATH_ROAD>& roads,
                         bool withParameters, const std::string& parameterFile, WND_PROCESSOR_PART_SET& out)
{
    // The output is cleared first, so parts the new roads no longer produce disappear.
    out.clear();
    PROCESSOR_AUDIO_ENTRIES audioEntries;
    PROCESSOR_PARTS_BY_KEY partsByKey;
    for (const SPATH_ROAD& road : roads)
        AddRoadToProcessorParts(multiWall, road, audioEntries, partsByKey, signalChannels);

    CPartParameters parameters(*multiWall.Neighbours().paramLookup, parameterFile);
    for (auto& [key, part] : partsByKey) {
        if (collector)
            collector->insert(part.processor);
        const auto audio = audioEntries.find(part.processor);
        if (audio != audioEntries.end()) {
            // Audio gathered across all roads replaces the audio channel a single hop set.
            part.audioChannel = audio->second.input;
            part.audioOutports.insert(audio->second.outputs.begin(), audio->second.outputs.end());
        }
        // The model is fetched only when lookups will use it.
        const std::string model = withParameters ? multiWall.GetDeviceModel(part.processor) : std::string();
        if (withParameters) {
            parameters.FillProcessorParams(part, model);
            // Source parameters go into the message pairs of a destination part that has none yet.
            if (part.destination && !part.sourceName.empty() && part.messagePairs.empty())
                parameters.FillSignalParams(part, model, part.messagePairs);
        }
        for (auto& [processor, terminal] : part.terminals) {
            if (collector)
                collector->insert(processor);
            if (withParameters && !part.sourceName.empty())
                parameters.FillSignalParams(part, model, terminal.params);
        }
        out.emplace(part.processor, part);
    }
}
