/*
 * Draws the label of a tool button set to text under icon by itself: the icon centred in a band as
 * tall as the icon size at the top of the button, and the text in the area below it, centred
 * horizontally and from the top. Every other element, and any button in another style, is left to
 * the base proxy style.
 */
#include "gui/shell/frame/ToolbarCaptionStyle.h"

#include <QPainter>
#include <QStyleOptionToolButton>

void CToolbarCaptionStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (element != CE_ToolButtonLabel || !button || button->toolButtonStyle != Qt::ToolButtonTextUnderIcon) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool enabled = button->state & State_Enabled;
    QIcon::Mode mode = QIcon::Normal;
    // Disabled wins; the hover image is used only on auto-raise buttons under the mouse, otherwise
    // the normal one.
    if (!enabled)
        mode = QIcon::Disabled;
    else if ((button->state & State_MouseOver) && (button->state & State_AutoRaise))
        mode = QIcon::Active;
    // Rendered at the device's pixel ratio so it stays sharp on high-density screens; a checked
    // button gets its On image.
    const QPixmap icon = button->icon.pixmap(
        button->iconSize, painter->device()->devicePixelRatio(), mode, button->state & State_On ? QIcon::On : QIcon::Off);
    const QRect area = button->rect;
    drawItemPixmap(painter, QRect(area.left(), area.top(), area.width(), button->iconSize.height()), Qt::AlignCenter, icon);
    // enabled lets drawItemText use the palette's disabled text colour; TextShowMnemonic
    // underlines the shortcut letter instead of showing the ampersand.
    drawItemText(painter, area.adjusted(0, button->iconSize.height(), 0, 0),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, button->palette, enabled, button->text,
        QPalette::ButtonText);
}
