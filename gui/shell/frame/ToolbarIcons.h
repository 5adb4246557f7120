#pragma once

#include <QPixmap>

// The side of a toolbar icon, in pixels.
inline constexpr int kToolbarIconSize = 48;

// Korvanel's own 48x48 toolbar icons: the normal icons 279 to 288 and 291 and their disabled forms 292 to 296,
// 298 to 300 and 302 to 304 (grey). A null pixmap for an id without an icon (289, 290, 297, 301 and others).
QPixmap ToolbarIcon(int iconId);
