/*
 * Draws the configured logo stretched over the pane's inner area on the view background. On a
 * double click it opens the web address read from Config.INI, but only when that address parses as
 * http or https with a host.
 */
#include "gui/shell/frame/KOLMLogoView.h"

#include "core/options/AppEnvironment.h"
#include "gui/shell/canvas/ViewBackground.h"
#include "gui/shell/frame/LogoImages.h"
#include "gui/shell/seams/GuiSeams.h"
#include "platform/DebugOutput.h"
#include "platform/IniFile.h"

#include <QPainter>
#include <QUrl>

namespace {

// Only a web page is opened: the address comes from a file that anyone who can edit Config.INI controls.
bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

} // namespace

CKOLMLogoView::CKOLMLogoView(QWidget* parent)
    : QFrame(parent), logo_(QPixmap::fromImage(ConfiguredLogo(kLogoBitmap)))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void CKOLMLogoView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // The background fill shows wherever the logo is null. The frame itself was drawn by the base
    // call, outside contentsRect.
    painter.fillRect(area, kViewBackground);
    if (!logo_.isNull())
        painter.drawPixmap(area, logo_);
}

void CKOLMLogoView::mouseDoubleClickEvent(QMouseEvent*)
{
    // Read anew on every double click, so an edit to Config.INI takes effect without restarting.
    const QString address = QString::fromStdString(GetPrivateProfileString(
        kWebSection, kWebAddressKey, "", kWebAddressReadBuffer, AppEnvironment().configIniPath));
    if (address.isEmpty())
        return;
    if (!IsWebAddress(address)) {
        OutputDebugString("The logo's web address is no http or https address: " + address.toStdString() + "\n");
        return;
    }
    UserPrompts().OpenUrl(address);
}
