#pragma once

#include <QDialog>

// The About box (dialog 100): the program's icon and a centred text with the build's version in a group box,
// and OK. It centres itself over its owner when shown; OK ends it with 1, Cancel (Escape) with 2.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* owner);

    // The text of the box, the version included.
    static QString VersionText();

    // Cancel ends it with 2.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};
