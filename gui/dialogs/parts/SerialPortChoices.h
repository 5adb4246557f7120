#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The serial ports and line settings that the wall and matrix dialogs offer.

// The ports that the last "Refresh" of the wall dialog found, kept for every dialog until the process ends; empty
// before the first one. GUI thread only.
QStringList& DetectedSerialPorts();
// "COM0" to "COM256" where the port's device exists on this machine; "COM1" to "COM16" when none does.
QStringList ProbeSerialPorts();
// The detected ports, or a fresh probe while there are none; the first is selected.
void FillPortList(QComboBox& ports);
// Probes again into both the box and the detected ports; the first is selected.
void RefreshPortList(QComboBox& ports);
// "9600,N,8,1", "15200,N,8,1", "57600,N,8,1", "19200,N,8,1"; the first is selected.
void FillSettingsList(QComboBox& settings);
// Selects the entry that equals the text ignoring case; otherwise the text becomes a new entry and the box's text.
void SelectOrAddText(QComboBox& box, const QString& text);
