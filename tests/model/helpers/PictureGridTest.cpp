/*
 * Checks that GetPictureGrid splits a count into the two divisors nearest its square root, larger
 * first. 18 gives 6 by 3, a prime such as 7 gives 7 by 1, and counts of zero or below give 1 by 1.
 */
#include "model/helpers/PictureGrid.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PictureGrid, FactorsAreTheNearestDivisorsAroundTheSquareRoot)
{
    struct Case {
        int count;
        int larger;
        int smaller;
    };
    const Case cases[] = {
        {0, 1, 1}, {-3, 1, 1}, {1, 1, 1}, {2, 2, 1}, {4, 2, 2}, {5, 5, 1}, {6, 3, 2}, {7, 7, 1}, {8, 4, 2},
        {9, 3, 3}, {12, 4, 3}, {16, 4, 4}, {18, 6, 3}, {36, 6, 6}, {INT_MAX, INT_MAX, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        int larger = 0;
        int smaller = 0;
        GetPictureGrid(c.count, larger, smaller);
        EXPECT_EQ(larger, c.larger);
        EXPECT_EQ(smaller, c.smaller);
    }
}
