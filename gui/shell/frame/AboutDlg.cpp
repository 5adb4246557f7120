/*
 * Builds the About box from fixed dialog-unit positions, converted to pixels through the dialog's
 * font, so the layout scales with that font. OK ends it with 1 and reject with 2. The box
 * recentres over its owner each time it shows.
 */
#include "gui/shell/frame/AboutDlg.h"

#include "gui/shell/frame/ToolbarIcons.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/DialogUnits.h"
#include "gui/shell/seams/ShellState.h"
#include "platform/Version.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kProgramIcon = 291;

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName("100");
    setWindowTitle("About");
    const CDialogUnits units(font());
    // Every control is placed in dialog units, and units.Rect scales x, y, width and height
    // together.
    const auto place = [&units](QWidget* control, int x, int y, int width, int height) {
        control->setGeometry(units.Rect(x, y, width, height));
    };
    setFixedSize(units.X(187), units.Y(102));
    place(new QGroupBox(this), 7, 7, 173, 64);
    auto* icon = new QLabel(this);
    icon->setPixmap(ToolbarIcon(kProgramIcon));
    place(icon, 14, 16, 32, 32);
    auto* text = WithControlId(new QLabel(VersionText(), this), 65535);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    place(text, 48, 18, 126, 44);
    auto* ok = WithControlId(new QPushButton("OK", this), 1);
    ok->setDefault(true);
    place(ok, 68, 79, 50, 14);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
}

QString CAboutDlg::VersionText()
{
    return QString("%1 administration server\nVersion %2")
        .arg(QString::fromStdString(AppTitle()), QString::fromLatin1(FileVersion()));
}

void CAboutDlg::reject()
{
    done(2);
}

void CAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base handler runs first. Then, for example, an owner frame centred at (500, 400) and a
    // box whose rect centre is (150, 100) moves the box to (350, 300). Without an owner it stays
    // where Qt put it.
    if (const QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}
