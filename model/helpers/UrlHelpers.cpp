/*
 * Splits, reads and edits device address texts, and finds values in key=value query texts.
 * FindHost locates the host after any "://", up to a port colon, a slash or the end, and both
 * reading and replacing the host use that span. Positions passed between these functions are int
 * offsets, with -1 for none. PartOf clamps them into the text, so positions out of range give
 * shorter or empty parts.
 */
#include "model/helpers/UrlHelpers.h"

#include "model/helpers/DecimalInt.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

struct HOST_SPAN {
    size_t begin;
    size_t end;
};

size_t HostBegin(std::string_view address)
{
    const size_t separator = address.find("://");
    return separator == std::string_view::npos ? 0 : separator + 3;
}

HOST_SPAN FindHost(std::string_view address)
{
    const size_t begin = HostBegin(address);
    size_t end = address.find(':', begin);
    if (end == std::string_view::npos)
        end = address.find('/', begin);
    if (end == std::string_view::npos)
        end = address.size();
    return {begin, end};
}

// The characters between two positions, kept inside the text; end -1 is the end of the text.
std::string_view PartOf(std::string_view text, int start, int end)
{
    // Both positions are clamped to the size, so an end past the text gives the tail, and an end
    // before the start gives an empty view.
    const size_t from = std::min(static_cast<size_t>(start), text.size());
    const size_t to = end < 0 ? text.size() : std::min(static_cast<size_t>(end), text.size());
    return to > from ? text.substr(from, to - from) : std::string_view();
}

} // namespace

void SplitUrlScheme(std::string_view address, std::string& scheme)
{
    const size_t separator = address.find("://");
    if (separator != std::string_view::npos)
        scheme.assign(address.substr(0, separator));
}

void SplitUrlHost(std::string_view address, std::string& host)
{
    const HOST_SPAN span = FindHost(address);
    host.assign(address.substr(span.begin, span.end - span.begin));
}

void CopyUrlPart(std::string_view text, int end, int start, std::string& part)
{
    // In this signature end comes before start, unlike in ParseUrlPartInt.
    part.assign(start < 0 ? std::string_view() : PartOf(text, start, end));
}

void ParseUrlPartInt(std::string_view text, int start, int end, int& value)
{
    if (start < 0)
        return;
    // A part without digits sets value to 0; for example, "abc" gives 0.
    value = DecimalToInt32(PartOf(text, start, end));
}

int GetUrlPort(std::string_view address, int defaultPort)
{
    const size_t colon = address.find(':', HostBegin(address));
    if (colon == std::string_view::npos)
        return defaultPort;
    // The number stops at the "/" before the rest.
    return DecimalToInt32(address.substr(colon + 1));
}

void ReplaceUrlHost(std::string& address, std::string_view newHost)
{
    const HOST_SPAN span = FindHost(address);
    address.replace(span.begin, span.end - span.begin, newHost);
}

void FindQueryValue(std::string_view key, std::string_view query, int& start, int& end)
{
    start = -1;
    end = -1;
    if (key.empty() || query.empty())
        return;
    const size_t keyAt = FindNoCase(query, key);
    if (keyAt == std::string_view::npos)
        return;
    // The "=" is the first one after the key's start. For example, the key "port" in
    // "MsgPort=5801&x=1" is found at 3, so start is 8 and end is 12.
    const size_t equals = query.find('=', keyAt);
    if (equals == std::string_view::npos)
        return;
    start = static_cast<int>(equals + 1);
    const size_t ampersand = query.find('&', equals + 1);
    if (ampersand != std::string_view::npos)
        end = static_cast<int>(ampersand);
}
