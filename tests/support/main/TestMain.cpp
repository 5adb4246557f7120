/*
 * Runs every test with the cheapest password hash cost set first.
 */
#include "support/CheapPasswordHashing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    UseCheapestPasswordHashCost();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
