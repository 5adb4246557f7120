/*
 * Builds a cube's property page by filtering a parameter document against what the cube answers.
 * GetCubePropertyUI finds the cube's first wall through the cube index, loads the document from
 * the SDK folder and, holding that wall's operation lock, hands both to BuildPage. BuildPage lists
 * the operation names and asks them all of the cube in one query. It keeps the radio groups and
 * items that got a non-empty answer, and buttons whose oid is a listed operation. It then adds the
 * groups and items named as radio-group choices, sets values from the answers and writes the kept
 * records out as one document.
 */
#include "cubesdk/entries/CubePropertyPage.h"

#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/tables/MiscConfig.h"
#include "cubesdk/tables/OpticsModeNames.h"
#include "cubesdk/tables/SdkConfigFolder.h"
#include "cubesdk/walls/CubeIndex.h"
#include "cubesdk/walls/CubeWallMap.h"
#include "model/forms/PropertyItemXml.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr std::string_view kDeskTopType = "DeskTopType";
constexpr std::string_view kOpticsModeSwitch = "OpticsModeSwitch";
// How many custom optics mode names are asked for: CustomOpticsModeQueries makes the names Custom1
// through Custom10.
constexpr int kCustomOpticsModes = 10;

using ANSWERS = std::map<std::string, std::string>;

// One record per name, asked of the cube in one list; each comes back with what the cube reported.
std::vector<CUBE_VALUE_RECORD> QueryCube(CCubeWall& wall, const std::string& cubeId, const std::vector<std::string>& names)
{
    // Every record starts with an empty value set and QueryOperationList fills the records in
    // place; the per-command results are not read.
    std::vector<CUBE_VALUE_RECORD> records;
    for (const std::string& name : names)
        records.push_back({name, {}});
    DEVICE_CMD_RESULT_LIST results;
    wall.QueryOperationList(cubeId, results, records);
    return records;
}

// The first value text of the record, when it is not empty.
std::string FirstValue(const CUBE_VALUE_RECORD& record)
{
    // Only the first entry of the values counts; an unanswered record gives an empty string, which
    // the callers treat as no answer.
    return record.values.empty() ? std::string() : record.values.begin()->second;
}

// Maps each record's name to its first value, leaving out records with an empty answer; for a name
// asked twice, try_emplace keeps the first answer.
ANSWERS Answered(const std::vector<CUBE_VALUE_RECORD>& records)
{
    ANSWERS answers;
    for (const CUBE_VALUE_RECORD& record : records) {
        if (const std::string answer = FirstValue(record); !answer.empty())
            answers.try_emplace(record.name, answer);
    }
    return answers;
}

// The board types that show the rear DVI desktop; "HN86KWT-L" has no analog RGB desktop instead.
void DropDesktopOption(PROPERTY_ITEM& item, const std::string& boardType)
{
    // For "HN86KWT-L" the ARGB option goes; for any board outside the three rear-DVI types the
    // DRGB.back option goes. For "HN86GAII" both tests fail, so nothing is dropped.
    const bool kwt = boardType == "HN86KWT-L";
    const bool rearDvi = kwt || boardType == "HN86GAII-L" || boardType == "HN86GAII";
    // find_if stops at the first match, so at most one option is erased.
    const auto dropped = std::ranges::find_if(item.options, [&](const PROPERTY_OPTION& option) {
        return (kwt && option.oid == "QOV.Desktop.ARGB") || (!rearDvi && option.oid == "QOV.Desktop.DRGB.back");
    });
    if (dropped != item.options.end())
        item.options.erase(dropped);
}

std::vector<std::string> CustomOpticsModeQueries()
{
    std::vector<std::string> names;
    for (int mode = 1; mode <= kCustomOpticsModes; ++mode)
        names.push_back("OpticsModeNameGet_Custom" + std::to_string(mode));
    return names;
}

// What the page keeps, one entry per oid (the first kept wins), ordered by oid.
struct KEPT_PAGE {
    std::map<std::string, PROPERTY_ITEM> items;
    std::map<std::string, PROPERTY_GROUP> groups;
    std::map<std::string, PROPERTY_RADIOGROUP> radiogroups;
};

// Moves each record out of the map, in oid order, so the map's records are left moved-from and
// each map should be read only once.
template <class RECORD>
std::vector<RECORD> Values(std::map<std::string, RECORD>& kept)
{
    std::vector<RECORD> values;
    for (auto& [oid, record] : kept)
        values.push_back(std::move(record));
    return values;
}

// For each choice, keeps the groups with that oid and gathers their member oids, and keeps the
// items with that oid; a second pass over the items adds the gathered members. try_emplace leaves
// records already on the page untouched.
void KeepChoices(const XML_PARAM& document, const std::set<std::string>& choices, KEPT_PAGE& page)
{
    std::set<std::string> members;
    for (const std::string& choice : choices) {
        for (const PROPERTY_GROUP& group : document.groups) {
            if (group.oid != choice)
                continue;
            page.groups.try_emplace(group.oid, group);
            for (const PROPERTY_GROUP_MEMBER& member : group.members)
                members.insert(member.oid);
        }
        for (const PROPERTY_ITEM& item : document.items) {
            if (item.oid == choice)
                page.items.try_emplace(item.oid, item);
        }
    }
    for (const PROPERTY_ITEM& item : document.items) {
        if (members.contains(item.oid))
            page.items.try_emplace(item.oid, item);
    }
}

RESULT_STATUS BuildPage(CCubeWall& wall, const std::string& cubeId, const XML_PARAM& document, std::string& text)
{
    std::vector<std::string> names;
    // When the names cannot be listed, that status is returned and the text is left unwritten.
    if (const RESULT_STATUS listed = ListCubeOperationNames(names); listed.Failed())
        return listed;
    // With no operation listed, nothing is asked and the text keeps its old contents.
    if (names.empty())
        return SdkStatus(0);
    const ANSWERS answers = Answered(QueryCube(wall, cubeId, names));

    KEPT_PAGE page;
    std::set<std::string> choices;
    // Only radio groups the cube answered are kept, with the answer as their value; their choices
    // are collected for KeepChoices.
    for (const PROPERTY_RADIOGROUP& group : document.radiogroups) {
        const auto answer = answers.find(group.oid);
        if (answer == answers.end())
            continue;
        PROPERTY_RADIOGROUP kept = group;
        kept.value = answer->second;
        page.radiogroups.try_emplace(kept.oid, std::move(kept));
        choices.insert(group.choices.begin(), group.choices.end());
    }

    // A separate query for the board type; front() has a record because QueryCube pushes one
    // record per name. An empty board type skips option dropping.
    const std::string boardType = FirstValue(QueryCube(wall, cubeId, {"BoardType_Main"}).front());
    for (const PROPERTY_ITEM& item : document.items) {
        // An unanswered item stays only when it is a button whose oid is among the listed
        // operation names.
        if (!answers.contains(item.oid)) {
            if (item.ui == "button" && std::ranges::find(names, item.oid) != names.end())
                page.items.try_emplace(item.oid, item);
            continue;
        }
        PROPERTY_ITEM kept = item;
        if (!boardType.empty() && item.oid == kDeskTopType)
            DropDesktopOption(kept, boardType);
        page.items.try_emplace(kept.oid, std::move(kept));
    }

    std::vector<CUBE_VALUE_RECORD> opticsNames;
    // answers is keyed by std::string with the default comparator, so the string_view has to be
    // turned into a string before the lookup.
    const bool opticsAnswered = answers.contains(std::string(kOpticsModeSwitch));
    // The custom names are asked only when the switch was answered; otherwise opticsNames stays
    // empty.
    if (opticsAnswered)
        opticsNames = QueryCube(wall, cubeId, CustomOpticsModeQueries());
    // Runs after the answered items are kept, so choice items that are already there keep their
    // copies, including any trimmed desktop options.
    KeepChoices(document, choices, page);

    // Values are set for every kept item that has an answer, including those added by KeepChoices.
    // The optics switch gets its custom names after its value is set.
    for (auto& [oid, item] : page.items) {
        if (const auto answer = answers.find(oid); answer != answers.end())
            item.value = answer->second;
        if (opticsAnswered && oid == kOpticsModeSwitch)
            ApplyOpticsModeNames(item, opticsNames);
    }
    // Values moves the records out of page, which is not used afterwards.
    BuildXmlParamText(Values(page.groups), Values(page.radiogroups), text, Values(page.items));
    return SdkStatus(0);
}

} // namespace

RESULT_STATUS GetCubePropertyUI(const std::string& cubeId, std::string& document)
{
    const std::optional<CUBE_INDEX_RECORD> cube = FindCubeIndexRecord(cubeId);
    // A cube with no wall keys is treated as unknown.
    if (!cube || cube->wallKeys.empty())
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CXmlArchive file;
    if (!LoadXmlArchiveFile(MakeSdkFilePath(CUBE_BASIC_OPERATION_FILE_NAME), file))
        return SdkStatus(CUBESDK_NO_PROPERTY_DOCUMENT);
    XML_PARAM page;
    SerializeXmlParamLists(page, file);
    // Only the first wall key is used. The document is loaded before the wall is looked up, so a
    // missing document is reported even when the wall is gone.
    const CUBE_WALL_PTR wall = FindCubeWall(*cube->wallKeys.begin());
    if (!wall)
        return SdkStatus(CUBESDK_NO_WALL);
    // The lock is held across all of BuildPage's cube queries, so they do not interleave with
    // other calls on this wall.
    std::lock_guard lock(wall->OperationLock());
    return BuildPage(*wall, cubeId, page, document);
}
