/*
 * Fills the port and line-setting drop-downs of the serial dialogs. Port names come from checking
 * the device path of each number from 0 to 256, and COM1 to COM16 are offered when none exists. A
 * probe made by RefreshPortList is kept in a process-wide list that FillPortList reuses;
 * FillPortList's own probe is not kept.
 */
#include "gui/dialogs/parts/SerialPortChoices.h"

#include "platform/SerialPortResolver.h"

#include <QComboBox>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kLastProbedPort = 256;
constexpr int kFallbackPorts = 16;

QString ComName(int number)
{
    return QString("COM%1").arg(number);
}

// A device that exists but refuses a look is still there, as a name query that fails for another reason than
// "not found".
bool PortDeviceExists(int number)
{
    const std::string path = SerialPortPath(static_cast<uint16_t>(number));
    if (path.empty())
        return false;
    // errno is read only when access fails. For example, EACCES counts the port as present, while
    // ENOENT or ENOTDIR count it as absent.
    return access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

void ShowPorts(QComboBox& box, const QStringList& names)
{
    box.addItems(names);
    // An empty list leaves nothing selected (index -1) rather than index 0.
    box.setCurrentIndex(names.isEmpty() ? -1 : 0);
}

} // namespace

QStringList& DetectedSerialPorts()
{
    static QStringList detected;
    return detected;
}

QStringList ProbeSerialPorts()
{
    QStringList names;
    // The bound is inclusive, so 257 numbers are checked, 0 through 256.
    for (int number = 0; number <= kLastProbedPort; ++number) {
        if (PortDeviceExists(number))
            names << ComName(number);
    }
    if (names.isEmpty()) {
        for (int number = 1; number <= kFallbackPorts; ++number)
            names << ComName(number);
    }
    return names;
}

void FillPortList(QComboBox& ports)
{
    const QStringList& detected = DetectedSerialPorts();
    ShowPorts(ports, detected.isEmpty() ? ProbeSerialPorts() : detected);
}

void RefreshPortList(QComboBox& ports)
{
    // The box is cleared first, so the fresh probe replaces its entries; FillPortList does not
    // clear and would append.
    ports.clear();
    DetectedSerialPorts() = ProbeSerialPorts();
    ShowPorts(ports, DetectedSerialPorts());
}

void FillSettingsList(QComboBox& settings)
{
    // 15200, not 115200: the list has always offered it so.
    settings.addItems({"9600,N,8,1", "15200,N,8,1", "57600,N,8,1", "19200,N,8,1"});
    settings.setCurrentIndex(0);
}

void SelectOrAddText(QComboBox& box, const QString& text)
{
    // MatchFixedString compares ignoring case, so "com3" selects an existing "COM3" without adding
    // an entry.
    const int found = box.findText(text, Qt::MatchFixedString);
    if (found >= 0) {
        box.setCurrentIndex(found);
        return;
    }
    box.addItem(text);
    box.setCurrentIndex(box.count() - 1);
    if (box.isEditable())
        box.setEditText(text);
}
