/*
 * Works out which logical inputs an IP box decodes and builds them. The choice comes from the
 * record's "list-inport" and "N-Screen" extras. BuildIpBoxInputs then walks the record inputs and
 * counts logical inputs, with an EP input counting n. It keeps only the chosen numbers, and each
 * kept EP copy is linked to its own upstream channel.
 */
#include "spath/builders/IpBoxInputs.h"

#include "model/helpers/DecimalInt.h"
#include "spath/builders/BuilderChannels.h"
#include "spath/builders/BuilderModels.h"
#include "spath/builders/EpChannels.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kInputListKey = "list-inport";
constexpr size_t kRQM520xScreens = 4;

const std::string* FindExtra(const MDEVICE_RESOURCE& record, std::string_view key)
{
    const auto found = record.extra.find(std::string(key));
    return found == record.extra.end() ? nullptr : &found->second;
}

// Reads the non-empty ','-separated numbers of the list into the set until it holds limit numbers.
void ReadInputList(const MDEVICE_RESOURCE& record, size_t limit, std::set<uint32_t>& chosen)
{
    const std::string* list = FindExtra(record, kInputListKey);
    if (!list)
        return;
    std::string_view rest(*list);
    // Example: list "3,,5,3" with limit 2 takes 3, skips the empty piece, takes 5 and stops. With
    // a higher limit, the second 3 adds nothing to the set.
    while (chosen.size() < limit) {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty())
            chosen.insert(DecimalToUInt32(piece));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
}

// Every logical input the record can give: one per input, eight per EP input.
uint64_t LogicalInputCount(const MDEVICE_RESOURCE& record)
{
    const int n = ClassifyProcessorModel(record.model);
    uint64_t count = 0;
    for (const SPATH_INPUT_DYNAMIC& input : record.inport)
        count += Carries(input.support, ST_EP) ? static_cast<uint64_t>(n) : 1;
    return count;
}

std::set<uint32_t> CollectScreenInputs(const MDEVICE_RESOURCE& record)
{
    const std::string* screens = FindExtra(record, kNScreenKey);
    // A missing or zero "N-Screen" counts as one screen.
    const uint32_t count = std::max(screens ? DecimalToUInt32(*screens) : 0u, 1u);
    std::set<uint32_t> chosen;
    ReadInputList(record, count, chosen);
    // A non-empty list decides alone; the default applies only when the list gives nothing.
    if (!chosen.empty())
        return chosen;
    // "N-Screen" is stored device data: the default never lists more inputs than the box can build.
    const uint64_t last = std::min<uint64_t>(count, std::max<uint64_t>(LogicalInputCount(record), 1));
    // Example: "N-Screen" 4 with 9 logical inputs chooses 1 to 4; with 2 logical inputs it chooses
    // 1 and 2.
    for (uint32_t number = 1; number <= last; ++number)
        chosen.insert(number);
    return chosen;
}

} // namespace

std::set<uint32_t> CollectIpBoxInputs(const MDEVICE_RESOURCE& record)
{
    if (ModelIs(record.model, kDRW7100Model))
        return CollectScreenInputs(record);
    std::set<uint32_t> chosen;
    if (ModelIs(record.model, kRQM520xModel))
        ReadInputList(record, FindExtra(record, kNScreenKey) ? kRQM520xScreens : SIZE_MAX, chosen);
    return chosen;
}

bool BuildIpBoxInputs(std::vector<SPATH_INPUT_DYNAMIC>& target, const MDEVICE_RESOURCE& record)
{
    if (!IsIpBoxModel(record.model))
        return false;
    const std::set<uint32_t> chosen = CollectIpBoxInputs(record);
    const int n = ClassifyProcessorModel(record.model);
    // number counts logical inputs across all record inputs and advances past inputs that are not
    // taken, so the chosen numbers keep their positions in the record.
    uint32_t number = 1;
    for (const SPATH_INPUT_DYNAMIC& input : record.inport) {
        // The loop stops once target holds as many inputs as were chosen, counting any it held
        // before the call.
        if (target.size() >= chosen.size())
            break;
        if (!Carries(input.support, ST_EP)) {
            if (chosen.count(number))
                target.push_back(NumberedCopy(input, number));
            ++number;
            continue;
        }
        // Only the channels taken move the upstream channel on.
        uint32_t upstream = EpUpstreamBase(input, n);
        // Example: an EP input with upstream base 8, whose range holds chosen numbers 2 and 5,
        // gives copies 2 and 5 linked to upstream channels 9 and 10.
        for (int k = 0; k < n; ++k, ++number) {
            if (!chosen.count(number))
                continue;
            SPATH_INPUT_DYNAMIC& copy = target.emplace_back(NumberedCopy(input, number));
            if (!copy.headwater.empty())
                copy.headwater.back().channel = static_cast<int>(++upstream);
        }
    }
    return true;
}
