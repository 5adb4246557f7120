#include "spath/rules/ModelLists.h"

#include "core/options/ServerConfig.h"
#include "model/archive/XmlArchive.h"
#include "model/vocabulary/Vocabulary.h"

#include <map>
#include <sstream>
#include <vector>

namespace {

// A model list as read, and the set built from it that the rules share.
struct SPATH_MODEL_LIST {
    std::vector<std::string> names;
    std::shared_ptr<SPATH_MODEL_SET> models;
};

// Configuration name (case-sensitive) -> its list. Entries are never refreshed. The node builders read the
// caches on the thread that changes resources, the GUI thread, so they need no lock.
using SPATH_MODEL_CACHE = std::map<std::string, SPATH_MODEL_LIST>;

void ReadModelList(const std::string& name, SPATH_MODEL_LIST& list)
{
    std::ostringstream text;
    GetServerConfigItemXml(name, text);
    CXmlArchive item;
    LoadXmlArchiveText(text.str(), item);
    // Only "item" elements are entries: text or comments between them name no model.
    for (const pugi::xml_node entry : item.Node().child("device").children("item")) {
        list.names.emplace_back(entry.attribute("value").value());
        list.models->insert(list.names.back());
    }
}

void LoadModels(SPATH_MODEL_CACHE& cache, const std::string& name, std::shared_ptr<SPATH_MODEL_SET>& models)
{
    const auto [entry, added] = cache.try_emplace(name);
    if (added) {
        entry->second.models = std::make_shared<SPATH_MODEL_SET>();
        ReadModelList(name, entry->second);
    }
    models = entry->second.models;
}

} // namespace

void LoadDisabledModels(const std::string& name, std::shared_ptr<SPATH_MODEL_SET>& models)
{
    static SPATH_MODEL_CACHE cache;
    LoadModels(cache, name, models);
}

void LoadAcceptedModels(const std::string& name, std::shared_ptr<SPATH_MODEL_SET>& models)
{
    static SPATH_MODEL_CACHE cache;
    LoadModels(cache, name, models);
}

bool HasModel(const SPATH_MODEL_SET* models, std::string_view model)
{
    const size_t start = model.find_first_not_of('$');
    return models && models->count(start == std::string_view::npos ? std::string_view() : model.substr(start)) > 0;
}

int GetSignalTypeOption(const char* prefix, const std::string& name, int signalType, int defaultValue)
{
    const std::string option =
        std::string(prefix ? prefix : "") + GetSignalTypeName(static_cast<uint32_t>(signalType)) + '@' + name;
    return GetServerConfigInt(option, defaultValue);
}
