/*
 * Tells whether a device's audio output is currently fed by a named signal, by walking the route
 * graph upstream. FindAudioOutput follows each output in use to its current input, and
 * FindAudioSource follows that input's sources into upstream devices until a signal source of that
 * name appears. Both recurse with one shared SPathSeenChannels set of (device sequence, output),
 * so a loop of outputs ends. FindFreeAudioInput picks a high-numbered input whose live source has
 * an unused output.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"

// Splits at the last bar, so "a|b|c" gives "c"; a text with no bar comes back whole.
std::string_view BareName(std::string_view text)
{
    const size_t bar = text.rfind('|');
    return bar == std::string_view::npos ? text : text.substr(bar + 1);
}

bool CSPathDevice::FindAudioOutput(std::string_view audio, const std::string& signalName, int channel, int& output)
{
    SPathSeenChannels seen;
    return FindAudioOutput(audio, signalName, channel, output, seen);
}

bool CSPathDevice::FindAudioOutput(std::string_view audio, const std::string& signalName, int channel, int& output,
                                   SPathSeenChannels& seen)
{
    // Set first so that no matching channel leaves -1; otherwise it holds the last output
    // examined, even on false.
    output = -1;
    const bool own = EqualsNoCase(BareName(audio), nameKey);
    for (const auto& [number, link] : outports) {
        if (channel != -1 && number != channel)
            continue;
        output = number;
        // Outputs in use can feed each other (a processor and its audio matrix): each is followed once.
        if (!seen.insert({sequence, number}).second)
            continue;
        // A device named by the audio text may follow any output, other devices only AUDIO
        // outputs; an output with no use is never followed.
        if ((!own && !Carries(link->support, ST_AUDIO)) || link->useCount <= 0)
            continue;
        inport_link_channel* input = FindInportLink(link->currentInput);
        if (input && input->FindAudioSource(audio, signalName, seen))
            return true;
    }
    return false;
}

bool inport_link_channel::FindAudioSource(std::string_view audio, const std::string& signalName)
{
    SPathSeenChannels seen;
    return FindAudioSource(audio, signalName, seen);
}

bool inport_link_channel::FindAudioSource(std::string_view audio, const std::string& signalName,
                                          SPathSeenChannels& seen)
{
    for (const SPATH_NODE& source : sources) {
        if (const std::shared_ptr<CSPathDevice> device = source.GetDevice(); device && !device->removed) {
            int output = -1;
            return device->FindAudioOutput(audio, signalName, source.channel, output, seen);
        }
        if (source.sourceType == RT_SIGNAL && EqualsNoCase(source.name, signalName))
            return true;
    }
    return false;
}

bool CSPathDevice::FindFreeAudioInput(int& input, int& sourceChannel)
{
    for (auto& [number, link] : inports) {
        if (number <= kSPathLastPlainAudioInput)
            continue;
        for (const SPATH_NODE& source : link.sources) {
            const std::shared_ptr<CSPathDevice> device = source.GetDevice();
            if (!device || device->removed)
                continue;
            if (const std::shared_ptr<dynamic_outport_link>& output = source.GetLink(); output && output->useCount == 0) {
                input = number;
                sourceChannel = source.channel;
                return true;
            }
        }
    }
    return false;
}
