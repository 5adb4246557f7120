/*
 * Builds input and output channel records for the test graphs, and turns lists of them into text
 * so a test can compare whole channel sets as one string. Numbers joins set members with spaces,
 * and Join puts " | " between channel descriptions.
 */
#include "DeviceChannels.h"

namespace {

std::string Numbers(const std::set<int>& numbers)
{
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

template <class Channel, class DescribeOne>
std::string Join(const std::vector<Channel>& channels, DescribeOne&& describeOne)
{
    std::string text;
    for (const Channel& channel : channels)
        text += (text.empty() ? "" : " | ") + describeOne(channel);
    return text;
}

} // namespace

SPATH_INPUT_DYNAMIC Input(int channel, std::set<int> support, std::initializer_list<SPATH_HEADWATER> headwaters,
    const std::string& desc, int outputCount)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = channel;
    input.support = std::move(support);
    // The headwaters are copied in the order given, and that order also sets the order in which
    // Describe prints them.
    input.headwater = headwaters;
    input.desc = desc;
    input.output_count = outputCount;
    return input;
}

SPATH_OUTPUT_STATIC Output(int channel, std::set<int> support, std::set<int> availableInputs)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = channel;
    output.support = std::move(support);
    output.availableinput = std::move(availableInputs);
    return output;
}

std::string Describe(const std::vector<SPATH_INPUT_DYNAMIC>& inputs)
{
    return Join(inputs, [](const SPATH_INPUT_DYNAMIC& input) {
        // For example, input 2 with support {1, 3}, desc "d", an output count of 0 and no
        // headwaters gives "2 [1 3] 'd' x0". Each headwater then adds "<oid type:channel>".
        std::string text = std::to_string(input.logicno) + " [" + Numbers(input.support) + "] '" + input.desc + "' x"
            + std::to_string(input.output_count);
        for (const SPATH_HEADWATER& headwater : input.headwater)
            text += " <" + headwater.oid + " " + std::to_string(headwater.type) + ":" + std::to_string(headwater.channel)
                + ">";
        return text;
    });
}

std::string Describe(const std::vector<SPATH_OUTPUT_STATIC>& outputs)
{
    return Join(outputs, [](const SPATH_OUTPUT_STATIC& output) {
        // For example, output 1 with support {4} and available inputs {1, 2} gives "1 [4] from {1
        // 2}".
        return std::to_string(output.logicno) + " [" + Numbers(output.support) + "] from {"
            + Numbers(output.availableinput) + "}";
    });
}
