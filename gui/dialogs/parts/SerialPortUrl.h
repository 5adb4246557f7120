#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QWidget;

// The serial-bridge address of a cube wall or a matrix: "Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1".

// The number of a port text that is "COM" followed by decimal digits only; none for anything else.
std::optional<int> ComPortNumber(const QString& portText);
// The address of the port and settings boxes. An unreadable port or settings text is refused with its message over
// the dialog, and the focus goes to that box.
std::optional<std::string> ComposeSerialUrl(QWidget* dialog, QComboBox& port, QComboBox& settings);

struct SERIAL_URL_TEXTS {
    QString port;
    QString settings;
};
// "COM" followed by the address's COM value, and its SETTING value; a missing value reads as empty.
SERIAL_URL_TEXTS ReadSerialUrl(std::string_view url);
// Whether the address is one of the serial bridge's.
bool IsSerialUrl(std::string_view url);
