/*
 * Makes hand-built route graph parts. Input and Output share MakeChannel to set the channel number
 * and supported signal types, then add headwater feeders or the set of allowed inputs. MatrixNode
 * and SwitchNode move the channel lists into a new device node.
 */
#include "spath/RouteNodes.h"

namespace {

template <class Channel>
Channel MakeChannel(int channel, std::set<int> support)
{
    // Only logicno and support are set here; every other field keeps its default.
    Channel made;
    made.logicno = channel;
    made.support = std::move(support);
    return made;
}

} // namespace

SPATH_INPUT_DYNAMIC Input(int channel, std::set<int> support, std::list<SPATH_HEADWATER> headwater)
{
    auto input = MakeChannel<SPATH_INPUT_DYNAMIC>(channel, std::move(support));
    input.headwater = std::move(headwater);
    return input;
}

SPATH_OUTPUT_STATIC Output(int channel, std::set<int> support, std::set<int> availableInputs)
{
    auto output = MakeChannel<SPATH_OUTPUT_STATIC>(channel, std::move(support));
    output.availableinput = std::move(availableInputs);
    return output;
}

std::unique_ptr<MySPathDevice<SPathMatrix>> MatrixNode(const std::string& oid,
                                                       std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                       std::vector<SPATH_OUTPUT_STATIC> outputs)
{
    // Every matrix node gets the same first constructor argument "M-1"; only the oid tells them
    // apart.
    auto node = std::make_unique<MySPathDevice<SPathMatrix>>("M-1", oid);
    node->ownInputs = std::move(inputs);
    node->ownOutputs = std::move(outputs);
    return node;
}

std::unique_ptr<MySPathDevice<SPathSwitchDevice>> SwitchNode(const std::string& oid, int type,
                                                             std::vector<SPATH_INPUT_DYNAMIC> inputs,
                                                             std::vector<SPATH_OUTPUT_STATIC> outputs)
{
    // Switch nodes get an empty first argument and carry the given resource type.
    auto node = std::make_unique<MySPathDevice<SPathSwitchDevice>>("", oid, type);
    node->ownInputs = std::move(inputs);
    node->ownOutputs = std::move(outputs);
    return node;
}
