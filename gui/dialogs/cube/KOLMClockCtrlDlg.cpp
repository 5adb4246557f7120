/*
 * Builds the signal-origin dialog, which targets the whole wall with an empty cube target and
 * shows the origin last stored in the configuration file. Confirm checks the field, sends the
 * origin, then stores it, so a refused value changes neither the cubes nor the file.
 */
#include "gui/dialogs/cube/KOLMClockCtrlDlg.h"

#include "core/options/AppEnvironment.h"
#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/parts/NoDefaultButton.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/CubeCommandPath.h"
#include "platform/IniFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

constexpr size_t kOriginBufferSize = 16;

// The number that the text's leading decimal digits make; 0 when it does not start with one.
uint32_t LeadingUnsigned(const std::string& text)
{
    // Kept in 64 bits and clamped to UINT32_MAX at each digit, so number*10+9 never overflows.
    // "42abc" gives 42 and "abc" gives 0.
    uint64_t number = 0;
    for (size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        number = std::min<uint64_t>(number * 10 + static_cast<uint64_t>(text[i] - '0'), UINT32_MAX);
    return static_cast<uint32_t>(number);
}

} // namespace

CKOLMClockCtrlDlg::CKOLMClockCtrlDlg(const WALL_RESOURCE& wall, QWidget* parent) : QDialog(parent)
{
    WithControlId(this, 234);
    setWindowTitle("Original Select");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("CubeID", this));
    origin_ = WithControlId(new QLineEdit("1", this), 1075);
    row->addWidget(origin_);
    QPushButton* confirm = NoDefaultButton(this, 32929, "Confirm");
    row->addWidget(confirm);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow(this));
    connect(confirm, &QPushButton::clicked, this, &CKOLMClockCtrlDlg::OnConfirm);

    SetCurrentCubeWallId(wall.oid);
    SetCurrentCubeTarget("");
    // kOriginBufferSize bounds how much stored text is read. The value shown is not range-checked
    // here, so a stored 0 or 300 appears as is and is refused only on Confirm.
    const std::string stored =
        GetPrivateProfileString("LOOP", "Origin", "1", kOriginBufferSize, AppEnvironment().configIniPath);
    origin_->setText(QString::number(LeadingUnsigned(stored)));
}

// An origin outside 1..255 is neither sent nor kept: the canvas would send it again at every layout.
void CKOLMClockCtrlDlg::OnConfirm()
{
    const std::optional<unsigned> origin = ReadUnsignedField(*origin_, 1, 255);
    if (!origin)
        return;
    const std::string text = std::to_string(*origin);
    SendCubeCommand("SignalOrigin", text);
    WritePrivateProfileString("LOOP", "Origin", text, AppEnvironment().configIniPath);
}
