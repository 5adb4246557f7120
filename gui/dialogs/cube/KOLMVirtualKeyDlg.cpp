/*
 * Builds the "Telecontroller" remote-control dialog: one push button per entry of a fixed key
 * table, laid out in a grid four keys wide, followed by an OK/Cancel row. Mute and both volume
 * keys are created but disabled. The dialog then sets the current cube wall to this wall's oid and
 * clears the cube target.
 */
#include "gui/dialogs/cube/KOLMVirtualKeyDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each entry holds a key id, its caption and a key name. Table order sets grid order, so moving an
// entry moves its button.
constexpr OSD_KEY_BUTTON kRemoteKeys[] = {
    {32947, "Menu", "VIRTUALKEY_MENU"},
    {32948, "Source", "VIRTUALKEY_SOURCE"},
    {32949, "Up", "VIRTUALKEY_UP"},
    {32950, "Down", "VIRTUALKEY_DOWN"},
    {32951, "Left", "VIRTUALKEY_LEFT"},
    {32952, "Right", "VIRTUALKEY_RIGHT"},
    {32953, "Confirm", "VIRTUALKEY_SELECT"},
    {32955, "Exit", "VIRTUALKEY_EXIT"},
    {1076, "Mute", "VIRTUALKEY_MUTE"},
    {1077, "Volume+", "VIRTUALKEY_VOLUMEPLUS"},
    {1078, "Volume-", "VIRTUALKEY_VOLUMEREDUCE"},
    {1079, "Previous page", "VIRTUALKEY_PREVIOUSPAGE"},
    {1080, "Next page", "VIRTUALKEY_NEXTPAGE"},
    {1081, "Previous song", "VIRTUALKEY_LAST"},
    {1082, "Next song", "VIRTUALKEY_NEXT"},
    {1083, "Suspend", "VIRTUALKEY_PAUSE"},
    {1084, "Play", "VIRTUALKEY_PLAY"},
    {1085, "Stop", "VIRTUALKEY_STOP"},
};

constexpr int kKeysPerRow = 4;

// In the key table the range 1076 to 1078 covers exactly Mute, Volume+ and Volume-.
bool AlwaysDisabled(int id)
{
    return id >= 1076 && id <= 1078;
}

} // namespace

CKOLMVirtualKeyDlg::CKOLMVirtualKeyDlg(const WALL_RESOURCE& wall, QWidget* parent) : QDialog(parent)
{
    WithControlId(this, 237);
    setWindowTitle("Telecontroller");
    auto* layout = new QVBoxLayout(this);
    auto* keys = new QGridLayout;
    int position = 0;
    for (const OSD_KEY_BUTTON& key : kRemoteKeys) {
        QPushButton* button = OsdKeyButton(this, key);
        button->setEnabled(!AlwaysDisabled(key.id));
        // Position 9 (Left of the second row's keys, "Volume+") goes to row 9 / 4 = 2, column 9 %
        // 4 = 1. The 18 keys fill four full rows plus two keys on row 4.
        keys->addWidget(button, position / kKeysPerRow, position % kKeysPerRow);
        ++position;
    }
    layout->addLayout(keys);
    layout->addLayout(OkCancelRow(this));

    // The wall id goes first and the target is then set to empty, so the wall's cubes are
    // addressed as a whole rather than one cube.
    SetCurrentCubeWallId(wall.oid);
    SetCurrentCubeTarget("");
}
