#pragma once

// One axis of a wall's cubes, in wall units: the cube borders lie at the multiples of the unit from 0 to the wall's
// extent. What the canvas's gestures ask of the wall lies on these borders, inside the wall and at least one cube
// long, whatever the window they start from: windows off whole cubes or past the wall come from stored layouts and
// requests.
class CCubeAxis {
public:
    // Both at least 1.
    CCubeAxis(int unit, int count);

    struct SPAN {
        int start = 0;
        int end = 0;
    };
    // Each end on its nearest border inside the wall, a half cube rounding up; the end that yields keeps at least
    // one cube from the other.
    SPAN Snapped(long long start, long long end, bool startYields) const;
    // The length nearest to the given one, from one cube to the whole wall, from the border nearest to start at
    // which it fits inside the wall.
    SPAN Moved(long long start, long long length) const;
    // The cubes from first to last (0-based, counted on past the wall's edges) as far as they lie in the wall, at
    // least one.
    SPAN Cubes(long long first, long long last) const;

private:
    // The border nearest to the position among those from low to high (both borders, low <= high).
    int Nearest(long long position, long long low, long long high) const;

    long long unit_;
    long long extent_;
};
