#pragma once

#include <QString>

class CModalDriver;
class QDialog;

// What an administrator does in the device channel dialog, on the wall's cubes or on a matrix.

// The device's row clicked in the device list: it is selected and the input table shows its inputs.
void SelectChannelDevice(QDialog& channels, const QString& device);

// What feeds an input: the type of the feeding resource as "Connected type" names it ("Signal", "Matrix",
// "Cube"), the group that holds it (empty for the type's root group), its name, and its channel (empty for a
// signal, which has none to choose).
struct INPUT_FEED {
    int input = 0;
    QString type;
    QString group;
    QString source;
    QString channel;
};
// In the input table of the selected device, the row of the input: "Connected type" chosen in its drop-down, the
// source picked by a double click in the picker that a double click on "Connected Device" opens, and "Connected
// Channel" chosen in its drop-down; each edit ends with a click on the row's first cell.
void FeedInput(QDialog& channels, CModalDriver& driver, const INPUT_FEED& feed);
