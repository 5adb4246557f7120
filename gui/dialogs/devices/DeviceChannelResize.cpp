/*
 * Implements the dialog's two static channel-resizing functions through one template. Input
 * channels also get an output count of 1 and an empty signal source. Output channels get nothing
 * beyond the shared numbering and signal-type rules.
 */
#include "gui/dialogs/devices/KOLMDeviceBaseDlg.h"

#include "model/vocabulary/ResourceTypes.h"

#include <algorithm>

namespace {

constexpr int kUnknownSignal = 0;

// The unknown type goes; a channel left with none gets the device's.
void KeepKnownSignalTypes(SPATH_BASE_CHANNEL& channel, int signalType)
{
    // Erasing first means a channel whose only type was unknown falls back to the device's type,
    // e.g. {0} becomes {signalType}.
    channel.support.erase(kUnknownSignal);
    if (channel.support.empty())
        channel.support.insert(signalType);
}

void AddEmptySource(SPATH_INPUT_DYNAMIC& input)
{
    // A source with an empty id, the signal resource type and -1 as its third field.
    input.headwater.push_back({"", RT_SIGNAL, -1});
}

// New channels are numbered after the highest existing one; existing ones only get their types put right.
template <class Channel, class MakeNew, class KeepOld>
void ResizeChannels(std::vector<Channel>& channels, int n, int signalType, MakeNew makeNew, KeepOld keepOld)
{
    // A negative n is treated as 0 and clears every channel.
    const size_t wanted = static_cast<size_t>(std::max(n, 0));
    if (wanted > channels.size()) {
        int highest = 0;
        for (size_t i = 0; i < channels.size(); ++i) {
            KeepKnownSignalTypes(channels[i], signalType);
            // The first channel seeds the maximum, so a lone channel numbered -2 keeps -2. With
            // channels numbered 3, 1 and 7, highest ends at 7.
            highest = i == 0 ? channels[i].logicno : std::max(highest, channels[i].logicno);
        }
        while (channels.size() < wanted) {
            Channel& added = channels.emplace_back();
            // Continuing the example, growing from 3 channels to 5 numbers the new ones 8 and 9.
            // An empty list numbers them 1 to n.
            added.logicno = ++highest;
            added.support = {signalType};
            makeNew(added);
        }
        return;
    }
    // Shrinking or keeping the size drops channels from the end. Only on this path does keepOld
    // see the remaining channels; when growing, existing channels just have their types corrected.
    channels.resize(wanted);
    for (Channel& channel : channels) {
        KeepKnownSignalTypes(channel, signalType);
        keepOld(channel);
    }
}

} // namespace

void CKOLMDeviceBaseDlg::ResizeInputChannels(std::vector<SPATH_INPUT_DYNAMIC>& channels, int n, int signalType)
{
    ResizeChannels(
        channels, n, signalType,
        [](SPATH_INPUT_DYNAMIC& input) {
            input.output_count = 1;
            AddEmptySource(input);
        },
        [](SPATH_INPUT_DYNAMIC& input) {
            if (input.headwater.empty())
                AddEmptySource(input);
        });
}

void CKOLMDeviceBaseDlg::ResizeOutputChannels(std::vector<SPATH_OUTPUT_STATIC>& channels, int n, int signalType)
{
    ResizeChannels(channels, n, signalType, [](SPATH_OUTPUT_STATIC&) {}, [](SPATH_OUTPUT_STATIC&) {});
}
