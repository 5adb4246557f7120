/*
 * Looks up the exported GetKOLMWorkPath by name, checks that it answers the executable's work
 * folder with a trailing slash and the same value on every call, and that the database opens at
 * Resource.db inside it.
 */
#include "core/HostExports.h"
#include "platform/WorkPath.h"
#include "store/ZOLTDB.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(HostExports, TheWorkPathIsTheProgramsFolderAndTheDatabaseLiesInIt)
{
    auto* workPath = reinterpret_cast<GetKOLMWorkPathFunc*>(dlsym(RTLD_DEFAULT, "GetKOLMWorkPath"));
    ASSERT_NE(workPath, nullptr);
    const std::string folder = workPath();
    EXPECT_EQ(folder, WorkPathOf(ExecutablePath()));
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(workPath(), workPath());

    CZOLTDB::GetInstance().Open();
    EXPECT_EQ(CZOLTDB::GetInstance().Path(), folder + "Resource.db");
}
