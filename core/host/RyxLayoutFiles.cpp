/*
 * Turns "MODE_DATA" documents into one layout file per wall. The wall identifier is read and
 * checked first, so that it names a file directly inside the folder. The window list is then
 * parsed. An empty list deletes the wall's file; a non-empty list is re-serialised as a
 * "VResource" document and replaces the file. Each failure goes to the debugger output and is not
 * returned to the caller.
 */
#include "core/host/RyxLayoutFiles.h"

#include "platform/DebugOutput.h"
#include "platform/ReplaceFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

constexpr size_t kMaxWallIdCharacters = 128;

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        // A byte counts unless it has the form 10xxxxxx. For example, "é", encoded as C3 A9,
        // counts as one character.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

void ReportFailure(const std::string& what, const std::string& path, const std::string& reason)
{
    OutputDebugString("\nMODE_DATA: could not " + what + " " + path + reason + "\n");
}

void WriteLayout(const std::string& layoutFolder, const std::string& path, const std::string& document)
{
    std::error_code error;
    // A folder that already exists is not an error. Only a failure to create it stops the write.
    std::filesystem::create_directories(layoutFolder, error);
    if (error)
        return ReportFailure("create", layoutFolder, ": " + error.message());
    if (!ReplaceFile(path, document))
        ReportFailure("write", path, "");
}

void DeleteLayout(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        ReportFailure("delete", path, ": " + error.message());
}

} // namespace

std::string LayoutDocument(const WALL_REQUEST_LIST& walls)
{
    CXmlArchive document(XmlTag::VResource);
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, walls), SaveWallWndParamList);
    return document.ToString();
}

bool IsLayoutWallId(std::string_view wallId)
{
    // The explicit size of 3 is what puts the NUL into the set; the literal alone would end just
    // before it.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // ".." is refused anywhere in the identifier, so "a..b" is refused as well as "..".
    return !wallId.empty() && CharacterCount(wallId) <= kMaxWallIdCharacters
        && wallId.find_first_of(kForbidden) == std::string_view::npos && wallId.find("..") == std::string_view::npos;
}

void StoreModeData(const std::string& layoutFolder, const std::string& text)
{
    CXmlArchive reader;
    LoadXmlArchiveText(text, reader);
    const std::string wallId = XmlReadChildText(reader, XmlTag::WallId);
    if (wallId.empty())
        return;
    if (!IsLayoutWallId(wallId))
        return OutputDebugString("\nMODE_DATA: a wall id that would leave the layout folder was refused\n");

    WALL_REQUEST_LIST walls;
    reader.SerializeChildItemList(MakeXmlNvp(XmlTag::Record, walls), LoadWallWndParamList);
    // With folder "layout/" and wall "W1", the path is "layout/W1.xml".
    const std::string path = layoutFolder + wallId + ".xml";
    if (walls.empty())
        DeleteLayout(path);
    else
        WriteLayout(layoutFolder, path, LayoutDocument(walls));
}
