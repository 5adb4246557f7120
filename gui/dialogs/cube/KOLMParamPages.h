#pragma once

#include "gui/dialogs/cube/CubeDialogControls.h"

#include <QWidget>

#include <span>

// The pages of the parameter-adjustment dialog: each sends on-screen-menu keys to the cube that the dialog chose.
class CKOLMOsdKeyPage : public QWidget {
public:
    CKOLMOsdKeyPage(int dialogId, QWidget* parent, const QString& groupTitle, std::span<const OSD_STEP_ROW> rows,
        std::span<const OSD_KEY_BUTTON> singleButtons = {});
};

// "VIDEO", dialog 228.
class CKOLMVideoCtrlDlg : public CKOLMOsdKeyPage {
public:
    explicit CKOLMVideoCtrlDlg(QWidget* parent);
};

// "VGA", dialog 229.
class CKOLMRGBCtrlDlg : public CKOLMOsdKeyPage {
public:
    explicit CKOLMRGBCtrlDlg(QWidget* parent);
};

// Dialog 230: the colour-temperature keys; it has no tab and is never shown.
class CKOLMColortempCtrlDlg : public CKOLMOsdKeyPage {
public:
    explicit CKOLMColortempCtrlDlg(QWidget* parent);
};

// "DVI/HDMI/DP", dialog 231.
class CKOLMVGACtrlDlg : public CKOLMOsdKeyPage {
public:
    explicit CKOLMVGACtrlDlg(QWidget* parent);
};
