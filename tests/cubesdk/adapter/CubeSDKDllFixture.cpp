/*
 * Gives each adapter test server options read from a freshly written SERVERCONFIG.xml, and an
 * adapter started on the recording table with its start-up call wiped from the record.
 */
#include "CubeSDKDllFixture.h"

#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"

void CubeSDKDllTest::TearDown()
{
    UnregisterServerOptions();
}

void CubeSDKDllTest::LoadOptions(const std::string& items)
{
    WriteFileBytes(
        scope_.File(), "<?xml version=\"1.0\"?>\n<serverconfig><config>" + items + "</config></serverconfig>");
    CSysOptMgr::GetInstance().Clear();
    RegisterServerOptions();
}

void CubeSDKDllTest::Start(const std::string& items)
{
    LoadOptions(items);
    ASSERT_EQ(adapter_.Init(sdk_.table), kSdkSuccess);
    // Later checks of the call record then see only the calls the test makes itself.
    sdk_.calls.clear();
}
