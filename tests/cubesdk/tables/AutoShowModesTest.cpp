#include "SdkFolderTest.h"
#include "cubesdk/tables/AutoShowModes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace {

using ACTIONS = std::vector<std::pair<uint32_t, std::string>>;

ACTIONS ShowModes()
{
    ACTIONS actions;
    for (const auto& action : ShowModeActions())
        actions.emplace_back(action->time, action->text);
    return actions;
}

std::string ShowMode(const std::string& id, const std::vector<std::string>& times)
{
    std::string item = "<item id=\"" + id + "\" name=\"Mode " + id + "\"><times>";
    for (const std::string& time : times)
        item += "<item value=\"" + time + "\"/>";
    return item + "</times></item>";
}

TEST_F(SdkFolderTest, EachShowModeTimeBecomesOneActionWithTheLastModeListingIt)
{
    ShowModeActions().push_back(std::make_unique<AutoShowMode>(5, "stale"));
    SetAutoShowModes("<VResource><data>" + ShowMode("M1", {"7200", "3600"}) + ShowMode("M2", {"3600", "x"}) +
                     ShowMode("M3", {"4294967297"}) + "</data></VResource>");
    EXPECT_EQ(ShowModes(), (ACTIONS{{3600, "M2"}, {7200, "M1"}, {1, "M3"}}));

    SetAutoShowModes("<VResource><data>" + ShowMode("M1", {"60"}));
    EXPECT_TRUE(ShowModeActions().empty()) << "a text cut short";
}

// Looks the export up in a process that has loaded a module exporting it, as the program will; 0 when the show
// modes came back and the export was asked for the LCD control plug-in's data.
int AskAProcessThatExportsTheLookUp()
{
    if (!dlopen(RESDB_HOST_MODULE, RTLD_NOW | RTLD_GLOBAL)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const std::string text = GetShowModesFromResDB();
    const auto* store = static_cast<const char*>(dlsym(RTLD_DEFAULT, "resDbStoreName"));
    const auto* key = static_cast<const char*>(dlsym(RTLD_DEFAULT, "resDbKey"));
    std::fprintf(stderr, "text '%s', store '%s', key '%s'\n", text.c_str(), store ? store : "", key ? key : "");
    const bool ok = text == "<VResource><data/></VResource>" && store && std::strcmp(store, "lcdcontrolplugin") == 0 &&
                    key && std::strcmp(key, "LcdControlPlugin") == 0;
    return ok ? 0 : 2;
}

TEST(GetShowModesFromResDB, WithoutTheExportTheTextIsEmpty)
{
    ASSERT_EQ(dlsym(RTLD_DEFAULT, "GetDataFromResDB"), nullptr);
    EXPECT_EQ(GetShowModesFromResDB(), "");
}

// A loaded module cannot be taken out of the global scope again, so the look-up runs in a child process.
TEST(GetShowModesFromResDB, TheProgramsExportIsAskedForTheLcdControlPlugin)
{
    EXPECT_EXIT(std::_Exit(AskAProcessThatExportsTheLookUp()), ::testing::ExitedWithCode(0), "");
}

} // namespace
