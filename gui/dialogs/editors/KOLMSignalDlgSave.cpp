/*
 * Saves the signal dialog. OnSave checks the name, then writes the name, the resource type and the
 * chosen signal type into signal_. A new signal is then added to the group, either alone or as a
 * batch; an edited signal is modified in the store. For a batch, SignalsToAdd copies signal_ once
 * per number, giving each copy its own identifier and appending the number to the name: name "Cam"
 * with From 7 and To 9 yields Cam7, Cam8 and Cam9. Every add result with code 0 goes into added_,
 * even when the overall status fails.
 */
#include "gui/dialogs/editors/KOLMSignalDlg.h"

#include "gui/dialogs/parts/ResourceDialogParts.h"
#include "gui/shell/seams/GuiSeams.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

void CKOLMSignalDlg::OnSave()
{
    const std::optional<std::string> name = NameToSave(this, name_);
    if (!name)
        return;
    signal_->name = *name;
    signal_->type = RT_SIGNAL;
    signal_->output = signalType_->currentData().toInt();
    RESULT_STATUS status;
    if (isNew_) {
        const std::optional<ZOLT_RESOURCE_LIST> toAdd = SignalsToAdd();
        if (!toAdd)
            return;
        RESOURCE_OPRESULT_LIST results;
        status = AddToGroup(group_->oid, *toAdd, results);
        for (const RESOURCE_OPRESULT& result : results)
            if (result.status.code == 0)
                added_.push_back(result.resource);
    } else {
        status = ResourceMgr().ModifyResource(signal_, true);
    }
    if (status.Failed()) {
        UserPrompts().ShowMessage(this, "Save signal failed!");
        return;
    }
    accept();
}

std::optional<ZOLT_RESOURCE_LIST> CKOLMSignalDlg::SignalsToAdd()
{
    if (!first_->isEnabled())
        return ZOLT_RESOURCE_LIST{signal_};
    const std::optional<uint32_t> first = BatchNumber(first_);
    if (!first)
        return std::nullopt;
    const std::optional<uint32_t> last = BatchNumber(last_);
    if (!last)
        return std::nullopt;
    // The sum is taken in 64 bits so the range 0 to 4294967295 cannot wrap. From 1 To 1000 gives
    // exactly 1000 and is allowed; 1 To 1001 is refused. A reversed range such as 9 To 7 passes
    // this check, and the loop below then makes no copies.
    if (*last >= *first && uint64_t{*last} - *first + 1 > kMaxBatch) {
        Refuse(this, "At most 1000 signals can be added at once!", last_);
        return std::nullopt;
    }
    ZOLT_RESOURCE_LIST batch;
    // Counted in 64 bits, so a last number at the top of the 32-bit range ends the loop.
    for (uint64_t number = *first; number <= *last; ++number) {
        auto copy = std::make_shared<SIGNAL_RESOURCE>(*signal_);
        copy->oid = NewResourceOid(RT_SIGNAL);
        copy->name = signal_->name + std::to_string(number);
        batch.push_back(std::move(copy));
    }
    return batch;
}

std::optional<uint32_t> CKOLMSignalDlg::BatchNumber(QLineEdit* field)
{
    bool ok = false;
    const qulonglong number = field->text().trimmed().toULongLong(&ok, 10);
    if (ok && number <= std::numeric_limits<uint32_t>::max())
        return static_cast<uint32_t>(number);
    UserPrompts().Beep();
    field->setFocus();
    return std::nullopt;
}
