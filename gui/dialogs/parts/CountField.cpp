/*
 * Turns a dialog field's text into a positive count no greater than a bound, and sends every
 * rejected text through the shared refusal.
 */
#include "gui/dialogs/parts/CountField.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/GuiSeams.h"

#include <QWidget>

std::optional<int> CountFieldValue(QWidget* dialog, const QString& text, QWidget* field, uint64_t most,
    const QString& message)
{
    bool ok = false;
    const qulonglong count = text.trimmed().toULongLong(&ok, 10);
    if (!ok) {
        UserPrompts().Beep();
        field->setFocus();
    }
    // A text that fails to parse gets both the beep and the refusal; " 12 " trims to 12, while "0"
    // or a count above most is only refused.
    if (!ok || count == 0 || count > most) {
        Refuse(dialog, message, field);
        return std::nullopt;
    }
    return static_cast<int>(count);
}
