/*
 * Makes a search probe: a temporary numbered signal is swapped in as the only source of one input
 * of the target, and the destructor swaps the input's own sources back.
 */
#include "spath/graph/SPathProbe.h"

#include "spath/graph/SPathVistor.h"

SPATH_PROBE::SPATH_PROBE(const std::shared_ptr<CSPathDevice>& target, int input) : target(target), input(input)
{
    // The signal is numbered by the target's sequence and the input.
    CSPathVistor::GetInstance().CreateNumberedSignal(signal, target->sequence, input);
    sourceNode = std::make_unique<SPATH_NODE>(-1, signal);
    swapSet.insert(*sourceNode);
    candidate.input = input;
    candidate.source = sourceNode.get();
    // After the swap the set holds the input's own sources, and the candidate's signal type is
    // filled in.
    target->SwapInputSources(&candidate.signalType, input, swapSet);
}

SPATH_PROBE::~SPATH_PROBE()
{
    // Swapping the same set back restores the input's sources; no signal type is asked for this
    // time.
    target->SwapInputSources(nullptr, input, swapSet);
}
