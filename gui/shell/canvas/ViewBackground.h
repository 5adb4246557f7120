#pragma once

#include <QColor>

// The colour that the main window's views paint where they show nothing.
inline const QColor kViewBackground(245, 246, 247);
