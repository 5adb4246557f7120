#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Shows the window at the size and lets it lay itself out.
void ShowAt(QWidget& window, int width, int height);
// Leaves the picture among the build's artefacts and says where.
bool SavePicture(const QImage& image, const QString& name, const char* what);
