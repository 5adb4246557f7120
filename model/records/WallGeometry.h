#pragma once

// Column and row of a unit in a grid (a wall's cubes, a layout's cells).
struct GRID_INDEX {
    int x = 0;
    int y = 0;

    friend bool operator==(const GRID_INDEX&, const GRID_INDEX&) = default;
};

// Position and size on a wall, in wall pixels.
struct WND_RECT {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // On each axis the larger start lies before the smaller end.
    bool Overlaps(const WND_RECT& other) const
    {
        const auto later = [](int a, int b) { return a > b ? a : b; };
        const auto earlier = [](int a, int b) { return a < b ? a : b; };
        return later(left, other.left) < earlier(left + width, other.left + other.width) &&
               later(top, other.top) < earlier(top + height, other.top + other.height);
    }

    friend bool operator==(const WND_RECT&, const WND_RECT&) = default;
};
