#pragma once

// The grid for N pictures: the smallest divisor of N that is not below N's square root (the larger factor)
// and N divided by it (the smaller). 6 gives 3 x 2, 7 gives 7 x 1; N below 1 gives 1 x 1.
void GetPictureGrid(int count, int& larger, int& smaller);
