/*
 * Implements the matrix protocol script dialog. A list of supported matrix models sits beside
 * fields for command and switch delays, a one-to-one block and a one-to-more block, each with a
 * test row, and a result area. The first model's script is loaded at start. A click in the list
 * loads the clicked model's script, clears the result and runs the one-to-one test. Scripts are
 * read from the XML store keyed by model name and split into their four parts; Parts gathers the
 * fields back in the same order.
 */
#include "gui/dialogs/devices/KOLMMatrixScriptDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace {

// Digits-only fields accept an empty text; other fields have no validator.
QLineEdit* Field(QWidget* parent, int id, const QString& text, bool digitsOnly)
{
    auto* field = WithControlId(new QLineEdit(text, parent), id);
    if (digitsOnly)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    return field;
}

// Enter in a block starts a new line rather than pressing the default button.
QPlainTextEdit* TextBox(QWidget* parent, int id, bool readOnly)
{
    auto* box = WithControlId(new QPlainTextEdit(parent), id);
    box->setReadOnly(readOnly);
    // No wrapping, so each script line stays on one row and scrolls sideways.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// Why a trial made no bytes, under the empty result boxes: as plain as a label, but a long compile report scrolls
// instead of being cut off.
QPlainTextEdit* ReasonBox(QWidget* parent, int id)
{
    QPlainTextEdit* box = TextBox(parent, id, true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setFrameShape(QFrame::NoFrame);
    box->viewport()->setAutoFillBackground(false);
    // Fixed at five text lines plus the document margin above and below, so a long reason scrolls
    // rather than growing the box.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 5 + 2 * box->document()->documentMargin());
    return box;
}

// A block with its test row: input, output(s) and the test button.
QGroupBox* BlockGroup(QWidget* parent, const QString& title, QPlainTextEdit* block, const QString& inputCaption,
    QLineEdit* input, const QString& outputCaption, QLineEdit* output, QPushButton* test)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->addWidget(block, 0, 0, 1, 5);
    grid->addWidget(new QLabel(inputCaption, group), 1, 0);
    grid->addWidget(input, 1, 1);
    grid->addWidget(new QLabel(outputCaption, group), 1, 2);
    grid->addWidget(output, 1, 3);
    grid->addWidget(test, 1, 4);
    return group;
}

} // namespace

CKOLMMatrixScriptDlg::CKOLMMatrixScriptDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName("277");
    setWindowTitle("Matrix Protocol Script");
    BuildControls();
    FillModels();
}

void CKOLMMatrixScriptDlg::BuildControls()
{
    models_ = WithControlId(new QTreeWidget(this), 1031);
    models_->setRootIsDecorated(false);
    // Several rows can be selected at once, though a click only ever loads the row under the
    // pointer.
    models_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    models_->setSelectionBehavior(QAbstractItemView::SelectRows);
    models_->setHeaderLabels({"Matrix Model"});
    models_->header()->setDefaultAlignment(Qt::AlignCenter);
    models_->header()->setStretchLastSection(true);
    // Filtering the viewport rather than the tree catches clicks on blank space below the rows
    // too.
    models_->viewport()->installEventFilter(this);
    model_ = Field(this, 1040, {}, false);
    // Default command delay 50 ms and switch delay 0 ms; LoadScript replaces both when a script is
    // found.
    cmdDelay_ = Field(this, 1036, "50", true);
    switchDelay_ = Field(this, 1037, "0", true);
    oneToOne_ = TextBox(this, 1032, false);
    oneInput_ = Field(this, 1033, "1", true);
    oneOutput_ = Field(this, 1034, "2", true);
    oneToMore_ = TextBox(this, 1042, false);
    moreInput_ = Field(this, 1043, "1", true);
    // Several outputs are typed comma-separated, e.g. "2,3,4", so this field has no digits-only
    // validator.
    moreOutputs_ = Field(this, 1044, "2,3,4", false);
    resultText_ = TextBox(this, 1008, true);
    resultHex_ = TextBox(this, 1009, true);
    reason_ = ReasonBox(this, kReasonId);
    QPushButton* unused = DialogButton(this, 1039, {});
    unused->hide();
    unused->setEnabled(false);

    auto* grid = new QGridLayout(this);
    // The model list spans rows 0 to 5 of the first two columns. Script blocks and results take
    // columns 2 to 5.
    grid->addWidget(models_, 0, 0, 6, 2);
    grid->addWidget(new QLabel("Model", this), 6, 0);
    grid->addWidget(model_, 6, 1);
    grid->addWidget(DialogButton(this, 1046, "Delete"), 7, 1);
    grid->addWidget(new QLabel("Command delay (ms)", this), 0, 2);
    grid->addWidget(cmdDelay_, 0, 3);
    grid->addWidget(new QLabel("Switch delay (ms)", this), 0, 4);
    grid->addWidget(switchDelay_, 0, 5);
    grid->addWidget(BlockGroup(this, kOneToOneTitle, oneToOne_, kInputCaption, oneInput_, kOutputCaption, oneOutput_,
                        DialogButton(this, 1035, "Test")), 1, 2, 2, 4);
    grid->addWidget(BlockGroup(this, kOneToMoreTitle, oneToMore_, kInputCaption, moreInput_, kOutputsCaption,
                        moreOutputs_, DialogButton(this, 1045, "Test")), 3, 2, 2, 4);
    auto* results = new QGroupBox("Test result", this);
    auto* resultRows = new QGridLayout(results);
    resultRows->addWidget(new QLabel("Text", results), 0, 0);
    resultRows->addWidget(resultText_, 0, 1);
    resultRows->addWidget(new QLabel("Hexadecimal", results), 1, 0);
    resultRows->addWidget(resultHex_, 1, 1);
    resultRows->addWidget(reason_, 2, 0, 1, 2);
    grid->addWidget(results, 5, 2, 2, 4);
    grid->addWidget(DialogButton(this, 1, "Save"), 7, 4);
    grid->addWidget(DialogButton(this, 2, "Close"), 7, 5);
    resize(820, 600);

    // Each button is found by id after the layout holds it, so an id must match the one given to
    // DialogButton above.
    connect(FindControl<QPushButton>(*this, 1035), &QPushButton::clicked, this, &CKOLMMatrixScriptDlg::OnTestOneToOne);
    connect(FindControl<QPushButton>(*this, 1045), &QPushButton::clicked, this, &CKOLMMatrixScriptDlg::OnTestOneToMore);
    connect(FindControl<QPushButton>(*this, 1), &QPushButton::clicked, this, &CKOLMMatrixScriptDlg::OnSave);
    connect(FindControl<QPushButton>(*this, 1046), &QPushButton::clicked, this, &CKOLMMatrixScriptDlg::OnDelete);
    connect(FindControl<QPushButton>(*this, 2), &QPushButton::clicked, this, &CKOLMMatrixScriptDlg::reject);
}

void CKOLMMatrixScriptDlg::FillModels()
{
    std::list<std::string> names;
    ResourceMgr().ListSupportedModels(RT_MATRIX, names);
    for (const std::string& name : names)
        new QTreeWidgetItem(models_, {QString::fromStdString(name)});
    // With no supported models the fields keep their defaults and nothing is loaded.
    if (QTreeWidgetItem* first = models_->topLevelItem(0)) {
        models_->setCurrentItem(first);
        models_->scrollToItem(first);
        // The highlighted model's script shows from the start, so a save stores only what the operator saw.
        model_->setText(first->text(0));
        LoadScript(first->text(0).toStdString());
    }
}

// A click anywhere in the list, on a row or not, once the view has moved its selection.
bool CKOLMMatrixScriptDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == models_->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        OnListClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The event is always passed on, so the view still handles the click itself.
    return QDialog::eventFilter(watched, event);
}

void CKOLMMatrixScriptDlg::OnListClicked(const QPoint& position)
{
    // A click on blank space leaves the model name and script as they were but still clears the
    // result and reruns the test.
    ShowResult({});
    if (const QTreeWidgetItem* row = models_->itemAt(position)) {
        model_->setText(row->text(0));
        LoadScript(row->text(0).toStdString());
    }
    OnTestOneToOne();
}

void CKOLMMatrixScriptDlg::LoadScript(const std::string& model)
{
    // The request names the model with an empty value; the store fills in the script text. On
    // failure or an empty answer every field keeps what it showed before.
    TEXT_PAIR_LIST scripts{{model, {}}};
    if (ResourceMgr().GetXmlData(kScriptStore, scripts).Failed() || scripts.empty())
        return;
    const MATRIX_SCRIPT_PARTS parts = ParseMatrixScript(scripts.front().second);
    cmdDelay_->setText(QString::fromStdString(parts.cmdDelay));
    switchDelay_->setText(QString::fromStdString(parts.switchDelay));
    oneToOne_->setPlainText(QString::fromStdString(parts.oneToOne));
    oneToMore_->setPlainText(QString::fromStdString(parts.oneToMore));
}

MATRIX_SCRIPT_PARTS CKOLMMatrixScriptDlg::Parts() const
{
    // Same order as LoadScript fills them: command delay, switch delay, one-to-one block,
    // one-to-more block.
    return {cmdDelay_->text().toStdString(), switchDelay_->text().toStdString(),
        oneToOne_->toPlainText().toStdString(), oneToMore_->toPlainText().toStdString()};
}
