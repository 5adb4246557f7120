/*
 * Builds a device's input URL. A DVS gets its model, "://" and the host of its url property; any
 * other device uses its ctrlstring. With an N-Screen property, the grid size and a channel bit
 * mask, taken from the list-inport inputs, are appended.
 */
#include "wall/special/BexDRW7100Mgr.h"

#include "model/helpers/UrlHelpers.h"
#include "model/vocabulary/ResourceTypes.h"

#include <cctype>
#include <string_view>

namespace {

std::string Property(const ZOLT_DEVICE_RESOURCE& device, const std::string& key)
{
    const auto found = device.extra.find(key);
    // A missing property reads as the empty string.
    return found == device.extra.end() ? std::string() : found->second;
}

// The leading decimal digits; 0 without any.
long LeadingNumber(std::string_view text)
{
    long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // "12,3" yields 12, "7x" yields 7, and "x" yields 0.
        value = value * 10 + (c - '0');
        // Anything this large is out of the inputs' range already.
        if (value > 1000)
            return value;
    }
    return value;
}

// Inputs 1 to 4 always, and every listed input from 1 to 16.
unsigned InputMask(const std::string& listed)
{
    // Bits 0 to 3 are always set, so any listed input from 1 to 4 changes nothing; "5,20,x" sets
    // bit 4 and gives 0x1F, while 20 and x are out of range and ignored.
    unsigned mask = 0xF;
    std::string_view rest = listed;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const long input = LeadingNumber(rest.substr(0, comma));
        if (input >= 1 && input <= 16)
            mask |= 1u << (input - 1);
        // The last segment has no comma, so it empties rest and ends the loop.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return mask;
}

} // namespace

std::string CBexDRW7100Mgr::BuildInputUrl(const ZOLT_DEVICE_RESOURCE& device, int& pictures)
{
    std::string url;
    if (device.type == RT_DVS) {
        url = device.model + "://";
        const std::string address = Property(device, "url");
        std::string host;
        if (!address.empty())
            SplitUrlHost(address, host);
        url += host;
    } else {
        url = device.ctrlstring;
    }
    const std::string screens = Property(device, "N-Screen");
    if (screens.empty())
        return url;
    const unsigned mask = InputMask(Property(device, "list-inport"));
    int grid = 2;
    unsigned channel = mask & 0xF;
    pictures = 4;
    // N-Screen "9" with list-inport "5" gives grid 3 and channel 0x1F & 0x1FF = 31, so
    // ".../row-screen=3&column-screen=3&channel=31". Any other number, "4" included, gives a 2x2
    // grid with channel 15, because the low four bits are always set; "1" gives channel 1.
    switch (LeadingNumber(screens)) {
    case 1:
        grid = 1;
        channel = mask & 0x1;
        pictures = 1;
        break;
    case 9:
        grid = 3;
        channel = mask & 0x1FF;
        pictures = 9;
        break;
    default:
        break;
    }
    const std::string size = std::to_string(grid);
    return url + "/row-screen=" + size + "&column-screen=" + size + "&channel=" + std::to_string(channel);
}
