/*
 * Packs resources into drag data and reads them back. The list is written as a VResource XML
 * archive and stored as raw UTF-16 bytes under the process's own MIME type. On the receiving side
 * the list is read back only when that type is present and the text parses.
 */
#include "gui/shell/views/ResourceDrag.h"

#include "gui/shell/views/ResourceDragFormat.h"
#include "model/archive/XmlArchive.h"
#include "model/forms/ResourceListXml.h"
#include "model/vocabulary/ResourceTypes.h"

std::u16string MakeResourceDragXml(const ZOLT_RESOURCE_LIST& resources)
{
    CXmlArchive writer(XmlTag::VResource);
    SaveResourceListByType(RT_SIGNAL, false, writer, resources);
    return writer.ToUtf16String();
}

std::unique_ptr<QMimeData> MakeResourceMimeData(const ZOLT_RESOURCE_LIST& resources)
{
    const std::u16string text = MakeResourceDragXml(resources);
    auto data = std::make_unique<QMimeData>();
    data->setData(ResourceDragMimeType(),
        QByteArray(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size() * sizeof(char16_t))));
    return data;
}

bool AcceptsResourceDrag(const QMimeData& data)
{
    return data.hasFormat(ResourceDragMimeType());
}

ZOLT_RESOURCE_LIST ReadResourceDragPayload(const QMimeData& data)
{
    ZOLT_RESOURCE_LIST resources;
    if (!AcceptsResourceDrag(data))
        return resources;
    // The bytes are handed to the loader as they are, the same bytes MakeResourceMimeData stored.
    const QByteArray bytes = data.data(ResourceDragMimeType());
    CXmlArchive reader;
    // What a broken text held before its error is not a payload.
    if (LoadXmlArchiveText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), reader))
        LoadResourceList(resources, reader);
    return resources;
}
