/*
 * Creates route-graph devices and gives them their basic look-ups: type classes, finding and
 * creating link channels, moving sources, listing outputs an input may be switched to, and an
 * input's fan-out. Each device takes a creation number from a counter, used to order devices.
 * Processors and their parts also get a name key.
 */
#include "spath/graph/SPathDevice.h"

#include "model/vocabulary/ResourceTypes.h"

namespace {

uint64_t NextSequence()
{
    static uint64_t last = 0;
    // Starts at 1, so sequence 0 is left for a null device in SPathDeviceOrder.
    return ++last;
}

} // namespace

std::unique_ptr<CSPathDevice> CSPathDevice::Create(std::string name, int type, std::string model,
                                                   CSPathVistor* visitor, bool imported)
{
    return std::unique_ptr<CSPathDevice>(
        new CSPathDevice(std::move(name), type, std::move(model), visitor, imported));
}

CSPathDevice::CSPathDevice(std::string name, int type, std::string model, CSPathVistor* visitor, bool imported)
    : imported(imported), name(std::move(name)), type(type), model(std::move(model)), visitor(visitor),
      sequence(NextSequence()), fanout(&DefaultFanout)
{
    // Runs after name and type are set, since the key views name.
    SetNameKey();
}

int CSPathDevice::DefaultFanout(const std::string&, int)
{
    return 1;
}

bool CSPathDevice::NoWideChannel(const std::string&, int, bool)
{
    return false;
}

void CSPathDevice::SetNameKey()
{
    if (!IsProcessorPart())
        return;
    // The key views the device's own name, which never changes.
    const std::string_view whole(name);
    const size_t bar = whole.find('|');
    // For "p|unit" the key is "unit"; with no bar it is the whole name.
    nameKey = bar == std::string_view::npos ? whole : whole.substr(bar + 1);
}

bool CSPathDevice::IsProcessorPart() const
{
    return type == RT_PROCESSOR || (type >= RT_UNITLOOP && type <= RT_BHPROCDISPLAY);
}

bool CSPathDevice::IsDecoder() const
{
    return type == RT_NDECOLLATOR || type == RT_UNITNDECOLLATOR || type == RT_BHPROCNDECOLLATOR;
}

bool CSPathDevice::IsDistributor() const
{
    return type == RT_DISTRIBUTOR || type == RT_BHPROCDISTRIBUTOR;
}

inport_link_channel* CSPathDevice::FindInportLink(int input)
{
    const auto found = inports.find(input);
    return found == inports.end() ? nullptr : &found->second;
}

std::shared_ptr<dynamic_outport_link> CSPathDevice::GetOutportLink(int output) const
{
    const auto found = outports.find(output);
    return found == outports.end() ? nullptr : found->second;
}

std::shared_ptr<dynamic_outport_link> CSPathDevice::GetOrCreateOutportLink(int output)
{
    // operator[] adds an empty pointer for a new number, which is then filled, so an existing link
    // is kept and shared.
    std::shared_ptr<dynamic_outport_link>& link = outports[output];
    if (!link)
        link = std::make_shared<dynamic_outport_link>();
    return link;
}

void CSPathDevice::RemoveSource(const SPATH_NODE& source)
{
    // When input 1 exists only it is searched, even if the source sits on another input.
    if (inport_link_channel* first = FindInportLink(1)) {
        first->sources.erase(source);
        return;
    }
    for (auto& [input, link] : inports)
        if (link.sources.erase(source) > 0)
            return;
}

void CSPathDevice::SwapInputSources(int* firstSignalType, int input, std::set<SPATH_NODE>& sources)
{
    inport_link_channel* link = FindInportLink(input);
    if (!link)
        return;
    if (firstSignalType)
        *firstSignalType = link->SmallestSignalType();
    link->sources.swap(sources);
}

void CSPathDevice::ListOutputsForInput(int input, SPATH_OUTPUT_LIST& outputs, int excludedOutput)
{
    // An empty availableInputs accepts any input; with {2,3} the output is listed for input 3 but
    // not for 4.
    for (const auto& [output, link] : outports)
        if (output != excludedOutput && (link->availableInputs.empty() || link->availableInputs.count(input) > 0))
            outputs.emplace_back(output, link);
}

int CSPathDevice::GetFanout(int input)
{
    if (type == RT_UNITINTERFACE)
        return 1;
    if (!IsDistributor())
        return fanout(name, input);
    const auto cached = fanoutCache.find(input);
    // Only a cached answer of at least 1 is used; a 0 or negative answer is asked again and
    // replaced.
    if (cached != fanoutCache.end() && cached->second >= 1)
        return cached->second;
    return fanoutCache[input] = fanout(name, input);
}

std::string TextAfterBar(std::string_view text)
{
    const size_t bar = text.find('|');
    // A trailing bar keeps the whole text, so "a|" stays "a|" rather than becoming empty.
    if (bar == std::string_view::npos || bar + 1 == text.size())
        return std::string(text);
    return std::string(text.substr(bar + 1));
}

bool IsLiveSource(const SPATH_NODE& source)
{
    if (source.sourceType == RT_SIGNAL)
        return true;
    const CSPathDevice* const device = source.GetDevicePtr();
    return device && !device->removed;
}
