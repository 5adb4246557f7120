#include "platform/LoadableModule.h"

#include <gtest/gtest.h>

TEST(LoadableModule, ANameTheLoaderWouldSearchForIsRefused)
{
    CLoadableModule module;
    std::string error;
    // The system loader finds the C library by this name; a module of another maker must come by its path.
    EXPECT_FALSE(module.Open("libc.so.6", error));
    EXPECT_EQ(error, "not an absolute path");
    EXPECT_FALSE(module.IsOpen());
    EXPECT_EQ(module.Find("malloc"), nullptr);
}
