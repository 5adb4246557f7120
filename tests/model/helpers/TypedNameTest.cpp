/*
 * Checks that SplitTypedName keeps what follows the first bar and returns the whole text when
 * there is none.
 */
#include "model/helpers/TypedName.h"

#include <gtest/gtest.h>

TEST(TypedName, PartAfterTheFirstBar)
{
    EXPECT_EQ(SplitTypedName("Audio|Matrix 1"), "Matrix 1");
    EXPECT_EQ(SplitTypedName("INTERFACE|Cube|2"), "Cube|2");
    EXPECT_EQ(SplitTypedName("Matrix 1"), "Matrix 1");
    EXPECT_EQ(SplitTypedName("Matrix|"), "");
    EXPECT_EQ(SplitTypedName(""), "");
}
