#pragma once

#include "model/records/SceneRecords.h"
#include "store/tables/ZOLTResourceTable.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;

// Dialog 224, "Edit Scene": a new scene of the first wall's current windows, or an existing one to rename. Save
// has the cubes of its wall save their state under the SN ("SaveMode") and, once some cube did, stores the scene as
// "name-SN"; a save that no cube took stores nothing and says why, and one whose record the store refuses says that
// the cubes hold it all the same.
class CKOLMModeDlg : public QDialog {
    Q_OBJECT

public:
    // A scene that cannot be read is made anew; without a group a new scene goes to the group with no identifier.
    CKOLMModeDlg(const ZOLT_RESOURCE_PTR& scene, const ZOLT_RESOURCE_PTR& group, QWidget* parent = nullptr);

    const std::shared_ptr<MODE_RESOURCE>& Scene() const { return scene_; }
    bool IsNew() const { return new_; }

    void accept() override;

private:
    void BuildControls();
    void LoadScene(const ZOLT_RESOURCE_PTR& given);
    void StartNewScene();
    void ShowNameAndNumber();

    std::shared_ptr<MODE_RESOURCE> scene_;
    ZOLT_RESOURCE_PTR group_;
    bool new_ = true;
    int wallWidth_ = -1;
    int wallHeight_ = -1;
    QLineEdit* name_;
    QComboBox* number_;
};
