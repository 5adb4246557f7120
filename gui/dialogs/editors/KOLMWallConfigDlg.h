#pragma once

#include "cubesdk/tables/CubeModelItem.h"
#include "gui/dialogs/editors/WallCubeGrid.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

// Dialog 238, "Wall Setting": creates the cube wall or edits the stored one (its name, rows, columns, cube model,
// serial port and line settings). Saving stores the wall with one cube per cell, reached through the serial
// bridge, removes the cubes that left the grid and connects the cubes' first inputs to the default signals.
// "Manual Configure", shown when Shift or Ctrl is held at opening, lets the operator connect them instead. Ends
// with 1 once the wall is saved, 2 on Cancel; a failed save keeps the dialog open with its fields.
class CKOLMWallConfigDlg : public QDialog {
    Q_OBJECT

public:
    // The wall to edit (read again from the store; one the store lacks is dropped) or none for a new wall. The
    // second record is kept and not used.
    CKOLMWallConfigDlg(const std::shared_ptr<WALL_RESOURCE>& wall, const ZOLT_RESOURCE_PTR& kept, QWidget* owner = nullptr);

    // Cancel and Escape end the dialog with 2.
    void reject() override { done(2); }

    const std::shared_ptr<WALL_RESOURCE>& Wall() const { return wall_; }
    bool IsNew() const { return isNew_; }
    // The cubes of the grid that the last save built, in row-major order.
    const CUBE_RECORDS& Cubes() const { return cubes_; }

private:
    void BuildControls();
    // The stored first cube's address and model name.
    void LoadStoredWall(const std::shared_ptr<WALL_RESOURCE>& wall, std::string& address, std::string& model);
    void FillModels(const std::string& model);
    void ShowWall(const std::string& address);

    void OnSaveAndClose();
    void OnManualConfigure();
    // Validates the fields, stores the cubes and the wall, then removes the cubes that left the grid. A refusal
    // or a failure is told and leaves the wall record as it was.
    bool SaveWall();
    bool StoreWall(ZOLT_RESOURCE_LIST& leftovers);
    bool StoreCubeList();

    std::shared_ptr<WALL_RESOURCE> wall_;
    ZOLT_RESOURCE_PTR kept_;
    bool isNew_ = false;
    CUBE_RECORDS cubes_;
    std::vector<CUBE_MODEL_ITEM> models_;
    QString portText_;
    std::string serialUrl_;

    QLineEdit* name_ = nullptr;
    QComboBox* model_ = nullptr;
    QComboBox* rows_ = nullptr;
    QComboBox* columns_ = nullptr;
    QComboBox* port_ = nullptr;
    QComboBox* settings_ = nullptr;
    QPushButton* manual_ = nullptr;
};
