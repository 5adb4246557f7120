/*
 * Handles the scheme list's rows and its execution. Adding scenes appends to the scheme's sequence
 * and to the list together. Deleting removes both by the stored item address, and a double click
 * edits a delay or swaps a row's scene in place. Execution hands the scheme to a CKOLMPlanRunner
 * whose thread posts the running position back as a window message, so the row is selected on the
 * GUI thread.
 */
#include "gui/dialogs/schemes/KOLMPlanDlg.h"

#include "gui/dialogs/parts/ModalDialog.h"
#include "gui/dialogs/schemes/KOLMPlanRunner.h"
#include "gui/dialogs/schemes/KOLMSetDelayDlg.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The scenes picked in the resource picker; empty when it was cancelled.
ZOLT_RESOURCE_LIST PickScenes(QWidget* parent, bool single)
{
    CKOLMDlgContanier<CKOLMSignalView> picker(RT_SCENE, std::nullopt, single, parent);
    ZOLT_RESOURCE_LIST picked;
    if (RunModalDialog(picker) == QDialog::Accepted)
        picker.HostedView().List().GetSelection(picked);
    return picked;
}

} // namespace

void CKOLMPlanDlg::OnAddScenes()
{
    // The delay is read before the picker opens; when GetDelay has no value, nothing else happens.
    const std::optional<uint32_t> delay = GetDelay();
    if (!delay)
        return;
    const ZOLT_RESOURCE_LIST picked = PickScenes(this, false);
    QTreeWidgetItem* first = nullptr;
    for (const ZOLT_RESOURCE_PTR& scene : picked) {
        // Each scene is appended at the end of the sequence and gets the next row. For three
        // scenes with a delay of 500, the list grows by six rows, alternating Scene and Delay.
        PLAN_STEP& step = scheme_->sequence.emplace_back(PLAN_STEP{PLAN_ACTION_APPLY_MODE, 0, scene->oid});
        QTreeWidgetItem* row = AddRow(step, "Scene", QString::fromStdString(scene->name));
        first = first ? first : row;
        // A zero delay adds the scenes back to back, with no delay items.
        if (*delay == 0)
            continue;
        // A delay past 0x7FFFFFFF ms is kept in the item's int as its 32-bit pattern.
        PLAN_STEP& wait = scheme_->sequence.emplace_back(PLAN_STEP{PLAN_ACTION_DELAY, static_cast<int>(*delay), {}});
        AddRow(wait, "Delay", FormatDelay(*delay));
    }
    if (first)
        list_->setCurrentItem(first);
}

void CKOLMPlanDlg::OnDelete()
{
    // Each selected row's item is erased by address from the std::list, which leaves the other
    // items and their stored addresses valid; the row is deleted afterwards.
    for (QTreeWidgetItem* row : list_->selectedItems()) {
        const PLAN_STEP* step = StepOf(*row);
        std::erase_if(scheme_->sequence, [step](const PLAN_STEP& item) { return &item == step; });
        delete row;
    }
    // Renumbering keeps the SN column at 1 to n: deleting row 2 of 4 turns rows 3 and 4 into 2 and
    // 3.
    for (int at = 0; at < list_->topLevelItemCount(); ++at)
        list_->topLevelItem(at)->setText(0, QString::number(at + 1));
}

void CKOLMPlanDlg::OnRowDoubleClicked(QTreeWidgetItem* row)
{
    // Run mode ignores double clicks, and so does a row without a stored item.
    PLAN_STEP* step = row && !runMode_ ? StepOf(*row) : nullptr;
    if (!step)
        return;
    if (step->action == PLAN_ACTION_DELAY) {
        CKOLMSetDelayDlg dialog(static_cast<uint32_t>(step->milliseconds), this);
        if (RunModalDialog(dialog) != QDialog::Accepted)
            return;
        // The dialog's unsigned delay is stored as the int's bit pattern, which FormatDelay reads
        // back as unsigned.
        step->milliseconds = static_cast<int>(dialog.Delay());
        row->setText(2, FormatDelay(dialog.Delay()));
    } else if (step->action == PLAN_ACTION_APPLY_MODE) {
        // The picker allows one scene; a cancelled pick leaves the item unchanged.
        const ZOLT_RESOURCE_LIST picked = PickScenes(this, true);
        if (picked.empty())
            return;
        step->id = picked.front()->oid;
        row->setText(2, QString::fromStdString(picked.front()->name));
    }
}

void CKOLMPlanDlg::OnExecute()
{
    if (!runner_) {
        // The runner is made on the first Execute and then reused, so later presses only pause or
        // resume it.
        runner_ = std::make_unique<CKOLMPlanRunner>(
            scheme_,
            [this](int position) {
                // The position travels as an owned int in a posted message, so the list is touched
                // on the GUI thread and not on the runner's thread.
                auto payload = std::make_unique<int>(position);
                PostMessageRetry(this, WM_PLAN_ITEM_RUNNING, payload);
            },
            [this](const QString& line) { sceneLoads_.Show(line); });
    }
    // ToggleRun answers whether the runner now runs; an empty scheme answers false, so the button
    // stays "Execute".
    saveOrExecute_->setText(runner_->ToggleRun() ? "Pause" : "Execute");
}

bool CKOLMPlanDlg::event(QEvent* event)
{
    // A WM_PLAN_ITEM_RUNNING message is consumed here; every other event goes on to QDialog.
    if (auto* message = AsWindowMessage<int>(event, WM_PLAN_ITEM_RUNNING)) {
        SelectRunningItem(*message->Get());
        return true;
    }
    return QDialog::event(event);
}

void CKOLMPlanDlg::SelectRunningItem(int position)
{
    if (position < 0)
        return;
    // A button keeps the focus: a button that loses it between its press and its release takes no click.
    if (!qobject_cast<QAbstractButton*>(focusWidget()))
        list_->setFocus();
    list_->clearSelection();
    // Positions count every item, while rows exist only for shown items, so the row is found by
    // comparing stored addresses rather than by index. A position past the end only clears the
    // selection.
    if (position >= static_cast<int>(scheme_->sequence.size()))
        return;
    const PLAN_STEP* running = &*std::next(scheme_->sequence.begin(), position);
    for (int at = 0; at < list_->topLevelItemCount(); ++at) {
        QTreeWidgetItem* row = list_->topLevelItem(at);
        if (StepOf(*row) == running) {
            list_->setCurrentItem(row);
            return;
        }
    }
}
