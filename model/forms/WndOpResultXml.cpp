/*
 * Writes window-operation results as XML. A per-wall result writes the wall oid and status, then
 * one item per window through a writer passed in. Index results use their writer directly;
 * status-tree results go through a lambda that skips empty pointers. A status-tree result writes
 * its index result, then the requested window when there is one, then a recursive list of status
 * nodes. Each node writes its sub-steps with the same function.
 */
#include "model/forms/WndOpResultXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/WindowXml.h"

namespace {

template <class RESULT, class SaveWindowFn>
void SaveWallResult(CXmlArchive& archive, const WALL_WND_OPRESULT<RESULT>& wall, SaveWindowFn&& saveWindow)
{
    AppendXmlAttributeText(archive, XmlTag::Oid, wall.oid);
    AppendXmlValueAttribute(archive, XmlTag::Status, wall.status.Value());
    archive.SerializeChildItemList(MakeWindowNvp(wall.window), saveWindow);
}

} // namespace

void SaveWndOpResultIndex(CXmlArchive& archive, const WND_OPRESULT_INDEX& result)
{
    // An index of 0 is left out rather than written, while handle and status are always written.
    if (result.index != 0)
        AppendXmlValueAttribute(archive, XmlTag::Index, static_cast<uint32_t>(result.index));
    AppendXmlValueAttribute(archive, XmlTag::Handle, static_cast<uint32_t>(result.handle));
    AppendXmlValueAttribute(archive, XmlTag::Status, result.status.Value());
}

void SaveWndOpResultStatusTree(CXmlArchive& archive, const WND_OPRESULT_WINDOW_STATUSTREE& result)
{
    SaveWndOpResultIndex(archive, result);
    if (result.window)
        SaveBaseWindow(archive, *result.window);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::StatusTree, result.statustree), SaveStatusNode);
}

void SaveStatusNode(CXmlArchive& archive, const STATUS_NODE& node)
{
    AppendXmlChildText(archive, XmlTag::Action, node.action);
    AppendXmlChildValue(archive, XmlTag::Status, node.status.Value());
    AppendXmlChildText(archive, XmlTag::Oid, node.oid);
    WriteResourceTypeAttribute(archive, node.type);
    // The recursion stops at nodes whose subroutine list is empty, so the output is as deep as the
    // tree.
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Subroutine, node.subroutine), SaveStatusNode);
}

void SaveWallWndOpResultIndex(CXmlArchive& archive, const WALL_WND_OPRESULT<WND_OPRESULT_INDEX>& wall)
{
    SaveWallResult(archive, wall, SaveWndOpResultIndex);
}

void SaveWallWndOpResultStatusTree(CXmlArchive& archive, const WALL_WND_STATUSTREE_RESULT& wall)
{
    SaveWallResult(archive, wall,
        [](CXmlArchive& item, const std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE>& result) {
            // A null entry writes nothing through this callback.
            if (result)
                SaveWndOpResultStatusTree(item, *result);
        });
}
