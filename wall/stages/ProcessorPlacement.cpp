/*
 * Places a window on one processor by subtracting the listed output's offset from the rectangle's
 * corner, and tests a rectangle for nonzero area.
 */
#include "wall/stages/ProcessorPlacement.h"

#include "wall/walls/Wall.h"

std::optional<WND_RECT> RectOnProcessorOutput(const CWall& wall, const std::string& processor, const WND_RECT& rect)
{
    const CWall::DISPLAY_DEV_PTR output = wall.FindProcessorDisplay(processor);
    if (!output)
        return std::nullopt;
    return WND_RECT{rect.left - output->x, rect.top - output->y, rect.width, rect.height};
}

bool HasArea(const WND_RECT& rect)
{
    return rect.width != 0 && rect.height != 0;
}
