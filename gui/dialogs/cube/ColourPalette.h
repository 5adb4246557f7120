#pragma once

#include <QColor>

// The colour-correction palette: 7 rows of 32 colours. Along a row a fixed set of the red, green and blue
// components falls from 255 by 2 a column; the colour sent to the cube lowers those components from 128 and
// raises the others from 128, by 1 a column.
struct PALETTE_COLOUR {
    QColor display;
    QColor command;
};

constexpr int kPaletteRows = 7;
constexpr int kPaletteColumns = 32;

PALETTE_COLOUR PaletteColour(int row, int column);
