#pragma once

#include "model/WallRecords.h"

#include <QWidget>

#include <memory>
#include <string>

class CKOLMSignalView;

// The pane at the top right of the main frame that shows one wall. It is bound to the first wall by name at
// start and to the wall that the wall configuration saved afterwards; the frame reads the bound wall and the cube
// selected on it for its cube commands.
class CKOLMView : public QWidget {
    Q_OBJECT

public:
    explicit CKOLMView(QWidget* parent = nullptr);

    // Binds the first wall by name that the resource manager lists; the signal view's list holds the signal
    // that the canvas opens windows of.
    void LoadWall(CKOLMSignalView* signalView);
    // Binds the wall when the walls hold it; any other wall stays bound.
    void SelectWall(const std::string& wallId);

    // Empty while no wall is bound.
    const std::shared_ptr<WALL_RESOURCE>& Wall() const { return wall_; }
    CKOLMSignalView* SignalSource() const { return signalSource_; }
    // 0-based, -1 while no cube is selected.
    int SelectedColumn() const { return selectedColumn_; }
    int SelectedRow() const { return selectedRow_; }
    void SelectCube(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<WALL_RESOURCE> wall_;
    CKOLMSignalView* signalSource_ = nullptr;
    int selectedColumn_ = -1;
    int selectedRow_ = -1;
};
