/*
 * Builds the interface settings dialog and fills it from the current title, layout code and
 * configured logo. On OK it writes the title, layout, chosen logo file and web address into
 * Config.INI. The preview is a fixed 160 by 120 pixels, while everything else uses dialog units.
 * The buttons beside it, the web row and the dialog's own size are therefore computed from the
 * preview's pixel geometry.
 */
#include "gui/dialogs/settings/KOLMInterfaceDlg.h"

#include "core/options/AppEnvironment.h"
#include "gui/dialogs/settings/LogoFileCopy.h"
#include "gui/shell/frame/LogoImages.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/IniFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kPreviewSize(160, 120);
constexpr const char* kDefaultTitle = "KOLM";

void WriteSetting(std::string_view section, std::string_view key, const std::string& value)
{
    // Like the rest of the settings' writes, a failure is not reported to the operator.
    WritePrivateProfileString(section, key, value, AppEnvironment().configIniPath);
}

} // namespace

CKOLMInterfaceDlg::CKOLMInterfaceDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("319");
    setWindowTitle("Interface Settings");
    BuildControls();
    // An empty stored title is shown as the default title, and accept stores that default the same
    // way.
    title_->setText(QString::fromStdString(AppTitle().empty() ? kDefaultTitle : AppTitle()));
    (AppEnvironment().layoutCode == "UI1" ? layoutOne_ : layoutTwo_)->setChecked(true);
    ShowPreview(ConfiguredLogo(kPreviewLogoBitmap));
}

void CKOLMInterfaceDlg::BuildControls()
{
    const CDialogUnits units(font());
    const auto place = [&units](QWidget* control, int x, int y, int width, int height) {
        control->setGeometry(units.Rect(x, y, width, height));
    };
    place(new QLabel("Title:", this), 7, 9, 48, 8);
    place(title_ = WithControlId(new QLineEdit(this), 34007), 56, 7, 160, 12);
    place(new QLabel("Layout:", this), 7, 27, 48, 8);
    place(layoutOne_ = WithControlId(new QRadioButton("Layout one", this), 34008), 56, 26, 60, 10);
    place(layoutTwo_ = WithControlId(new QRadioButton("Layout two", this), 34009), 120, 26, 60, 10);
    place(new QLabel("Logo:", this), 7, 45, 48, 8);

    preview_ = WithControlId(new QLabel(this), 34010);
    // Only the preview's position follows the font; its size stays at the pixels that ShowPreview
    // scales to.
    preview_->setGeometry(QRect(QPoint(units.X(56), units.Y(44)), kPreviewSize));
    // right() is the last pixel column, so +1 reaches the preview's edge, and the buttons start 7
    // units past it.
    const int besidePreview = preview_->geometry().right() + 1 + units.X(7);
    auto* open = WithControlId(new QPushButton("Open...", this), 34011);
    auto* standard = WithControlId(new QPushButton("Default logo", this), 34012);
    open->setGeometry(besidePreview, units.Y(44), units.X(60), units.Y(14));
    standard->setGeometry(besidePreview, units.Y(62), units.X(60), units.Y(14));

    // The web row starts 8 units below the preview's bottom edge, found the same way.
    const int belowPreview = preview_->geometry().bottom() + 1 + units.Y(8);
    auto* webLabel = new QLabel("Web address:", this);
    webLabel->setGeometry(units.X(7), belowPreview + units.Y(2), units.X(48), units.Y(8));
    webAddress_ = WithControlId(new QLineEdit(this), 1075);
    webAddress_->setGeometry(units.X(56), belowPreview, units.X(160), units.Y(12));

    // At least 223 units wide, wider when the Open button would stick out. With an average
    // character width of 8 pixels, X(223) = 223*8/4 = 446.
    const int width = std::max(units.X(223), open->geometry().right() + 1 + units.X(7));
    const int buttonsTop = belowPreview + units.Y(20);
    auto* ok = WithControlId(new QPushButton("OK", this), 1);
    auto* cancel = WithControlId(new QPushButton("Cancel", this), 2);
    // Cancel ends 7 units from the right edge and OK ends 4 units to its left of Cancel: 111 - 57
    // = 54 = 50 + 4.
    cancel->setGeometry(width - units.X(57), buttonsTop, units.X(50), units.Y(14));
    ok->setGeometry(width - units.X(111), buttonsTop, units.X(50), units.Y(14));
    ok->setDefault(true);
    setFixedSize(width, buttonsTop + units.Y(21));

    connect(open, &QPushButton::clicked, this, &CKOLMInterfaceDlg::OnOpenLogo);
    connect(standard, &QPushButton::clicked, this, &CKOLMInterfaceDlg::OnDefaultLogo);
    connect(ok, &QPushButton::clicked, this, &CKOLMInterfaceDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CKOLMInterfaceDlg::reject);
}

void CKOLMInterfaceDlg::ShowPreview(const QImage& image)
{
    preview_->setPixmap(
        QPixmap::fromImage(image.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CKOLMInterfaceDlg::OnOpenLogo()
{
    const QString chosen =
        UserPrompts().ChooseOpenFile(this, "JPEG Files (*.jpg);;PNG Files (*.png);;Bitmap Files (*.bmp)");
    // With no file chosen, the preview and logoFileName_ stay as they are.
    if (chosen.isEmpty())
        return;
    const std::optional<std::string> name = CopyLogoIntoWorkPath(chosen.toStdString());
    // A refused name or a failed copy changes nothing and shows no message.
    if (!name)
        return;
    QImage logo;
    // When the copied file does not load, the built-in logo is previewed. The name is still kept
    // and is written on OK.
    ShowPreview(LoadBitmapFromFile(WorkPathText() + *name, logo) ? logo : DrawLogoBitmap(kPreviewLogoBitmap));
    logoFileName_ = *name;
}

void CKOLMInterfaceDlg::OnDefaultLogo()
{
    logoFileName_.clear();
    // At once: a later Cancel keeps the built-in logo.
    WriteSetting(kLogoSection, kLogoFileKey, "");
    ShowPreview(DrawLogoBitmap(kPreviewLogoBitmap));
}

void CKOLMInterfaceDlg::accept()
{
    std::string title = title_->text().toStdString();
    if (title.empty())
        title = kDefaultTitle;
    WriteSetting("APPTITLE", "Title", title);
    SetAppTitle(title);
    WriteSetting("UILAYOUT", "Layout", layoutOne_->isChecked() ? "UI1" : "UI2");
    // Only a logo chosen in this dialog is written. Otherwise the key keeps what it held,
    // including the empty value that "Default logo" writes.
    if (!logoFileName_.empty())
        WriteSetting(kLogoSection, kLogoFileKey, logoFileName_);
    // Written even when empty, which clears a stored address.
    WriteSetting(kWebSection, kWebAddressKey, webAddress_->text().toStdString());
    UserPrompts().ShowMessage(this, "To make the setup effective, you must restart KOLM!");
    done(kOk);
}

void CKOLMInterfaceDlg::reject()
{
    // Escape and closing the window end with kCancel. A logo reset written by "Default logo" is
    // not undone.
    done(kCancel);
}
