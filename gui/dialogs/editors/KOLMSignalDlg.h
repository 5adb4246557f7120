#pragma once

#include "store/tables/ZOLTResourceTable.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Dialog 223: adds a signal, or a numbered batch of signals, to a group, or changes the name and signal type of
// an existing signal. A failed save keeps the dialog and its fields; signals of a batch that the store accepted
// stay stored and are listed in AddedResources. Ends with 1 after a save, 2 otherwise.
class CKOLMSignalDlg : public QDialog {
    Q_OBJECT

public:
    // The most signals one batch adds.
    static constexpr uint64_t kMaxBatch = 1000;

    // The signal to edit (fetched again in full) or none for a new one; the group that receives new signals.
    CKOLMSignalDlg(const ZOLT_RESOURCE_PTR& signal, const ZOLT_RESOURCE_PTR& group, QWidget* owner = nullptr);

    bool IsNew() const { return isNew_; }
    const std::shared_ptr<SIGNAL_RESOURCE>& EditedSignal() const { return signal_; }
    const ZOLT_RESOURCE_LIST& AddedResources() const { return added_; }
    // What the signal list's handler reports once the dialog has ended: the added signals after a new signal or
    // Cancel, else the saved signal appended.
    void ReportEditResults(ZOLT_RESOURCE_LIST& results) const;

    void reject() override;

private:
    void BuildControls();
    void FillSignalTypes();
    void OnBatchClicked();
    void OnSave();
    // The signals to add: the edited one, or the batch; none when a batch field refuses its input.
    std::optional<ZOLT_RESOURCE_LIST> SignalsToAdd();
    // The field as an unsigned 32-bit number; otherwise the dialog beeps and focuses it.
    std::optional<uint32_t> BatchNumber(QLineEdit* field);

    std::shared_ptr<SIGNAL_RESOURCE> signal_;
    ZOLT_RESOURCE_PTR group_;
    bool isNew_ = true;
    ZOLT_RESOURCE_LIST added_;
    QLineEdit* name_ = nullptr;
    QComboBox* signalType_ = nullptr;
    QCheckBox* batch_ = nullptr;
    QLineEdit* first_ = nullptr;
    QLineEdit* last_ = nullptr;
};
