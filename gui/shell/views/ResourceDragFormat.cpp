/*
 * Builds the drag MIME type once, from a fixed prefix and this process's id.
 */
#include "gui/shell/views/ResourceDragFormat.h"

#include <QCoreApplication>

const QString& ResourceDragMimeType()
{
    static const QString mimeType =
        QStringLiteral("application/x-korvanel-vresource-%1").arg(QCoreApplication::applicationPid());
    return mimeType;
}
