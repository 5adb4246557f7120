/*
 * Builds a walk step's hop from its node's device and output, and keeps the node's input hold
 * matched to the hop's inport for the step's whole life.
 */
#include "spath/graph/SPathStep.h"

#include "spath/graph/SPathDevice.h"

namespace {

std::shared_ptr<SPATH_ROUTING> HopOf(const SPATH_NODE& node)
{
    auto hop = std::make_shared<SPATH_ROUTING>();
    // Without a device the hop keeps its default identifier, type and model.
    if (const CSPathDevice* const device = node.GetDevicePtr()) {
        hop->oid = device->name;
        hop->type = device->type;
        hop->model = device->model;
    }
    hop->outport = node.channel;
    hop->outportoutput = node.GetSignalType();
    return hop;
}

} // namespace

// node is declared before hop, so it is built first and HopOf can read it.
SPATH_STEP::SPATH_STEP(const SPATH_NODE& source) : node(std::make_unique<SPATH_NODE>(source)), hop(HopOf(*node)) {}

SPATH_STEP::SPATH_STEP(const std::shared_ptr<CSPathDevice>& device, int channel,
                       std::shared_ptr<dynamic_outport_link> link)
    : node(std::make_unique<SPATH_NODE>(channel, std::move(link), device)), hop(HopOf(*node))
{
}

SPATH_STEP::~SPATH_STEP()
{
    // Only a reserved step holds an input, so an unreserved step releases nothing.
    if (reserved)
        node->ReleaseInput(hop->inport);
}

void SPATH_STEP::Reserve(int input)
{
    // The earlier input is let go first, so a step holds at most one input at a time.
    if (reserved)
        node->ReleaseInput(hop->inport);
    hop->inport = input;
    node->HoldInput(input);
    reserved = true;
}
