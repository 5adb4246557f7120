#pragma once

#include "store/tables/ZOLTResourceTable.h"

#include <QMimeData>

#include <memory>
#include <string>

// The drag payload of resources: a "VResource" document holding the brief signal items of the resources under
// "list", as UTF-16 text, in the process's own MIME type.
std::u16string MakeResourceDragXml(const ZOLT_RESOURCE_LIST& resources);
std::unique_ptr<QMimeData> MakeResourceMimeData(const ZOLT_RESOURCE_LIST& resources);

// Whether a drag carries the process's resources; any other drag, or one from another instance, is refused.
bool AcceptsResourceDrag(const QMimeData& data);
// The dragged resources, read back as brief signal records; empty for a refused drag or a text that does not
// parse.
ZOLT_RESOURCE_LIST ReadResourceDragPayload(const QMimeData& data);
