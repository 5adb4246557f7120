/*
 * Turns a show-mode document into the timed show-mode actions. It also fetches that document from
 * the resource database, through a function the host program may export, which is looked up at run
 * time with dlsym.
 */
#include "cubesdk/tables/AutoShowModes.h"

#include "core/host/HostExports.h"
#include "cubesdk/tables/TimeActions.h"
#include "model/archive/XmlArchive.h"

#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include <dlfcn.h>

namespace {

// A time that does not read is left out, not taken as midnight.
void LoadShowModeTime(std::optional<uint64_t>& time, CXmlArchive& item)
{
    uint64_t value = 0;
    if (ReadXmlAttributeValue(item, XmlTag::Value, value))
        time = value;
}

void LoadShowModeItem(SHOW_MODE_ITEM& mode, CXmlArchive& item)
{
    mode.id = ReadXmlAttributeText(item, XmlTag::Id);
    mode.name = ReadXmlAttributeText(item, XmlTag::Name);
    std::vector<std::optional<uint64_t>> times;
    // Each item reads into an optional, so the loop below can drop times that did not read.
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Times, times), LoadShowModeTime);
    for (const std::optional<uint64_t>& time : times) {
        if (time)
            mode.times.insert(*time);
    }
}

GetDataFromResDBFunc* ResDbExport()
{
    // Remembered once found; until then every call looks again.
    static std::atomic<GetDataFromResDBFunc*> found{nullptr};
    if (!found.load())
        found = reinterpret_cast<GetDataFromResDBFunc*>(dlsym(RTLD_DEFAULT, kGetDataFromResDBExport));
    return found.load();
}

} // namespace

void SetAutoShowModes(std::string_view text)
{
    CXmlArchive document;
    std::vector<SHOW_MODE_ITEM> modes;
    // A text that does not parse whole gives no show modes.
    if (LoadXmlArchiveText(text, document))
        document.SerializeChildItemList(MakeXmlNvp(XmlTag::Data, modes), LoadShowModeItem);
    std::map<uint64_t, std::string> idByTime;
    for (const SHOW_MODE_ITEM& mode : modes) {
        // insert_or_assign lets a later show mode take a shared time; modes A and B both at 3600
        // leave B.
        for (const uint64_t time : mode.times)
            idByTime.insert_or_assign(time, mode.id);
    }
    // The old actions are dropped even when the new text yields none.
    ShowModeActions().clear();
    for (const auto& [time, id] : idByTime)
        ShowModeActions().push_back(std::make_unique<AutoShowMode>(static_cast<uint32_t>(time), id));
}

std::string GetShowModesFromResDB()
{
    std::string text;
    if (GetDataFromResDBFunc* getData = ResDbExport())
        getData("lcdcontrolplugin", "LcdControlPlugin", text);
    return text;
}
