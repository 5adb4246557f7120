#include "gui/dialogs/cube/ColourPalette.h"

PALETTE_COLOUR PaletteColour(int row, int column)
{
    // Row r varies the components whose bit is set in r + 1: red 4, green 2, blue 1.
    const int varied = row + 1;
    const int faded = 255 - 2 * column;
    const int lowered = 128 - column;
    const int raised = 128 + column;
    const auto pick = [varied](int bit, int ifVaried, int otherwise) { return (varied & bit) ? ifVaried : otherwise; };
    return {QColor(pick(4, faded, 255), pick(2, faded, 255), pick(1, faded, 255)),
        QColor(pick(4, lowered, raised), pick(2, lowered, raised), pick(1, lowered, raised))};
}
