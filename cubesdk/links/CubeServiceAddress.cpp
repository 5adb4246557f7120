/*
 * Turns a cube-service URL into a CUBE_SERVICE_ADDRESS. The text is upper-cased and the kind is
 * chosen by which service name it contains. The host and optional port come from after "://", and
 * the key-value parameters after the last "/" fill the fields of that kind. Each parsed part sets
 * its bit in present, while fields not given keep their earlier values.
 */
#include "cubesdk/links/CubeServiceAddress.h"

#include "model/helpers/DecimalInt.h"
#include "platform/Text.h"

namespace {

constexpr std::string_view kSchemeEnd = "://";

// The number after the key, as a C-style conversion reads it; none without the key.
bool GetUrlNumber(std::string_view text, std::string_view key, int32_t& number)
{
    std::string value;
    if (!GetUrlParameter(text, key, value))
        return false;
    number = DecimalToInt32(value);
    return true;
}

void ParseAuthority(CUBE_SERVICE_ADDRESS& address, std::string_view authority)
{
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        // Without a colon the port keeps its earlier value; a number above 65535 wraps in the
        // cast.
        address.port = static_cast<uint16_t>(DecimalToInt32(authority.substr(colon + 1)));
        address.present |= SERVICE_HAS_PORT;
    }
    address.host = Utf8ToEightBit(authority.substr(0, colon));
    address.present |= SERVICE_HAS_HOST;
}

void ParseMarrowParameters(CUBE_SERVICE_ADDRESS& address, std::string_view parameters)
{
    if (GetUrlNumber(parameters, "SYSID=", address.systemId))
        address.present |= SERVICE_HAS_SYSTEM_ID;
    int32_t messagePort = 0;
    if (GetUrlNumber(parameters, "MSGPORT=", messagePort)) {
        address.messagePort = static_cast<uint16_t>(messagePort);
        address.present |= SERVICE_HAS_MESSAGE_PORT;
    }
}

void ParseTavikParameters(CUBE_SERVICE_ADDRESS& address, std::string_view parameters)
{
    int32_t comNumber = 0;
    if (GetUrlNumber(parameters, "COM=", comNumber)) {
        address.comNumber = static_cast<uint8_t>(comNumber);
        address.present |= SERVICE_HAS_COM;
    }
    std::string settings;
    if (GetUrlParameter(parameters, "SETTING=", settings)) {
        address.settings = Utf8ToEightBit(settings);
        address.present |= SERVICE_HAS_SETTINGS;
    }
}

} // namespace

CUBE_SERVICE_ADDRESS MakeServiceAddress(std::string_view url)
{
    CUBE_SERVICE_ADDRESS address;
    address.url = url;
    ParseServiceAddress(address);
    return address;
}

void ParseServiceAddress(CUBE_SERVICE_ADDRESS& address)
{
    address.url = ToUpperAscii(address.url);
    const std::string_view url = address.url;
    // MARROW is looked for first anywhere in the text, so it wins over TAVIK; with neither, the
    // kind and fields stay as they were.
    if (url.find("MARROW") != std::string_view::npos)
        address.kind = SERVICE_KIND_MARROW;
    else if (url.find("TAVIK") != std::string_view::npos)
        address.kind = SERVICE_KIND_TAVIK;
    else
        return;
    address.present |= SERVICE_HAS_SCHEME;

    const size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos) {
        SetServiceDefaults(address);
        return;
    }
    const size_t authorityStart = schemeEnd + kSchemeEnd.size();
    const size_t lastSlash = url.rfind('/');
    // Without a path the last "/" is the one of "://": the authority runs to the end and is the parameter
    // text as well.
    const size_t authorityEnd = lastSlash < authorityStart ? url.size() : lastSlash;
    ParseAuthority(address, url.substr(authorityStart, authorityEnd - authorityStart));

    const std::string_view parameters = url.substr(lastSlash + 1);
    if (address.kind == SERVICE_KIND_MARROW)
        ParseMarrowParameters(address, parameters);
    else
        ParseTavikParameters(address, parameters);
}

// For any other kind only the host is reset.
void SetServiceDefaults(CUBE_SERVICE_ADDRESS& address)
{
    address.host = "127.0.0.1";
    if (address.kind == SERVICE_KIND_MARROW) {
        address.port = 5800;
        address.messagePort = 5801;
    } else if (address.kind == SERVICE_KIND_TAVIK) {
        address.port = 5962;
        address.comNumber = 1;
        address.settings = "115200,N,8,1";
    }
}

bool GetUrlParameter(std::string_view text, std::string_view key, std::string& value)
{
    // The key is matched as plain text anywhere in the text, not only at the start of a parameter.
    const size_t found = text.find(key);
    if (found == std::string_view::npos) {
        value.clear();
        return false;
    }
    const size_t start = found + key.size();
    // The search for "&" starts at the key, so the value ends at the first "&" after it: key
    // "SYSID=" in "SYSID=7&MSGPORT=5801" gives "7", and "MSGPORT=" runs to the end for "5801".
    const size_t end = text.find('&', found);
    value = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return true;
}
