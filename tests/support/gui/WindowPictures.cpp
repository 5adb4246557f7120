/*
 * Shows a window at a set size, and saves images into the build's artefacts folder, printing each
 * path.
 */
#include "support/gui/WindowPictures.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <iostream>

void ShowAt(QWidget& window, int width, int height)
{
    window.resize(width, height);
    window.show();
    // Handles pending events so the resize and show take effect before returning.
    QApplication::processEvents();
}

bool SavePicture(const QImage& image, const QString& name, const char* what)
{
    const QString folder = QStringLiteral(KORVANEL_ARTEFACTS_DIR);
    const QString path = folder + "/" + name;
    if (!QDir().mkpath(folder) || !image.save(path))
        return false;
    std::cout << what << ": " << path.toStdString() << std::endl;
    return true;
}
