#pragma once

#include "gui/shell/views/ChannelListEdit.h"

// "Channel ID": digits only; an empty box stores channel 0.
class CKOLMLogicChannelEdit : public IKOLMListViewTextEdit {
public:
    void SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString& text, int data) override;

protected:
    void StyleControl(QLineEdit& edit) override;
};

// "Channel format": one signal type, which replaces the row's set.
class CKOLMSignalTypeTextCombo : public IKOLMListViewTextCombo {
public:
    void SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString& text, int data) override;
    void FillItems(const SPATH_INPUT_DYNAMIC* row, QComboBox& control) override;
};

// "Connected type": another type than the headwater's forgets its device and channel.
class CKOLMResourceTypeTextCombo : public IKOLMListViewTextCombo {
public:
    void SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString& text, int data) override;
    void FillItems(const SPATH_INPUT_DYNAMIC* row, QComboBox& control) override;
};

// "Connected Channel": the normal outputs of the chosen upstream matrix or cube; nothing to choose for a signal,
// a managed device or while no device is chosen.
class CKOLMHeadwaterChannelEdit : public CKOLMResourceTypeTextCombo {
public:
    void SetValue(SPATH_INPUT_DYNAMIC* row, CKOLMChannelListView& list, const QString& text, int data) override;
    void FillItems(const SPATH_INPUT_DYNAMIC* row, QComboBox& control) override;
    bool IsEditable(const SPATH_INPUT_DYNAMIC* row) const override;
};
