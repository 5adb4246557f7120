/*
 * Packs a scene's clear areas into one text column and back. Each area becomes four
 * comma-terminated numbers and a slash; for example, {10,20,300,200} gives "10,20,300,200,/".
 */
#include "store/tables/SceneAreaList.h"

#include "store/rows/ResourceTextLists.h"

#include <array>
#include <cstdlib>

std::string AreasToText(const std::list<WND_RECT>& areas)
{
    std::string text;
    for (const WND_RECT& area : areas) {
        for (int value : {area.left, area.top, area.width, area.height})
            text += std::to_string(value) + ",";
        text += "/";
    }
    return text;
}

std::list<WND_RECT> TextToAreas(std::string_view text)
{
    std::list<WND_RECT> areas;
    for (std::string_view segment : SplitListText(text)) {
        std::array<int, 4> values{};
        for (int& value : values) {
            const size_t comma = segment.find(',');
            // atoi makes an empty or non-numeric field 0; after four fields the loop stops, so any
            // further text in the segment is ignored.
            value = std::atoi(std::string(segment.substr(0, comma)).c_str());
            if (comma == std::string_view::npos)
                break;
            segment.remove_prefix(comma + 1);
        }
        const WND_RECT area{values[0], values[1], values[2], values[3]};
        if (area.width != 0 && area.height != 0)
            areas.push_back(area);
    }
    return areas;
}
