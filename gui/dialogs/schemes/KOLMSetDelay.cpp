#include "gui/dialogs/schemes/KOLMSetDelay.h"

#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/GuiSeams.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <array>

namespace {

struct DELAY_UNIT {
    const char* text;
    uint32_t milliseconds;
};

constexpr std::array<DELAY_UNIT, 4> kUnits{{
    {"Sec.", 1000},
    {"Min.", 60000},
    {"Hour", 3600000},
    {"Day", 86400000},
}};

// The largest unit that holds the delay's whole seconds exactly, seconds when none larger does (0 among them).
int ExactUnit(uint32_t milliseconds)
{
    const uint32_t wholeSeconds = milliseconds - milliseconds % kUnits[0].milliseconds;
    int exact = 0;
    for (int index = 1; index < static_cast<int>(kUnits.size()); ++index) {
        if (wholeSeconds >= kUnits[index].milliseconds && wholeSeconds % kUnits[index].milliseconds == 0)
            exact = index;
    }
    return exact;
}

} // namespace

QString FormatDelay(uint32_t milliseconds)
{
    uint32_t seconds = milliseconds / 1000;
    // A delay item of no whole second still waits its turn: its cell shows it.
    if (seconds == 0)
        return QString("0") + kUnits[0].text + " ";
    QString text;
    // Days, hours, minutes and the seconds left, each only when it is not 0.
    for (auto unit = kUnits.rbegin(); unit != kUnits.rend() && seconds != 0; ++unit) {
        const uint32_t unitSeconds = unit->milliseconds / 1000;
        if (seconds >= unitSeconds || unitSeconds == 1)
            text += QString::number(seconds / unitSeconds) + unit->text + " ";
        seconds %= unitSeconds;
    }
    return text;
}

void CKOLMSetDelay::CreateDelayControls(QWidget* parent)
{
    delayEdit_ = WithControlId(new QLineEdit(parent), 32782);
    delayEdit_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), delayEdit_));
    unitCombo_ = WithControlId(new QComboBox(parent), 32794);
}

void CKOLMSetDelay::InitDelayControls()
{
    unitCombo_->clear();
    for (const DELAY_UNIT& unit : kUnits)
        unitCombo_->addItem(unit.text);
    shownUnit_ = ExactUnit(delay_);
    shownValue_ = QString::number(delay_ / kUnits[shownUnit_].milliseconds);
    unitCombo_->setCurrentIndex(shownUnit_);
    delayEdit_->setText(shownValue_);
}

std::optional<uint32_t> CKOLMSetDelay::GetDelay() const
{
    const int index = unitCombo_->currentIndex();
    // Left as shown, the controls stand for the delay as it was, also for the part of a second they cannot show.
    if (index == shownUnit_ && delayEdit_->text() == shownValue_)
        return delay_;
    const uint64_t unit = index < 0 ? kUnits[0].milliseconds : kUnits[index].milliseconds;
    const QString text = delayEdit_->text();
    bool valid = true;
    const uint64_t value = text.isEmpty() ? 0 : text.toULongLong(&valid);
    if (!valid || value > kMaxDelay / unit) {
        UserPrompts().Beep();
        delayEdit_->setFocus();
        return std::nullopt;
    }
    return static_cast<uint32_t>(value * unit);
}
