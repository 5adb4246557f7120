/*
 * Produces the detail text of a user-log record, either written to a file or quoted as an SQL
 * literal. The specializations give that text for a reply stream and for the per-wall results of a
 * window-open request.
 */
#include "core/logs/UserLog.h"

#include "model/archive/XmlArchive.h"
#include "model/forms/WndOpResultXml.h"
#include "platform/DebugOutput.h"
#include "platform/ReplaceFile.h"

void INNER_USERLOG::WriteDetail(const std::string& path) const
{
    const std::string text = DetailText();
    if (!text.empty() && !ReplaceFile(path, text))
        OutputDebugString("user log detail not written to " + path + "\n");
}

void INNER_USERLOG::QuotedDetail(std::ostream& sql) const
{
    sql << '\'';
    for (const char c : DetailText()) {
        // Example: the text it's becomes 'it''s'.
        if (c == '\'')
            sql << '\'';
        sql << c;
    }
    sql << '\'';
}

template <>
std::string USERLOG_REPLY::DetailText() const
{
    // An empty reply pointer gives empty text, so WriteDetail writes nothing.
    return payload ? payload->str() : std::string();
}

template <>
std::string USERLOG_WALL_RESULTS::DetailText() const
{
    CXmlArchive document(XmlTag::Response);
    AppendXmlChildValue(document, XmlTag::Status, status.Value());
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, payload), SaveWallWndOpResultStatusTree);
    return document.ToString();
}
