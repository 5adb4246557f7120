#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

// The text of a delay: "1Day 2Hour 30Min. 5Sec. " with the zero units left out; below one second "0Sec. ".
QString FormatDelay(uint32_t milliseconds);

// The delay controls shared by the scheme dialog and the delay dialog: a digits-only value edit (32782) and a
// unit combo box (32794) of "Sec.", "Min.", "Hour" and "Day".
class CKOLMSetDelay {
public:
    // The largest delay a scheme item holds, in milliseconds (just under 50 days).
    static constexpr uint64_t kMaxDelay = 0xFFFFFFFFu;

    uint32_t Delay() const { return delay_; }

protected:
    explicit CKOLMSetDelay(uint32_t delay = 0) : delay_(delay) {}

    // Makes the two controls as children of the parent; the caller places them.
    void CreateDelayControls(QWidget* parent);
    // Fills the unit combo and shows the stored delay (3 "Min." when it is 0) in its largest whole unit.
    void InitDelayControls();
    // The value times the unit (seconds when none is selected). A delay past kMaxDelay beeps, puts the focus on
    // the value and answers nothing.
    std::optional<uint32_t> GetDelay() const;

    QLineEdit* DelayEdit() const { return delayEdit_; }
    QComboBox* UnitCombo() const { return unitCombo_; }

    uint32_t delay_;

private:
    QLineEdit* delayEdit_ = nullptr;
    QComboBox* unitCombo_ = nullptr;
};
