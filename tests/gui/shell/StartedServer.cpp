#include "StartedServer.h"

#include "spath/graph/SPathHostFunctions.h"
#include "store/ZOLTResourceMgr.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// What the program's export of that name answers; this test program exports nothing, so the finder is handed it.
RESULT_STATUS LookUpResource(int type, const std::string& oid, int detailed, ZOLT_RESOURCE_PTR& record)
{
    record = CZOLTResourceMgr::GetInstance().GetResource(type, oid, detailed != 0);
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}

// A child process reports nothing of its own: its failures go to its error output, which the parent shows.
int FailuresOf(const std::function<void()>& body)
{
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        body();
    }
    for (int i = 0; i < failures.size(); ++i)
        std::cerr << failures.GetTestPartResult(i) << '\n';
    return failures.size();
}

} // namespace

StartedServer::StartedServer()
{
    SetSPathHostFunctions({nullptr, &LookUpResource});
    InitServer(chain_.initSteps);
}

StartedServer::~StartedServer()
{
    ShutdownServer(chain_.shutdownSteps);
    SetSPathHostFunctions({});
}

void ExpectPassesInAProcessOfItsOwn(const std::function<void()>& body)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(FailuresOf(body) == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
