/*
 * Turns a cube record into path-graph devices: an interface that takes the cube's inputs, a loop
 * that the interface's signal channels feed, and a window, named by the cube's oid, that the
 * loop's window channels feed. Inputs that a quarter-picture input combines go to a decoder device
 * instead, and that decoder's one output becomes an interface input. Every number on the interface
 * and the loop, except the window channels, is a channel code with 0x100 set, and links between
 * these devices and from other cubes' loops use those codes. RemoveCubeNodes deletes the devices
 * by the names that CubeNodeNames builds from the oid.
 */
#include "spath/builders/CubeNodes.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/CubeUnitHooks.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/builders/RecordNodes.h"
#include "spath/graph/SPathResourceStore.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/graph/SwitchCallbacks.h"

namespace {

// The bit sits just above the channel byte of a channel code, where the position bits are zero, so
// a loop-through number never equals a window channel number of the same cube.
constexpr uint32_t kLoopThrough = 0x100;

std::string SubDeviceName(std::string_view prefix, const std::string& oid)
{
    return std::string(prefix) + oid;
}

// Example: a cube at x 2, y 3 with channel 5 gives 0x03020005 | 0x100 = 0x03020105.
uint32_t LoopThroughCode(const BASE_CUBE_RESOURCE& cube, int channel)
{
    return MakeCubeChannelCode(cube, channel) | kLoopThrough;
}

// The codes are cast to int for the availableinput sets; channels with the same low byte give one
// code.
std::set<int> LoopThroughCodes(const BASE_CUBE_RESOURCE& cube, const std::set<int>& channels)
{
    std::set<int> codes;
    for (int channel : channels)
        codes.insert(static_cast<int>(LoopThroughCode(cube, channel)));
    return codes;
}

// A link to another cube leads to that cube's loop; a cube the store does not know gives no link.
void AppendInterfaceLink(std::list<SPATH_HEADWATER>& links, const SPATH_HEADWATER& link)
{
    // Links to anything but a unit are kept as they are.
    if (link.type != RT_UNIT) {
        links.push_back(link);
        return;
    }
    // A unit link is led to the linked cube's loop and numbered by that cube's own position, not
    // by this cube's.
    const auto linked = std::dynamic_pointer_cast<BASE_CUBE_RESOURCE>(
        SPathResourceStore().GetResourceByProvider(RT_UNIT, link.oid));
    if (linked)
        links.push_back({SubDeviceName(kSPathLoopPrefix, link.oid), RT_UNITLOOP,
                         static_cast<int>(LoopThroughCode(*linked, link.channel))});
}

SPATH_INPUT_DYNAMIC InterfaceInput(const CUBE_RESOURCE& cube, const SPATH_INPUT_DYNAMIC& port)
{
    // The input keeps the port's signal types; only its number and its links change.
    SPATH_INPUT_DYNAMIC input = NewInput(LoopThroughCode(cube, port.logicno), port.support);
    for (const SPATH_HEADWATER& link : port.headwater)
        AppendInterfaceLink(input.headwater, link);
    return input;
}

// The decoder that combines a quarter-picture group; the interface takes its picture.
std::unique_ptr<SPathDevice> QuarterPicDecoder(const CUBE_RESOURCE& cube, int key,
                                               const std::vector<const SPATH_INPUT_DYNAMIC*>& group,
                                               MySPathDevice<SPathCubeInterface>& cubeInterface)
{
    // Example: key 16 on cube "C1" gives "16|C1".
    const std::string name = std::to_string(key) + '|' + cube.oid;
    auto decoder = std::make_unique<MySPathDevice<SPathNDecollator>>("", name, RT_UNITNDECOLLATOR);
    // Both connect and disconnect go to the same callback.
    decoder->onConnect = decoder->onDisconnect = &RecordCubeSwitch::QuarterPicture;
    for (const SPATH_INPUT_DYNAMIC* port : group)
        decoder->ownInputs.push_back(NumberedCopy(*port, LoopThroughCode(cube, port->logicno)));
    // The decoder's output and the new interface input share the loop-through code of the
    // quarter-picture input. The interface input links back to the decoder by its name, type and
    // that code.
    const uint32_t picture = LoopThroughCode(cube, key);
    decoder->ownOutputs.push_back(NewOutput(picture, {ST_QUARTER_PIC}));
    cubeInterface.ownInputs.push_back(
        NewInput(picture, {ST_QUARTER_PIC}, {{name, RT_UNITNDECOLLATOR, static_cast<int>(picture)}}));
    return decoder;
}

} // namespace

// Example: x 2, y 3 and channel 0x105 give position 0x0302 and code 0x03020005, since only the
// channel's low byte is kept.
uint32_t MakeCubeChannelCode(const BASE_CUBE_RESOURCE& cube, int channel)
{
    const uint32_t position = ChannelCode(cube.index.y) << 8 | ChannelCode(cube.index.x);
    return position << 16 | (ChannelCode(channel) & 0xFF);
}

bool GroupQuarterPicInput(QUARTER_PIC_GROUPS& groups, const std::vector<int>& keys, const SPATH_INPUT_DYNAMIC& input)
{
    // A quarter-picture input only opens its group: operator[] adds an empty list. The input is
    // never a member itself, and because this returns true it never reaches the interface
    // directly.
    if (Carries(input.support, ST_QUARTER_PIC)) {
        groups[input.logicno];
        return true;
    }
    // Keys are tried in record order, and the first key whose bits all appear in the number wins.
    // With keys 0x10 and 0x30, number 0x33 goes to 0x10, and number 0x03 goes to no group.
    for (int key : keys) {
        if ((input.logicno & key) == key) {
            groups[key].push_back(&input);
            return true;
        }
    }
    return false;
}

void BuildCubeNodes(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    // Records of any other type build nothing.
    const auto* cube = RecordAs<CUBE_RESOURCE>(resource);
    if (!cube)
        return;
    const std::string interfaceName = SubDeviceName(kSPathInterfacePrefix, cube->oid);
    auto cubeInterface = std::make_unique<MySPathDevice<SPathCubeInterface>>("", interfaceName);
    cubeInterface->onConnect = &RecordCubeSwitch::InterfaceConnect;
    cubeInterface->onDisconnect = &RecordCubeSwitch::InterfaceDisconnect;
    cubeInterface->inputFilter = &QueryCubeSignalUnits;
    cubeInterface->wideInput = &IsWideCubeInput;

    // All keys are gathered before grouping starts, so an input listed before its quarter-picture
    // input is still grouped.
    std::vector<int> keys;
    for (const SPATH_INPUT_DYNAMIC& port : cube->inport)
        if (Carries(port.support, ST_QUARTER_PIC))
            keys.push_back(port.logicno);
    QUARTER_PIC_GROUPS groups;
    for (const SPATH_INPUT_DYNAMIC& port : cube->inport)
        if (!GroupQuarterPicInput(groups, keys, port))
            cubeInterface->ownInputs.push_back(InterfaceInput(*cube, port));
    // Each decoder is pushed to the node list ahead of the interface, loop and window, and adds
    // its own input to the interface as it is made.
    for (const auto& [key, group] : groups)
        nodes.push_back(QuarterPicDecoder(*cube, key, group, *cubeInterface));

    const std::string loopName = SubDeviceName(kSPathLoopPrefix, cube->oid);
    auto loop = std::make_unique<MySPathDevice<SPathCubeLoop>>("", loopName);
    loop->onConnect = &RecordCubeSwitch::LoopConnect;
    loop->onDisconnect = &RecordCubeSwitch::LoopDisconnect;
    loop->wideOutput = &IsWideCubeLoopOutput;
    // Loop outputs and the inputs they may take are both given as loop-through codes.
    for (const SPATH_OUTPUT_STATIC& port : cube->outport)
        loop->ownOutputs.push_back(NewOutput(LoopThroughCode(*cube, port.logicno), port.support,
                                             LoopThroughCodes(*cube, port.availableinput)));
    // Each signal channel is one edge, from an interface output to a loop input with the same
    // code.
    for (const SPATH_OUTPUT_STATIC& signal : cube->signalchannel) {
        const uint32_t code = LoopThroughCode(*cube, signal.logicno);
        cubeInterface->ownOutputs.push_back(
            NewOutput(code, signal.support, LoopThroughCodes(*cube, signal.availableinput)));
        loop->ownInputs.push_back(
            NewInput(code, signal.support, {{interfaceName, RT_UNITINTERFACE, static_cast<int>(code)}}));
    }

    auto window = std::make_unique<MySPathDevice<SPathCubeWnd>>("", cube->oid);
    // Window channels use the plain code without 0x100; the loop output and the window input share
    // it.
    for (const SPATH_OUTPUT_STATIC& channel : cube->wndchannel) {
        const uint32_t code = MakeCubeChannelCode(*cube, channel.logicno);
        loop->ownOutputs.push_back(NewOutput(code, channel.support, LoopThroughCodes(*cube, channel.availableinput)));
        window->ownInputs.push_back(NewInput(code, channel.support, {{loopName, RT_UNITLOOP, static_cast<int>(code)}}));
    }

    // This order matches the names that CubeNodeNames lists.
    nodes.push_back(std::move(cubeInterface));
    nodes.push_back(std::move(loop));
    nodes.push_back(std::move(window));
}

std::vector<std::string> CubeNodeNames(const std::string& oid)
{
    return {SubDeviceName(kSPathInterfacePrefix, oid), SubDeviceName(kSPathLoopPrefix, oid), oid};
}

void RemoveCubeNodes(const ZOLT_RESOURCE_PTR& resource)
{
    if (!resource)
        return;
    for (const std::string& name : CubeNodeNames(resource->oid))
        CSPathVistor::RemoveDeviceByName(name);
}
