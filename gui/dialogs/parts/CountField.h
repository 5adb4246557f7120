#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

// A count typed into a field of a dialog, from 1 to most. A text that is no unsigned number makes the field beep
// and counts as 0; a count out of range is refused with the message, and the field takes the focus.
std::optional<int> CountFieldValue(QWidget* dialog, const QString& text, QWidget* field, uint64_t most,
    const QString& message);
