/*
 * Parses a count field as a trimmed base-10 unsigned number.
 */
#include "gui/dialogs/CountField.h"

#include "gui/shell/GuiSeams.h"

#include <QWidget>

uint64_t CountFieldValue(const QString& text, QWidget* field)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok, 10);
    // A typed 0 and a refused text both return 0, so only the beep and focus tell them apart.
    if (ok)
        return value;
    UserPrompts().Beep();
    field->setFocus();
    return 0;
}
