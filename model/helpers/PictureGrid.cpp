#include "model/helpers/PictureGrid.h"

#include <cstdint>

void GetPictureGrid(int count, int& larger, int& smaller)
{
    larger = 1;
    smaller = 1;
    if (count < 1)
        return;
    int64_t root = 1;
    while (root * root < count)
        ++root;
    // The smallest divisor from root upward pairs with the largest divisor up to count / root.
    for (int divisor = static_cast<int>(count / root); divisor >= 1; --divisor) {
        if (count % divisor == 0) {
            larger = count / divisor;
            smaller = divisor;
            return;
        }
    }
}
