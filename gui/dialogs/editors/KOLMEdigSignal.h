#pragma once

#include "gui/shell/seams/KOLMEditResource.h"

#include <QPointer>
#include <QWidget>

// The handler of a signal view's list. A double-clicked resource is reported as picked (WM_RESOURCE_PICKED) to
// the view's parent when that is a dialog, such as the resource picker; in the main window a double click opens
// nothing. Editing a signal opens the signal dialog and reports what it added or saved.
class CKOLMEdigSignal : public IKOLMEditResource {
public:
    explicit CKOLMEdigSignal(QWidget* signalView) : signalView_(signalView) {}

    void EditResource(int type, const ZOLT_RESOURCE_PTR& resource, const ZOLT_RESOURCE_PTR& group,
        ZOLT_RESOURCE_LIST& results) override;
    void ActivateResource(const ZOLT_RESOURCE_PTR& resource) override;

private:
    QPointer<QWidget> signalView_;
};
