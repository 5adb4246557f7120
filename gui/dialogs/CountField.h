#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// A count typed into a field: the text as an unsigned number. A text that is no such number makes the field
// beep and take the focus, and counts as 0.
uint64_t CountFieldValue(const QString& text, QWidget* field);
