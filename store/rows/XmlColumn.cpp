#include "store/rows/XmlColumn.h"

#include "model/archive/XmlContainers.h"
#include "store/rows/StringMapColumnText.h"

#include <vector>

namespace {

void SaveTextSet(CXmlArchive& archive, const std::set<std::string>& texts)
{
    archive.SaveItemList(texts, AppendXmlText);
}

void LoadTextSet(std::set<std::string>& texts, CXmlArchive& archive)
{
    // Read as a list first, so the set follows the item-list rules.
    std::vector<std::string> items;
    archive.LoadItemList(items, LoadXmlTextItem);
    texts.insert(items.begin(), items.end());
}

} // namespace

std::string WriteXmlColumn(const std::set<std::string>& permission)
{
    return WriteXmlColumnWith(permission, SaveTextSet);
}

void ReadXmlColumn(std::string_view text, std::set<std::string>& permission)
{
    ReadXmlColumnWith(text, permission, LoadTextSet);
}

std::string WriteXmlColumn(const std::map<std::string, std::string>& extra)
{
    // Every signal, account and device row has one: the common plain maps skip the document.
    std::string text;
    if (WritePlainStringMapColumn(extra, text))
        return text;
    return WriteXmlColumnWith(extra, SaveXmlStringMap);
}

void ReadXmlColumn(std::string_view text, std::map<std::string, std::string>& extra)
{
    if (!ReadPlainStringMapColumn(text, extra))
        ReadXmlColumnWith(text, extra, LoadXmlStringMap);
}
