/*
 * Builds nodes for the Bex5, Bex500 and Bex7 processor families. Each decides how many windows
 * every display entry's area gets and hands the area map to BuildProcessorNode. The count comes
 * from unit size, firmware version, or how the display entries share an ip and channel group.
 */
#include "spath/builders/ProcessorFamilies.h"

#include "model/helpers/DecimalInt.h"
#include "spath/builders/DisplayAreas.h"
#include "spath/builders/ProcessorNode.h"
#include "spath/graph/SignalTypes.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace {

constexpr int kWindows = 8;
constexpr int kLargeUnitWindows = 4;

bool HasLargeUnits(const BASE_PROCESSOR_RESOURCE& record)
{
    // Large when either dimension reaches its threshold, e.g. 1920 x 1080 counts.
    return record.unitwidth >= 1600 || record.unitheight >= 1200;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One "%d" of a formatted scan: blanks, an optional sign, at least one digit.
bool ScanNumber(std::string_view& text, int& value)
{
    size_t at = 0;
    // Blanks are space and '\t' to '\r', as isspace treats them in the C locale.
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const size_t digits = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    // A sign without digits fails and leaves text unconsumed.
    if (at == digits)
        return false;
    // The sign is part of the converted text, so "-3" gives -3.
    value = DecimalToInt32(text.substr(start, at - start));
    text.remove_prefix(at);
    return true;
}

bool ScanDot(std::string_view& text)
{
    // No blanks are skipped before a dot.
    if (text.empty() || text.front() != '.')
        return false;
    text.remove_prefix(1);
    return true;
}

// Firmware up to 2.0.8 shows four windows per output on units of 1600 x 1200 and more.
int Bex5Windows(const BASE_PROCESSOR_RESOURCE& record)
{
    std::string_view version(record.commversion);
    int major = 0;
    int minor = 0;
    int patch = 0;
    const bool scanned = ScanNumber(version, major) && ScanDot(version) && ScanNumber(version, minor) &&
                         ScanDot(version) && ScanNumber(version, patch);
    // "2.0.8" and "1.9.30" count as older; "2.0.9" and "2.1.0" do not. A negative major becomes a
    // huge unsigned value, so it is not older.
    const bool older = static_cast<unsigned>(major) < 2 || (major == 2 && minor == 0 && patch <= 8);
    // A version that fails to scan, such as "2.0", always gets 8 windows.
    return scanned && older && HasLargeUnits(record) ? kLargeUnitWindows : kWindows;
}

} // namespace

void BuildBex5ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    const int windows = Bex5Windows(record);
    CDisplayAreaMap areas(record.oid);
    for (const SIGNAL_BOARD& entry : record.display)
        areas.AddEntryArea(entry, windows, &areas.GetIpGroupArea(entry, windows));
    UseReportingRule(BuildProcessorNode(record, {}, &areas, nodes));
}

void BuildBex500ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    // The Bex500 per-cell window budget does not depend on firmware.
    const int windows = HasLargeUnits(record) ? kLargeUnitWindows : kWindows;
    // A cell: four channels of one ip.
    const auto cellOf = [](const SIGNAL_BOARD& entry) { return std::make_pair((entry.channel - 1) >> 2, entry.ip); };
    std::map<std::pair<unsigned, std::string>, unsigned> cellEntries;
    for (const SIGNAL_BOARD& entry : record.display)
        ++cellEntries[cellOf(entry)];
    CDisplayAreaMap areas(record.oid);
    uint32_t limit = kWindows;
    for (const SIGNAL_BOARD& entry : record.display) {
        // The budget is split among a cell's entries: 2 entries get 4 each, 3 get 2 (integer
        // division). limit ends as the smallest share, or 8 with no entries.
        const uint32_t count = static_cast<uint32_t>(windows) / cellEntries[cellOf(entry)];
        areas.AddEntryArea(entry, static_cast<int>(count));
        limit = std::min(limit, count);
    }
    BuildProcessorNode(record, {}, &areas, nodes, limit);
}

void BuildBex7ProcessorNodes(const PROCESSOR_RESOURCE& record, SPathNodeList& nodes)
{
    // Whether every entry of the ip uses channel 1 or 2.
    std::map<std::string, bool> firstPairOnly;
    for (const SIGNAL_BOARD& entry : record.display) {
        // Each ip starts at true, and any entry outside channels 1 and 2 clears it for good.
        const auto [found, added] = firstPairOnly.try_emplace(entry.ip, true);
        found->second = found->second && (entry.channel == 1 || entry.channel == 2);
    }
    CDisplayAreaMap areas(record.oid);
    for (const SIGNAL_BOARD& entry : record.display)
        areas.AddEntryArea(entry, firstPairOnly[entry.ip] ? 4 : 2);
    UseRegisteredRule(BuildProcessorNode(record, {ST_VLINK, ST_APP}, &areas, nodes));
}
