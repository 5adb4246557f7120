/*
 * Records the switches and input-rule answers that node callbacks report into the maps of a switch
 * plan. Each switch callback picks one map through a member pointer, and Record inserts the input
 * under the device key and output, so a repeated switch leaves one entry. The callbacks differ in
 * the map they pick and in whether they record at every use count or only at 1.
 */
#include "spath/graph/SwitchCallbacks.h"

#include "spath/graph/SPathTexts.h"
#include "spath/graph/SwitchPlan.h"

#include <cstdint>

namespace {

// Picks one map of the plan; null when the plan or the map is missing.
using MapMember = SPATH_SWITCH_MAP* SwitchPlan::*;

// Example: Record(plan, &SwitchPlan::matrixSwitches, "M", 3, 7) leaves the matrix map holding M ->
// 7 -> {3}.
void Record(SwitchPlan* plan, MapMember member, const std::string& key, int input, int output)
{
    if (plan && plan->*member)
        (*(plan->*member))[key][output].insert(input);
}

std::string AudioKey(const std::string& name)
{
    // Example: "a|b|c" gives "b|c"; a name without '|' stays whole.
    const size_t bar = name.find('|');
    return bar == std::string::npos ? name : name.substr(bar + 1);
}

void RecordRuleAnswer(const std::string& name, int input, bool record, SwitchPlan* plan)
{
    if (!plan || !plan->acceptedInputs)
        return;
    std::shared_ptr<SPATH_ACCEPTED_MAP>& accepted = *plan->acceptedInputs;
    // The map is created even for an answer that records nothing, so a release still leaves an
    // empty map.
    if (!accepted)
        accepted = std::make_shared<SPATH_ACCEPTED_MAP>();
    if (record)
        (*accepted)[name].insert(static_cast<uint16_t>(input));
}

} // namespace

void RecordMatrixSwitch(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::matrixSwitches, name, input, output);
}

void RecordFirstSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan)
{
    // Use count 1 is the output's first use; later uses record nothing.
    if (useCount == 1)
        Record(plan, &SwitchPlan::matrixSwitches, name, input, output);
}

void RecordDecoderSwitch(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::matrixSwitches, name, input, output);
}

void RecordAudioSwitch(const std::string& name, int input, int output, int useCount, SwitchPlan* plan)
{
    // Names containing the audio prefix record at every use, others only at use count 1.
    if (name.find(kSPathAudioPrefix) != std::string::npos || useCount == 1)
        Record(plan, &SwitchPlan::audioSwitches, AudioKey(name), input, output);
}

void RecordAudioSwitchAlways(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::audioSwitches, AudioKey(name), input, output);
}

void RecordCubeSwitch::InterfaceConnect(const std::string& name, int input, int output, int useCount,
                                        SwitchPlan* plan)
{
    if (useCount == 1)
        Record(plan, &SwitchPlan::interfaceSwitches, name, input, output);
}

void RecordCubeSwitch::InterfaceDisconnect(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::interfaceSwitches, name, input, output);
}

void RecordCubeSwitch::LoopConnect(const std::string& name, int input, int output, int useCount, SwitchPlan* plan)
{
    if (useCount == 1)
        Record(plan, &SwitchPlan::loopSwitches, name, input, output);
}

void RecordCubeSwitch::LoopDisconnect(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::loopSwitches, name, input, output);
}

void RecordCubeSwitch::QuarterPicture(const std::string& name, int input, int output, int, SwitchPlan* plan)
{
    Record(plan, &SwitchPlan::quarterPictureSwitches, name, input, output);
}

void RecordRuleAccepted(const std::string& name, int input, int answer, SwitchPlan* plan)
{
    // Only answer 1 records; any other answer only creates the map.
    RecordRuleAnswer(name, input, answer == 1, plan);
}

void RecordRuleReleased(const std::string& name, int input, int answer, SwitchPlan* plan)
{
    // Only answer 0 records here.
    RecordRuleAnswer(name, input, answer == 0, plan);
}
