#include "support/gui/ScopedGuiSeams.h"

CScopedGuiSeams::CScopedGuiSeams() : previous_(GuiSeams())
{
    GuiSeams() = GUI_SEAMS{prompts, cubes, walls, dialogs};
}

CScopedGuiSeams::~CScopedGuiSeams()
{
    GuiSeams() = previous_;
}
