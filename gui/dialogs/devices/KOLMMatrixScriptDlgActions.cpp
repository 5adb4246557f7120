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

#include <limits>

namespace {

std::optional<unsigned> ReadNumber(QLineEdit& field)
{
    return ReadUnsignedField(field, 0, std::numeric_limits<unsigned>::max());
}

} // namespace

void CKOLMMatrixScriptDlg::OnTestOneToOne()
{
    const std::string script = ComposeMatrixScript(Parts(), MATRIX_SCRIPT_MODE::OneToOneTest);
    const std::optional<unsigned> input = ReadNumber(*oneInput_);
    if (!input)
        return;
    const std::optional<unsigned> output = ReadNumber(*oneOutput_);
    if (!output)
        return;
    ShowResult(TestRunMatrixScript(script, *input, {*output}));
}

void CKOLMMatrixScriptDlg::OnTestOneToMore()
{
    const std::string script = ComposeMatrixScript(Parts(), MATRIX_SCRIPT_MODE::OneToMoreTest);
    const std::optional<unsigned> input = ReadNumber(*moreInput_);
    if (!input)
        return;
    ShowResult(TestRunMatrixScript(script, *input, OutputsFromText(moreOutputs_->text().toStdString())));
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
    const QString model = model_->text().trimmed();
    if (model.isEmpty()) {
        Refuse(this, "Please input matrix model!", model_);
        return;
    }
    const std::string script = ComposeMatrixScript(Parts(), MATRIX_SCRIPT_MODE::Save);
    if (std::string reason; !TestCompileMatrixScript(script, reason)) {
        ShowResult({std::nullopt, reason});
        UserPrompts().ShowMessage(this, "The matrix protocol script is not correct!");
        return;
    }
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
