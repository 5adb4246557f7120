/*
 * Keeps the process-wide map from wall id to a shared screen-protection record, and moves it
 * between the XML file, text and memory. Loading a file only adds walls that have no record yet.
 * Setting from text overwrites the named walls' records in place and saves the whole table. It
 * then rebuilds the actions.
 */
#include "cubesdk/tables/AutoScreenProtectTable.h"

#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/SdkConfigFolder.h"
#include "cubesdk/tables/TimeActions.h"

#include <vector>

namespace {

std::vector<AUTO_SCREEN_PROTECT> ReadRecords(CXmlArchive& document)
{
    std::vector<AUTO_SCREEN_PROTECT> records;
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::AutoScreenProtects, records), LoadAutoScreenProtect);
    return records;
}

void SaveTableEntry(CXmlArchive& item, const AUTO_SCREEN_PROTECT_TABLE::value_type& entry)
{
    SaveAutoScreenProtect(item, *entry.second);
}

CXmlArchive TableDocument()
{
    CXmlArchive document(XmlTag::VResource);
    document.SerializeChildItemList(MakeXmlNvp(XmlTag::AutoScreenProtects, AutoScreenProtectTable()), SaveTableEntry);
    return document;
}

} // namespace

AUTO_SCREEN_PROTECT_TABLE& AutoScreenProtectTable()
{
    static AUTO_SCREEN_PROTECT_TABLE table;
    return table;
}

AUTO_SCREEN_PROTECT_PTR FindOrAddAutoScreenProtect(const std::string& wallId)
{
    // operator[] inserts a null pointer for an unknown id, which is then filled with defaults
    // carrying that id.
    AUTO_SCREEN_PROTECT_PTR& record = AutoScreenProtectTable()[wallId];
    if (!record) {
        record = std::make_shared<AUTO_SCREEN_PROTECT>();
        record->wallid = wallId;
    }
    return record;
}

void LoadAutoScreenProtectsFile(const std::string& path)
{
    CXmlArchive file;
    LoadXmlArchiveFile(path, file);
    for (AUTO_SCREEN_PROTECT& record : ReadRecords(file)) {
        const std::string wallId = record.wallid;
        // try_emplace keeps an existing record; of two file records for one wall, the first wins.
        AutoScreenProtectTable().try_emplace(wallId, std::make_shared<AUTO_SCREEN_PROTECT>(std::move(record)));
    }
}

std::string AutoScreenProtectsText()
{
    return TableDocument().ToString();
}

RESULT_STATUS SetAutoScreenProtectConfig(std::string_view text)
{
    // Cleared even when the text does not parse; the rebuild at the end fills the actions again.
    ScreenProtectActions().clear();
    CXmlArchive document;
    std::vector<AUTO_SCREEN_PROTECT> records;
    // Half a text changes nothing: records cut off by a syntax error would replace whole settings.
    if (LoadXmlArchiveText(text, document))
        records = ReadRecords(document);
    std::map<std::string, AUTO_SCREEN_PROTECT> given;
    for (AUTO_SCREEN_PROTECT& record : records) {
        const std::string wallId = record.wallid;
        // The first record for each wall id wins; a second record for wall A is ignored.
        given.try_emplace(wallId, std::move(record));
    }
    for (const auto& [wallId, record] : given)
        *FindOrAddAutoScreenProtect(wallId) = record;

    // The table is saved even when nothing changed, and the actions are rebuilt whether or not the
    // save succeeded.
    const bool saved = TableDocument().SaveFile(MakeSdkFilePath(AUTO_SCREEN_PROTECTS_FILE_NAME));
    RebuildScreenProtectActions();
    return RESULT_STATUS(MODULE_CUBESDK, saved ? 0 : CUBESDK_NOT_ALL_SAVED);
}
