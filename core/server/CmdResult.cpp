/*
 * Writes command replies as XML. Most forms build a CXmlArchive rooted at the response tag and add
 * status, start and end through WriteHead before their record. CMD_RESULT_NOT_SERIALIZE instead
 * streams the markup by hand.
 */
#include "core/server/CmdResult.h"

#include "model/archive/XmlArchive.h"
#include "model/forms/WndOpResultXml.h"

void CMD_RESULT::WriteHead(CXmlArchive& document) const
{
    AppendXmlChildValue(document, XmlTag::Status, status.Value());
    // The times are added only when set, so an empty optional leaves no element.
    if (start)
        AppendXmlChildText(document, XmlTag::Start, *start);
    if (end)
        AppendXmlChildText(document, XmlTag::End, *end);
}

void CMD_RESULT::Serialize(std::ostream& out) const
{
    CXmlArchive document(XmlTag::Response);
    WriteHead(document);
    out << document.ToString();
}

void CMD_RESULT_NOT_SERIALIZE::Serialize(std::ostream& out) const
{
    // start, end and record are written without escaping, so they must already be valid XML
    // content, and record may hold markup.
    out << "<response version=\"1\"><status>" << status.Value() << "</status>";
    if (start)
        out << "<start>" << *start << "</start>";
    if (end)
        out << "<end>" << *end << "</end>";
    if (!record.empty())
        out << "<record>" << record << "</record>";
    out << "</response>";
}

template <>
void CMD_RESULT_DETAIL<ZOLT_INFO>::Serialize(std::ostream& out) const
{
    CXmlArchive document(XmlTag::Response);
    WriteHead(document);
    AppendXmlChildText(document.ChildElement(XmlTag::Record), XmlTag::Version, detail.version);
    out << document.ToString();
}

template <>
void CMD_RESULT_DETAIL<WALL_OPRESULT_LIST>::Serialize(std::ostream& out) const
{
    CXmlArchive document(XmlTag::Response);
    WriteHead(document);
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, detail), SaveWallWndOpResultIndex);
    out << document.ToString();
}
