/*
 * Passes source commitments, retractions and checks on to the rules. A device's input rule sees
 * the upstream element's identifier, type and ports, but no signal types. For IP-video inputs, the
 * visitor's device rules also see the upstream input port in both port fields, plus the signal
 * types and generator. CommitSource and RetractSource differ only in the retract flag given to
 * TellSource.
 */
#include "spath/graph/SPathDevice.h"

#include "spath/graph/InportHeadwater.h"
#include "spath/graph/SPathRoads.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/InportRule.h"

namespace {

// What an input rule sees of the upstream element: its identifier, type and both ports.
CInportHeadwater InputRuleHeadwater(const SPATH_UPSTREAM& upstream)
{
    // Signal types are passed as 0, and no generator is given.
    return CInportHeadwater(*upstream.record, upstream.type, upstream.inport, upstream.outport, 0, 0, nullptr);
}

// What a device rule sees: the element's input port stands in both port fields (-1 for a road's source).
CInportHeadwater DeviceRuleHeadwater(const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator)
{
    return CInportHeadwater(*upstream.record, upstream.type, upstream.inport, upstream.inport,
                            upstream.inportSignalType, upstream.outportSignalType, generator);
}

} // namespace

int CSPathDevice::CommitSource(int input, int inputSignalType, int output, int outputSignalType,
                               const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator)
{
    return TellSource(false, input, inputSignalType, output, outputSignalType, upstream, generator);
}

int CSPathDevice::RetractSource(int input, int inputSignalType, int output, int outputSignalType,
                                const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator)
{
    return TellSource(true, input, inputSignalType, output, outputSignalType, upstream, generator);
}

// The answer is -1 when there is no input rule. Device rules are told after the input rule, and
// their outcome is not returned.
int CSPathDevice::TellSource(bool retract, int input, int inputSignalType, int output, int outputSignalType,
                             const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator)
{
    int answer = -1;
    if (inportRule) {
        CInportHeadwater source = InputRuleHeadwater(upstream);
        answer = retract ? inportRule->Release(input, inputSignalType, output, outputSignalType, source)
                         : inportRule->Occupy(input, inputSignalType, output, outputSignalType, source);
    }
    if (inputSignalType == ST_IPVIDEO) {
        CInportHeadwater feeder = DeviceRuleHeadwater(upstream, generator);
        if (retract)
            visitor->RetractDeviceRule(feeder, name, type, input, output);
        else
            visitor->CommitDeviceRule(feeder, name, type, input, output);
    }
    return answer;
}

// The input rule is checked first; if it fails, the device rule is not consulted. The feeder is
// blamed only when `blamed` is non-null and the headwater resolves to a device. Non-IP-video
// inputs pass with status 0 once the input rule accepts them.
RESULT_STATUS CSPathDevice::CheckSource(int input, int inputSignalType, int output, int outputSignalType,
                                        const SPATH_UPSTREAM& upstream, IGenSPathHeadwater* generator,
                                        std::shared_ptr<CSPathDevice>* blamed)
{
    if (inportRule) {
        CInportHeadwater source = InputRuleHeadwater(upstream);
        const RESULT_STATUS answer = inportRule->Check(input, inputSignalType, output, outputSignalType, source);
        if (answer.Failed()) {
            if (std::shared_ptr<CSPathDevice> feeder = source.GetDevice(); feeder && blamed)
                *blamed = std::move(feeder);
            return answer;
        }
    }
    if (inputSignalType != ST_IPVIDEO)
        return RESULT_STATUS(MODULE_SPATH, 0);
    CInportHeadwater feeder = DeviceRuleHeadwater(upstream, generator);
    const RESULT_STATUS answer = visitor->CheckDeviceRule(feeder, name, type, input, output);
    if (answer.Failed() && blamed)
        if (std::shared_ptr<CSPathDevice> device = visitor->FindDevice(*upstream.record))
            *blamed = std::move(device);
    return answer;
}
