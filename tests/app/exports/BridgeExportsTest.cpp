/*
 * Calls the program's exported bridge functions, looked up by their export names, against the
 * singleton CRedundinterfaceAPI. With no module table they answer fixed values. With a table
 * installed they forward to its functions, and the three state flags decide whether the link
 * reports normal.
 */
#include "core/host/HostExports.h"
#include "core/host/RedundinterfaceAPI.h"
#include "ProgramExport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A sibling module that answers with what it was given.
uint64_t EchoRegistration(void* function)
{
    // Returning the pointer as an integer lets a test see that the export passed its argument
    // through unchanged.
    return reinterpret_cast<uintptr_t>(function);
}

uint64_t SendAnswer(const std::string& tag, const std::string& data)
{
    // Encodes both lengths so the test can tell that both strings arrived: "RES_DATA" and "abc"
    // give 8 * 1000 + 3 = 8003.
    return tag.size() * 1000 + data.size();
}

// The process's bridge as the program leaves it: no module, no flags.
class BridgeExportsTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The bridge is a process-wide singleton, so each test restores the empty state for the
        // next one.
        bridge.SetModuleTable(nullptr);
        bridge.SetStateFlags(false, false, false);
    }

    CRedundinterfaceAPI& bridge = CRedundinterfaceAPI::GetInstance();
    ZOLT2RYXRegisterFunc& registerRecv = ProgramExport<ZOLT2RYXRegisterFunc>(kZOLT2RYXRegisterRecvFuncExport);
    ZOLT2RYXRegisterFunc& registerSend = ProgramExport<ZOLT2RYXRegisterFunc>(kZOLT2RYXRegisterSendFuncExport);
    ZOLT2RYXSendDataFunc& sendData = ProgramExport<ZOLT2RYXSendDataFunc>(kZOLT2RYXSendDataExport);
    ZOLT2RYXIsNormalFunc& isNormal = ProgramExport<ZOLT2RYXIsNormalFunc>(kZOLT2RYXIsNormalExport);
};

} // namespace

TEST_F(BridgeExportsTest, WithoutTheSiblingModuleTheLinkIsDownAndNothingIsForwarded)
{
    EXPECT_EQ(registerRecv(nullptr), 4097u);
    EXPECT_EQ(registerSend(nullptr), 4097u);
    EXPECT_EQ(sendData("RES_DATA", "<request version=\"1\"/>"), 0x1001u);
    EXPECT_FALSE(isNormal());
    EXPECT_EQ(bridge.LayoutFolder(), std::string(GetKOLMWorkPath()) + "layout/");
    EXPECT_FALSE(std::filesystem::exists(bridge.LayoutFolder())) << "no file was touched";
}

TEST_F(BridgeExportsTest, AnInstalledModuleGetsTheCallsAndTheFlagsMakeTheLinkNormal)
{
    auto table = std::make_unique<RYX_MODULE_TABLE>();
    table->registerRecv = &EchoRegistration;
    table->registerSend = &EchoRegistration;
    table->sendData = &SendAnswer;
    bridge.SetModuleTable(std::move(table));

    int marker = 0;
    EXPECT_EQ(registerRecv(&marker), reinterpret_cast<uintptr_t>(&marker));
    EXPECT_EQ(registerSend(this), reinterpret_cast<uintptr_t>(this));
    EXPECT_EQ(sendData("RES_DATA", "abc"), 8003u);

    // Of the three flag cases, only the one with all three set gives a normal link; clearing the
    // first or the third flag breaks it.
    bridge.SetStateFlags(true, true, false);
    EXPECT_FALSE(isNormal());
    bridge.SetStateFlags(true, true, true);
    EXPECT_TRUE(isNormal());
    bridge.SetStateFlags(false, true, true);
    EXPECT_FALSE(isNormal());
}
