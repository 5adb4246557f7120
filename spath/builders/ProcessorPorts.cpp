/*
 * Builds distributor nodes that sit in front of a processor input and fan it out to the processor.
 * Distributor copies the input onto the new node and, for each of its four outputs, adds a
 * processor input with the same number that links back to the distributor by name. The two public
 * builders differ in name, output signal types, fan-out filter and rule.
 */
#include "spath/builders/ProcessorPorts.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/ProcessorNode.h"
#include "spath/builders/SPathProcessorDrivers.h"
#include "spath/graph/SPathDevice.h"
#include "spath/graph/SignalTypes.h"

namespace {

constexpr int kDistributorOutputs = 4;

int InputFilterFour(const std::string&, int)
{
    return 4;
}

// The distributor over the input, and the processor's inputs fed by it with the output's signal types.
std::unique_ptr<MySPathDevice<SPathDistributor>> Distributor(MySPathDevice<SPathProcessor>& processor,
                                                             const SPATH_INPUT_DYNAMIC& input,
                                                             const std::string& model, const std::string& name,
                                                             const std::set<int>& outputSupport)
{
    auto distributor = std::make_unique<MySPathDevice<SPathDistributor>>(model, name, RT_BHPROCDISTRIBUTOR);
    distributor->ownInputs.push_back(input);
    for (uint32_t i = 1; i <= kDistributorOutputs; ++i) {
        // The output index goes in the top byte, above the channel code: output 3 of code 0x0102
        // gives 0x03000102. The output and the processor input share this number.
        const uint32_t number = i << 24 | ChannelCode(input.logicno);
        distributor->ownOutputs.push_back(NewOutput(number, outputSupport));
        processor.ownInputs.push_back(
            NewInput(number, outputSupport, {{name, RT_BHPROCDISTRIBUTOR, static_cast<int>(number)}}));
    }
    return distributor;
}

} // namespace

std::string MakeProcessorPortName(const std::string& name, int number)
{
    // For example, number 0x0203 with name P gives "2-3.P".
    return std::to_string(number >> 8) + '-' + std::to_string(number & 0xFF) + '.' + name;
}

int QueryProcessorChannelCount(const std::string& name, int input)
{
    return SPathProcessorDrivers().GetChannelCounts(TextAfterBar(name), input);
}

int InputFilterTwo(const std::string&, int)
{
    return 2;
}

std::unique_ptr<SPathDevice> BuildPortDistributor(MySPathDevice<SPathProcessor>& processor,
                                                  const SPATH_INPUT_DYNAMIC& input, const std::string& model,
                                                  std::string_view prefix)
{
    const std::string name = MakeProcessorPortName(std::string(prefix) + processor.oid, input.logicno);
    auto distributor = Distributor(processor, input, model, name, input.support);
    // The fan-out is not fixed at build time; the driver is asked each time the filter runs.
    distributor->inputFilter = &QueryProcessorChannelCount;
    return distributor;
}

std::unique_ptr<SPathDevice> BuildInputDistributor(const std::string& model, const SPATH_INPUT_DYNAMIC& input,
                                                   MySPathDevice<SPathProcessor>& processor)
{
    const bool ipVideo = Carries(input.support, ST_IPVIDEO) || Carries(input.support, ST_IPVIDEO_4K);
    // IP video leaves the distributor as DRGB. Other inputs keep their own signal types on all
    // four outputs.
    const std::set<int> outputSupport = ipVideo ? std::set<int>{ST_DRGB} : input.support;
    auto distributor =
        Distributor(processor, input, model, MakeProcessorPortName(processor.oid, input.logicno), outputSupport);
    // Any output_count other than 4 fans out 2; for example, 3 gives 2.
    distributor->inputFilter = input.output_count == 4 ? &InputFilterFour : &InputFilterTwo;
    // Only IP-video distributors share the processor's registered rule; no rule is set on the
    // others here.
    if (ipVideo)
        distributor->inportRule = FindInportRule(processor.oid, CSPathFinder::GetInstance());
    return distributor;
}
