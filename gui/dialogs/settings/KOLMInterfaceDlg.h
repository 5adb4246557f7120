#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

// Dialog 319, "Interface Settings": the program's title, the main window's layout, the logo of the logo pane and
// the company web address, stored in Config.INI. They take effect at the next start, which OK asks for. Ends with
// 1 for OK and 2 for Cancel; a logo file copied into the work path stays there after Cancel.
class CKOLMInterfaceDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit CKOLMInterfaceDlg(QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void BuildControls();
    void OnOpenLogo();
    void OnDefaultLogo();
    void ShowPreview(const QImage& image);

    QLineEdit* title_;
    QRadioButton* layoutOne_;
    QRadioButton* layoutTwo_;
    QLabel* preview_;
    QLineEdit* webAddress_;
    // The bare name of the logo file chosen in this dialog; empty until one is chosen.
    std::string logoFileName_;
};
