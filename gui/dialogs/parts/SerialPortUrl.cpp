/*
 * Builds and reads the serial-bridge address that pairs a COM port number with a line-settings
 * text. ComposeSerialUrl checks both boxes before composing, so a malformed entry never produces
 * an address. ReadSerialUrl pulls the COM and SETTING query values back out with the URL helpers,
 * and IsSerialUrl tests the scheme prefix.
 */
#include "gui/dialogs/parts/SerialPortUrl.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "model/helpers/UrlHelpers.h"
#include "platform/SerialSettings.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

constexpr std::string_view kSerialScheme = "Tavik://";

std::string QueryValue(std::string_view url, std::string_view key)
{
    int start = -1;
    int end = -1;
    FindQueryValue(key, url, start, end);
    std::string value;
    CopyUrlPart(url, end, start, value);
    return value;
}

} // namespace

std::optional<int> ComPortNumber(const QString& portText)
{
    // The pattern is anchored and case-sensitive: "COM12" gives 12, while "com12", "COM" or "COM
    // 1" give none.
    static const QRegularExpression form("^COM([0-9]+)$");
    const QRegularExpressionMatch match = form.match(portText);
    bool ok = false;
    // ok stays false without a match, and toInt also clears it for a digit run too large for int,
    // so such a port gives none.
    const int number = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<std::string> ComposeSerialUrl(QWidget* dialog, QComboBox& port, QComboBox& settings)
{
    const std::optional<int> number = ComPortNumber(port.currentText());
    if (!number) {
        Refuse(dialog, QString::fromUtf8("Can't recognize serial port\uFF0CFormat\uFF1ACOM[n],such as \"COM1\""),
            &port);
        return std::nullopt;
    }
    const QString line = settings.currentText();
    // The settings text must be nonempty and accepted by ParseSerialSettings; it is then copied
    // into the address unchanged.
    if (line.isEmpty() || !ParseSerialSettings(line.toStdString())) {
        Refuse(dialog, QString::fromUtf8("Can't recognize comm.setting\uFF0Cformat such as\uFF1A9600,N,8,1"),
            &settings);
        return std::nullopt;
    }
    return "Tavik://127.0.0.1/COM=" + std::to_string(*number) + "&SETTING=" + line.toStdString();
}

SERIAL_URL_TEXTS ReadSerialUrl(std::string_view url)
{
    return {"COM" + QString::fromStdString(QueryValue(url, "COM")), QString::fromStdString(QueryValue(url, "SETTING"))};
}

bool IsSerialUrl(std::string_view url)
{
    // substr clamps to the address's length, so a shorter address compares as a shorter prefix and
    // fails rather than throwing.
    return EqualsNoCase(url.substr(0, kSerialScheme.size()), kSerialScheme);
}
