#pragma once

#include "model/records/WallRecords.h"

#include <QDialog>

// Dialog 237, "Telecontroller": a remote control whose keys go to every cube of the wall. Mute and the volume
// keys stay disabled.
class CKOLMVirtualKeyDlg : public QDialog {
    Q_OBJECT

public:
    explicit CKOLMVirtualKeyDlg(const WALL_RESOURCE& wall, QWidget* parent = nullptr);
};
