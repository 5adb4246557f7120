#pragma once

#include "gui/shell/views/ChannelListEdit.h"

// "Connected Device": a double click opens the resource picker for the headwater's type, offering what carries one
// of the row's signal types; the first pick becomes the upstream device (a cube's channel becomes 0).
class CKOLMHeadwaterDeviceEdit : public IChannelListEdit {
public:
    void BeginEdit(int item, int column, const QString& text, const QRect& cell, CKOLMChannelListView& list) override;
    void EndEdit(CKOLMChannelListView& /*list*/) override {}
};
