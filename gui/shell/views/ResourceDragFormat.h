#pragma once

#include <QString>

// The MIME type that resources travel in when they are dragged: "application/x-korvanel-vresource-<pid>",
// private to this process, so a drag from another running instance is refused.
const QString& ResourceDragMimeType();
