#include "gui/dialogs/devices/KOLMMatrixScriptDlg.h"

#include "gui/dialogs/cube/CubeDialogControls.h"
#include "gui/dialogs/devices/MatrixScriptTrial.h"
#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/GuiSeams.h"
#include "platform/Text.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Why the delay typed into a field cannot be composed: only a plain decimal within 32 bits reads in the script as the
// number that the field shows (an empty field composes 0); none when it can.
std::optional<QString> DelayRefusal(const QString& name, const QString& text)
{
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return QString("%1 \"%2\" is not a plain number of milliseconds.").arg(name, text);
    bool read = false;
    const qulonglong value = text.toULongLong(&read);
    if (text.isEmpty() || (read && value <= std::numeric_limits<uint32_t>::max()))
        return std::nullopt;
    return QString("%1 %2 is too large: a script's delay holds at most %3 ms.")
        .arg(name, text)
        .arg(std::numeric_limits<uint32_t>::max());
}

} // namespace

bool CKOLMMatrixScriptDlg::DelaysFit()
{
    const std::pair<QLineEdit*, QString> delays[] = {{cmdDelay_, "Command delay"}, {switchDelay_, "Switch delay"}};
    for (const auto& [field, name] : delays) {
        if (const std::optional<QString> refusal = DelayRefusal(name, field->text())) {
            Refuse(this, *refusal, field);
            return false;
        }
    }
    return true;
}

void CKOLMMatrixScriptDlg::RefuseMissingSample(QLineEdit& field, MATRIX_SCRIPT_MODE mode, const char* block,
                                               const char* caption)
{
    // A beep would not tell why Save needs a test field.
    if (mode == MATRIX_SCRIPT_MODE::Save) {
        Refuse(this,
            QString("Save first tries a switch with the test fields' sample: fill in \"%1\" of \"%2\".")
                .arg(caption, block),
            &field);
        return;
    }
    RefuseField(field);
}

std::optional<unsigned> CKOLMMatrixScriptDlg::ReadSample(QLineEdit& field, MATRIX_SCRIPT_MODE mode, const char* block,
                                                         const char* caption)
{
    if (field.text().trimmed().isEmpty()) {
        RefuseMissingSample(field, mode, block, caption);
        return std::nullopt;
    }
    return ReadUnsignedField(field, 0, std::numeric_limits<unsigned>::max());
}

std::optional<std::vector<uint32_t>> CKOLMMatrixScriptDlg::ReadOutputsSample(MATRIX_SCRIPT_MODE mode)
{
    // Commas and blanks alone name no output: the switch would try nothing of the block.
    const QString text = moreOutputs_->text();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == ',' || c.isSpace(); })) {
        RefuseMissingSample(*moreOutputs_, mode, kOneToMoreTitle, kOutputsCaption);
        return std::nullopt;
    }
    return OutputsFromText(text.toStdString());
}

std::optional<MATRIX_TRIAL> CKOLMMatrixScriptDlg::Trial(MATRIX_SCRIPT_MODE mode)
{
    // A reason left from an earlier trial is not this one's, even when a field refuses this one before it runs.
    reason_->clear();
    if (!DelaysFit())
        return std::nullopt;
    const MATRIX_SCRIPT_PARTS parts = Parts();
    const std::string script = ComposeMatrixScript(parts, mode);
    if (RunsOneToMore(parts, mode)) {
        const std::optional<unsigned> input = ReadSample(*moreInput_, mode, kOneToMoreTitle, kInputCaption);
        if (!input)
            return std::nullopt;
        const std::optional<std::vector<uint32_t>> outputs = ReadOutputsSample(mode);
        if (!outputs)
            return std::nullopt;
        return TestRunMatrixScript(script, *input, *outputs);
    }
    const std::optional<unsigned> input = ReadSample(*oneInput_, mode, kOneToOneTitle, kInputCaption);
    if (!input)
        return std::nullopt;
    const std::optional<unsigned> output = ReadSample(*oneOutput_, mode, kOneToOneTitle, kOutputCaption);
    if (!output)
        return std::nullopt;
    return TestRunMatrixScript(script, *input, {*output});
}

void CKOLMMatrixScriptDlg::OnTestOneToOne()
{
    if (const std::optional<MATRIX_TRIAL> trial = Trial(MATRIX_SCRIPT_MODE::OneToOneTest))
        ShowResult(*trial);
}

void CKOLMMatrixScriptDlg::OnTestOneToMore()
{
    if (const std::optional<MATRIX_TRIAL> trial = Trial(MATRIX_SCRIPT_MODE::OneToMoreTest))
        ShowResult(*trial);
}

void CKOLMMatrixScriptDlg::ShowResult(const MATRIX_TRIAL& trial)
{
    const std::optional<std::string>& bytes = trial.bytes;
    resultText_->setPlainText(bytes ? QString::fromLatin1(bytes->data(), static_cast<qsizetype>(bytes->size())) : "");
    resultHex_->setPlainText(bytes ? HexBytes(*bytes) : "");
    // Our lines and the engine's, which quote the script as typed: UTF-8.
    reason_->setPlainText(QString::fromStdString(trial.reason).trimmed());
}

void CKOLMMatrixScriptDlg::OnSave()
{
    // A reason left from an earlier trial is not this save's.
    reason_->clear();
    const QString model = model_->text().trimmed();
    if (model.isEmpty()) {
        Refuse(this, "Please input matrix model!", model_);
        return;
    }
    // What a switch through the model would refuse is not stored: the trial switch meets the same limits.
    const std::optional<MATRIX_TRIAL> trial = Trial(MATRIX_SCRIPT_MODE::Save);
    if (!trial)
        return;
    if (!trial->bytes) {
        ShowResult(*trial);
        UserPrompts().ShowMessage(this, "The matrix protocol script is not correct!");
        return;
    }
    const std::string script = ComposeMatrixScript(Parts(), MATRIX_SCRIPT_MODE::Save);
    if (!UserPrompts().AskOkCancel(this, "Confirm save matrix[" + model + "protocol script?"))
        return;
    if (ResourceMgr().SetXmlData(kScriptStore, {{model.toStdString(), script}}).Failed()) {
        UserPrompts().ShowMessage(this, "Save matrix protocol script failed!");
        return;
    }
    AddModelRow(model);
}

void CKOLMMatrixScriptDlg::AddModelRow(const QString& model)
{
    for (int row = 0; row < models_->topLevelItemCount(); ++row) {
        // The store tells models apart as its NOCASE collation does.
        if (EqualsNoCase(models_->topLevelItem(row)->text(0).toStdString(), model.toStdString()))
            return;
    }
    models_->insertTopLevelItem(0, new QTreeWidgetItem({model}));
}

void CKOLMMatrixScriptDlg::OnDelete()
{
    std::list<std::string> models;
    QString names;
    std::vector<QTreeWidgetItem*> rows;
    for (int row = 0; row < models_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = models_->topLevelItem(row);
        if (!item->isSelected())
            continue;
        rows.push_back(item);
        names += item->text(0);
        models.push_back(item->text(0).toStdString());
    }
    if (!UserPrompts().AskOkCancel(this, "Delete matrix model:" + names))
        return;
    for (QTreeWidgetItem* row : rows)
        delete row;
    ResourceMgr().DeleteXmlData(kScriptStore, models);
}
