/*
 * Keeps a process-wide map from signal type to AP signal output code. BuildSignalPairTable fills
 * it, and ConvertAPSignalOut rewrites a code in place.
 */
#include "model/vocabulary/SignalPairTable.h"

#include <map>

namespace {

std::map<uint32_t, uint32_t>& SignalPairs()
{
    static std::map<uint32_t, uint32_t> pairs;
    return pairs;
}

} // namespace

void BuildSignalPairTable()
{
    struct SIGNAL_PAIR {
        uint32_t signalType;
        uint32_t apSignalOut;
    };
    // Signal types: 5 ARGB, 6 DRGB, 17 VLINK, 3 IPVIDEO, 7 HDMI, 4 YPbPr, 16 SDI.
    static constexpr SIGNAL_PAIR kPairs[] = {
        {0, 0}, {1, 1}, {5, 2}, {6, 2}, {17, 3}, {3, 7}, {7, 8}, {4, 9}, {16, 16}};
    for (const SIGNAL_PAIR& pair : kPairs)
        SignalPairs().emplace(pair.signalType, pair.apSignalOut);
}

void ConvertAPSignalOut(uint32_t& signalOut)
{
    const auto& pairs = SignalPairs();
    // A code without a pair stays unchanged. For example 6 becomes 2 and 18 stays 18, and nothing
    // converts before the table is built.
    const auto found = pairs.find(signalOut);
    if (found != pairs.end())
        signalOut = found->second;
}
