/*
 * Swaps in fresh fakes, keeping the installed resource manager, until destruction restores them.
 */
#include "support/gui/ScopedGuiSeams.h"

CScopedGuiSeams::CScopedGuiSeams() : previous_(GuiSeams())
{
    GuiSeams() = GUI_SEAMS{prompts, cubes, walls, dialogs, previous_.resources};
}

CScopedGuiSeams::~CScopedGuiSeams()
{
    GuiSeams() = previous_;
}
