#pragma once

#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/ResourceImageList.h"
#include "gui/shell/views/SignalTypeFilter.h"

#include <QDialog>

#include <optional>

class QPushButton;

// Dialog 226 around a hosted view: "Save and Close" (1) and "Cancel" (2) at the lower right, the view filling the
// rest with 4-pixel margins, titled with the type's text. A picked resource (WM_RESOURCE_PICKED) ends it with OK.
// When it ends, the hosted list saves its selection, which is the pick.
class CKOLMDlgContanierBase : public QDialog {
    Q_OBJECT

public:
    void done(int result) override;
    void reject() override;

protected:
    CKOLMDlgContanierBase(int type, QWidget* parent);
    void Host(QWidget* view, CKOLMResourceListView* list);
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    QPushButton* ok_;
    QPushButton* cancel_;
    QWidget* view_ = nullptr;
    CKOLMResourceListView* list_ = nullptr;
};

// The resource picker: shown modally, it answers 1 (OK) or 2 (Cancel); the caller then reads the pick with the
// hosted list's GetSelection.
template <class View>
class CKOLMDlgContanier : public CKOLMDlgContanierBase {
public:
    CKOLMDlgContanier(int type, const std::optional<SIGNAL_TYPE_FILTER>& filter, bool singleSelection,
        QWidget* parent = nullptr)
        : CKOLMDlgContanierBase(type, parent), view_(new View(this))
    {
        view_->AttachEditHandlers(SharedResourceImageList(), type, filter);
        if (singleSelection)
            view_->List().setSelectionMode(QAbstractItemView::SingleSelection);
        Host(view_, &view_->List());
    }

    View& HostedView() { return *view_; }

private:
    View* view_;
};
