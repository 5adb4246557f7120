#pragma once

#include "devices/scripts/MatrixScriptTemplate.h"
#include "gui/dialogs/devices/MatrixScriptTrial.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

// Dialog 277: the switch script of a matrix model, composed from two delays and two code blocks, tried on sample
// numbers and stored per model through the resource manager. A save first tries the script as a switch of its
// sample and stores only what a switch would run. A trial or a save that fails says why beside the result boxes,
// which stay empty.
class CKOLMMatrixScriptDlg : public QDialog {
    Q_OBJECT

public:
    explicit CKOLMMatrixScriptDlg(QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr const char* kScriptStore = "SCRIPT_MATRIX";
    // The reason beside the result boxes; no control of the template has the id.
    static constexpr int kReasonId = 1047;
    // Captions that the dialog's messages quote.
    static constexpr const char* kOneToOneTitle = "One input to one output";
    static constexpr const char* kOneToMoreTitle = "One input to many outputs";
    static constexpr const char* kInputCaption = "Input";
    static constexpr const char* kOutputCaption = "Output";
    static constexpr const char* kOutputsCaption = "Outputs";

    void BuildControls();
    void FillModels();
    void OnListClicked(const QPoint& position);
    void LoadScript(const std::string& model);
    MATRIX_SCRIPT_PARTS Parts() const;
    // False when a delay field holds anything but a plain decimal within a script's 32-bit delay, refused with the
    // value as typed.
    bool DelaysFit();
    // Tells that a test field of the block with the caption holds no sample: a save says it in words, a test beeps.
    void RefuseMissingSample(QLineEdit& field, MATRIX_SCRIPT_MODE mode, const char* block, const char* caption);
    // The number in a test field of the block with the caption; none when it holds none.
    std::optional<unsigned> ReadSample(QLineEdit& field, MATRIX_SCRIPT_MODE mode, const char* block,
                                       const char* caption);
    // The outputs of the one-to-many test field; none when it names none.
    std::optional<std::vector<uint32_t>> ReadOutputsSample(MATRIX_SCRIPT_MODE mode);
    // The script composed in the mode, tried as a switch of the sample of the block that it runs (the input and
    // outputs of that block's test fields); none when a field refused its text. Clears the reason of the trial before.
    std::optional<MATRIX_TRIAL> Trial(MATRIX_SCRIPT_MODE mode);
    void OnTestOneToOne();
    void OnTestOneToMore();
    void ShowResult(const MATRIX_TRIAL& trial);
    void OnSave();
    void OnDelete();
    void AddModelRow(const QString& model);

    QTreeWidget* models_ = nullptr;
    QLineEdit* model_ = nullptr;
    QLineEdit* cmdDelay_ = nullptr;
    QLineEdit* switchDelay_ = nullptr;
    QPlainTextEdit* oneToOne_ = nullptr;
    QLineEdit* oneInput_ = nullptr;
    QLineEdit* oneOutput_ = nullptr;
    QPlainTextEdit* oneToMore_ = nullptr;
    QLineEdit* moreInput_ = nullptr;
    QLineEdit* moreOutputs_ = nullptr;
    QPlainTextEdit* resultText_ = nullptr;
    QPlainTextEdit* resultHex_ = nullptr;
    QPlainTextEdit* reason_ = nullptr;
};
