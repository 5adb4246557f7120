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
    // What the scheme dialog's own controls offer at first for the delays after new scenes: 3 "Min.".
    static constexpr uint32_t kFirstDelay = 180000;

    uint32_t Delay() const { return delay_; }

protected:
    explicit CKOLMSetDelay(uint32_t delay) : delay_(delay) {}

    // Makes the two controls as children of the parent; the caller places them.
    void CreateDelayControls(QWidget* parent);
    // Fills the unit combo and shows the stored delay in the largest unit that holds it exactly (90 minutes as 90
    // "Min.", 0 as 0 "Sec."); a part of a second, which no unit holds, is left out of what is shown.
    void InitDelayControls();
    // The stored delay while the controls still show it as InitDelayControls did; otherwise the value times the
    // unit (seconds when none is selected). A delay past kMaxDelay beeps, puts the focus on the value and answers
    // nothing.
    std::optional<uint32_t> GetDelay() const;

    QLineEdit* DelayEdit() const { return delayEdit_; }
    QComboBox* UnitCombo() const { return unitCombo_; }

    uint32_t delay_;

private:
    QLineEdit* delayEdit_ = nullptr;
    QComboBox* unitCombo_ = nullptr;
    QString shownValue_;
    int shownUnit_ = -1;
};
