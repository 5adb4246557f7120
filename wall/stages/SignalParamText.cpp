/*
 * Writes one "{signal_handle=...,};" block describing a source, for a processor's parameter text.
 * The source's resource record picks the form. A signal record gives its model and extras, and a
 * processor gives either an AP-form block or a decoder block with host, port and channel. A DVS of
 * the matching model gives a decoder block with a channel bit mask, and any other device gives its
 * model and extras. The block is appended to the caller's text, so several sources can be chained
 * in one string.
 */
#include "model/helpers/UrlHelpers.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/SignalPairTable.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/ProcessorParams.h"
#include "wall/windows/RoadConversions.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kRqmDvsModel = "BEX-RQM520x";
constexpr std::string_view kWopModel = "Velmora WOP-03";
constexpr std::string_view kQuilModel = "Velmora Quil";
constexpr std::string_view kApModel = "KESTA-AP";
// Passed to GetUrlPort as the fallback port for a processor's control string.
constexpr int kDecoderDefaultPort = 5971;

// What one signal block says.
struct SIGNAL_BLOCK {
    std::string model;
    std::map<std::string, std::string> params;
    std::optional<int64_t> channel;
};

int FirstChannel(const std::list<int>& channels)
{
    // No channels counts as channel 0.
    return channels.empty() ? 0 : channels.front();
}

// Only device and cube records carry extras; any other record gives none.
std::map<std::string, std::string> DeviceParams(const ZOLT_RESOURCE& record)
{
    if (const auto* device = dynamic_cast<const ZOLT_DEVICE_RESOURCE*>(&record))
        return device->extra;
    if (const auto* cube = dynamic_cast<const BASE_CUBE_RESOURCE*>(&record))
        return cube->extra;
    return {};
}

// A source shown through a decoder: the decoder's fixed parameters, to which the caller adds the address.
SIGNAL_BLOCK DecoderBlock()
{
    // No channel here: each caller sets its own.
    return SIGNAL_BLOCK{std::string(kWopModel),
                        {{"decoder", "7"},
                         {"signal_type", "15"},
                         {"proxyserver", "0.0.0.0"},
                         {"StreamID", "0"},
                         {"OSD", ""},
                         {"SigName", std::string(kWopModel)}},
                        std::nullopt};
}

// One bit per channel 1 to 32; other channel numbers have no bit.
SIGNAL_BLOCK RqmDvsBlock(const ZOLT_DEVICE_RESOURCE& dvs, const std::list<int>& channels)
{
    SIGNAL_BLOCK block = DecoderBlock();
    // Only the keys present in the device's extras are copied.
    for (const char* key : {"HostIp", "Port"}) {
        const auto found = dvs.extra.find(key);
        if (found != dvs.extra.end())
            block.params[key] = found->second;
    }
    uint32_t mask = 0;
    // Channels 1 and 3 give mask 0b101, that is 5; channel 0 or 33 adds nothing.
    for (int channel : channels) {
        if (channel >= 1 && channel <= 32)
            mask |= 1u << (channel - 1);
    }
    block.channel = mask;
    return block;
}

// A Quil target takes a processor source in the AP form unless the option asks every other source, or a Quil
// source too, to share through HIPC.
bool UsesApForm(const std::string& targetModel, const std::string& sourceModel)
{
    // Only a target model containing kQuilModel can take the AP form.
    if (!ContainsNoCase(targetModel, kQuilModel))
        return false;
    const std::shared_ptr<CAPShareProtocol>& option = APShareProtocolOption();
    // Without the option the AP form is used; with it, only a kQuilModel source under the value
    // "AP" (any case) gets it.
    return !option || (ContainsNoCase(sourceModel, kQuilModel) && EqualsNoCase(option->GetValue(), "AP"));
}

SIGNAL_BLOCK ProcessorBlock(const std::list<SPATH_ROAD>& roads, const BASE_DEVICE_RESOURCE& processor,
                            const std::string& targetModel, const std::list<int>& channels)
{
    std::string host;
    SplitUrlHost(processor.ctrlstring, host);
    const int outputSignalType = GetDeviceOutputSignalType(roads, processor.oid);
    if (UsesApForm(targetModel, processor.model)) {
        return SIGNAL_BLOCK{std::string(kApModel),
                            {{"HostIp", host},
                             {"Port", "7001"},
                             {"decoder", "20"},
                             {"SignalType", GetSignalTypeName(static_cast<uint32_t>(outputSignalType))},
                             {"signal_type", "20"}},
                            FirstChannel(channels)};
    }
    SIGNAL_BLOCK block = DecoderBlock();
    block.params["HostIp"] = host;
    // The port comes from the control string, else kDecoderDefaultPort.
    block.params["Port"] = std::to_string(GetUrlPort(processor.ctrlstring, kDecoderDefaultPort));
    block.channel = FirstChannel(channels);
    if (ContainsNoCase(processor.model, kQuilModel)) {
        uint32_t signalOut = static_cast<uint32_t>(outputSignalType);
        ConvertAPSignalOut(signalOut);
        // The low byte of the first channel fills the low bits and the converted signal type
        // starts at bit 16: channel 3 with signal 2 gives 3 | 2<<16 = 131075.
        block.channel = int64_t{FirstChannel(channels) & 0xFF} | int64_t{signalOut} << 16;
    }
    return block;
}

std::optional<SIGNAL_BLOCK> DescribeSource(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads,
                                           const SPATH_ENDPOINT& source, const std::string& targetModel,
                                           const std::list<int>& channels)
{
    const ZOLT_RESOURCE_PTR record = multiWall.Neighbours().resources->GetResource(source.type, source.oid);
    // A signal record gives its model and no channel, with extras only when it is a full signal
    // record.
    if (const auto signal = std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(record)) {
        const auto* full = dynamic_cast<const SIGNAL_RESOURCE*>(signal.get());
        return SIGNAL_BLOCK{signal->model, full ? full->extra : std::map<std::string, std::string>{}, std::nullopt};
    }
    const auto device = std::dynamic_pointer_cast<BASE_DEVICE_RESOURCE>(record);
    // A record that is neither a signal nor a device describes nothing.
    if (!device)
        return std::nullopt;
    if (device->type == RT_PROCESSOR)
        return ProcessorBlock(roads, *device, targetModel, channels);
    const auto* dvs = dynamic_cast<const ZOLT_DEVICE_RESOURCE*>(device.get());
    // The DVS form needs the DVS type, a device record with extras and the model, compared
    // case-insensitively.
    if (device->type == RT_DVS && dvs && EqualsNoCase(device->model, kRqmDvsModel))
        return RqmDvsBlock(*dvs, channels);
    return SIGNAL_BLOCK{device->model, DeviceParams(*device), FirstChannel(channels)};
}

} // namespace

bool BuildSignalParamText(CMultiWall& multiWall, const std::list<SPATH_ROAD>& roads, const SPATH_ENDPOINT& source,
                          const std::string& processorModel, int handle, const std::list<int>& channels,
                          std::string& text)
{
    const std::optional<SIGNAL_BLOCK> block = DescribeSource(multiWall, roads, source, processorModel, channels);
    // Nothing is appended for a source that cannot be described.
    if (!block)
        return false;
    // Handle 5, model "M", params {a=1} and channel 2 produce
    // "{signal_handle=5,model=M,a=1,channel=2,};".
    text += "{signal_handle=" + std::to_string(handle) + ",";
    if (!block->model.empty())
        text += "model=" + block->model;
    for (const auto& [key, value] : block->params) {
        // Keys named data_define, in any case, are left out.
        if (!EqualsNoCase(key, "data_define"))
            text += "," + key + "=" + value;
    }
    // An absent channel or -1 writes no channel entry.
    if (block->channel && *block->channel != -1)
        text += ",channel=" + std::to_string(*block->channel);
    text += ",};";
    return true;
}
