/*
 * Splits a processor's audio into a separate matrix node named by the audio key. Inputs and
 * outputs are copied into the matrix at 0xF100 | their low byte. EP inputs stay on both nodes and
 * are cross-linked through headwater entries. Channels the processor no longer carries are then
 * erased, and the matrix is appended to nodes.
 */
#include "spath/builders/AudioMatrix.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"

#include <algorithm>

namespace {

constexpr uint32_t kAudioChannelBase = 0xF100;
// EP channels above 8 carry audio.
constexpr uint32_t kEpVideoChannels = 8;

// Only the low byte survives, so logicno 3 and 0x1203 both map to 0xF103.
uint32_t AudioChannel(int number)
{
    return kAudioChannelBase | (ChannelCode(number) & 0xFF);
}

template <class Channel>
void DropChannelsWithoutSignal(std::vector<Channel>& channels)
{
    std::erase_if(channels, [](const Channel& channel) { return channel.support.empty(); });
}

} // namespace

void BuildAudioMatrix(SPathNodeList& nodes, MySPathDevice<SPathProcessor>& processor)
{
    std::vector<SPATH_INPUT_DYNAMIC>& inputs = processor.ownInputs;
    if (std::none_of(inputs.begin(), inputs.end(),
                     [](const SPATH_INPUT_DYNAMIC& input) { return Carries(input.support, ST_AUDIO); }))
        return;
    const std::string name = MakeSPathAudioKey(processor.oid);
    auto matrix = std::make_unique<MySPathDevice<SPathMatrix>>(processor.model, name);
    // Switches on this matrix are recorded through these callbacks.
    matrix->onConnect = &RecordAudioSwitch;
    matrix->onDisconnect = &RecordAudioSwitchAlways;

    for (SPATH_INPUT_DYNAMIC& input : inputs) {
        const bool ep = Carries(input.support, ST_EP);
        if (!ep && !Carries(input.support, ST_AUDIO))
            continue;
        const uint32_t audio = AudioChannel(input.logicno);
        SPATH_INPUT_DYNAMIC& copy = matrix->ownInputs.emplace_back(NumberedCopy(input, audio));
        // An AUDIO-only input loses its types here, so the drop below removes it from the
        // processor.
        if (!ep)
            input.support.clear();
        else if ((ChannelCode(input.logicno) & 0xFF) <= kEpVideoChannels)
            copy.headwater.push_back(
                {processor.oid, RT_PROCESSOR, static_cast<int>(ChannelCode(input.logicno) + kEpVideoChannels)});
        else
            input.headwater.push_back({name, RT_MATRIX, static_cast<int>(audio - kEpVideoChannels)});
    }
    // Every output is mirrored whatever its types; only AUDIO outputs are emptied on the
    // processor.
    for (SPATH_OUTPUT_STATIC& output : processor.ownOutputs) {
        matrix->ownOutputs.push_back(NumberedCopy(output, AudioChannel(output.logicno)));
        if (Carries(output.support, ST_AUDIO))
            output.support.clear();
    }
    // Erasing waits until after the loops, because erasing during the range-for would invalidate
    // its iterators.
    DropChannelsWithoutSignal(inputs);
    DropChannelsWithoutSignal(processor.ownOutputs);
    nodes.push_back(std::move(matrix));
}
