/*
 * Reads and writes "LCDSDKConfig.xml" and keeps the option table in step with it.
 * GetMiscConfigText returns the file as text, and LoadMiscConfig turns such text into a new option
 * table. SetMiscConfig merges "record" changes into the file's "param" items, rewrites the file,
 * and only after that merges the applied values into the table. BuildXmlParamText serializes a
 * property page from lists the caller passes in.
 */
#include "cubesdk/tables/MiscConfig.h"

#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/SdkConfigFolder.h"
#include "cubesdk/tables/SdkOptionTable.h"
#include "model/archive/XmlContainers.h"
#include "model/forms/PropertyItemXml.h"

namespace {

constexpr RESULT_STATUS CONFIG_DONE(MODULE_CUBESDK, 0);
constexpr RESULT_STATUS NO_CONFIG(MODULE_CUBESDK, CUBESDK_NO_SDK_CONFIG);

// A later record with the same oid overwrites an earlier one: records "A"="1" and then "A"="2"
// give the change "A"="2".
SDK_OPTION_TABLE ChangesOf(std::string_view input)
{
    std::vector<XML_OID_VALUE> records;
    LoadXmlTextItemList(XmlTag::Record, input, records);
    SDK_OPTION_TABLE changes;
    for (XML_OID_VALUE& record : records)
        changes.insert_or_assign(std::move(record.oid), std::move(record.value));
    return changes;
}

} // namespace

bool BuildXmlParamText(std::vector<PROPERTY_GROUP>&& groups, std::vector<PROPERTY_RADIOGROUP>&& radiogroups,
    std::string& text, const std::vector<PROPERTY_ITEM>& items)
{
    // The groups and radio groups are moved into the document and then cleared, so the caller's
    // vectors end up empty rather than in a moved-from state.
    const XML_PARAM document{std::move(groups), items, std::move(radiogroups)};
    groups.clear();
    radiogroups.clear();
    CXmlArchive archive(XmlTag::XmlParam);
    SaveXmlParamLists(archive, document);
    text = archive.ToString();
    return true;
}

RESULT_STATUS GetMiscConfigText(std::string& text)
{
    CXmlArchive file;
    if (!LoadXmlArchiveFile(MakeSdkFilePath(SDK_CONFIG_FILE_NAME), file))
        return NO_CONFIG;
    text = file.ToString();
    return CONFIG_DONE;
}

RESULT_STATUS SetMiscConfig(std::string_view input)
{
    const SDK_OPTION_TABLE changes = ChangesOf(input);
    const std::string path = MakeSdkFilePath(SDK_CONFIG_FILE_NAME);
    CXmlArchive file;
    // The file is loaded before the empty-input check, so a missing file returns
    // CUBESDK_NO_SDK_CONFIG even when the input holds no records.
    if (!LoadXmlArchiveFile(path, file))
        return NO_CONFIG;
    if (changes.empty())
        return CONFIG_DONE;

    XML_PARAM document;
    SerializeXmlParamLists(document, file);
    SDK_OPTION_TABLE applied;
    // Only oids that the file already has are taken. A change for an oid that no item carries is
    // dropped and never reaches the table.
    for (PROPERTY_ITEM& item : document.items) {
        const auto change = changes.find(item.oid);
        if (change == changes.end())
            continue;
        item.value = change->second;
        applied.insert_or_assign(item.oid, item.value);
    }
    CXmlArchive rewritten(XmlTag::VResource);
    SaveXmlParamLists(rewritten, document);
    // The table follows the file only once the file holds the new values.
    if (!rewritten.SaveFile(path))
        return NO_CONFIG;
    // Only the applied values are merged, so the table's other options stay as they were.
    SetSdkOptions(applied);
    return CONFIG_DONE;
}

void LoadMiscConfig(std::string_view text)
{
    CXmlArchive archive;
    LoadXmlArchiveText(text, archive);
    XML_PARAM document;
    SerializeXmlParamLists(document, archive);
    SDK_OPTION_TABLE options;
    for (const PROPERTY_ITEM& item : document.items)
        options.insert_or_assign(item.oid, item.value);
    // The old table is discarded whole, so any option absent from the text disappears, the
    // defaults included.
    ReplaceSdkOptions(std::move(options));
}
