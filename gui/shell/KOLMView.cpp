/*
 * Holds the wall the pane is bound to and the selected cube; painting only fills a plain
 * background. LoadWall takes the first wall the resource manager lists, and SelectWall looks one
 * up through the wall seam. Every change schedules a repaint.
 */
#include "gui/shell/KOLMView.h"

#include "gui/shell/GuiSeams.h"
#include "model/ResourceTypes.h"
#include "store/ZOLTResourceMgr.h"

#include <QPainter>

namespace {

const QColor kBackground(245, 246, 247);

} // namespace

CKOLMView::CKOLMView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CKOLMView::LoadWall(CKOLMSignalView* signalView)
{
    signalSource_ = signalView;
    ZOLT_RESOURCE_LIST walls;
    ResourceMgr().ListAllResources(RT_VWALL, true, walls);
    // Cleared first, so when no listed resource is a wall, no wall stays bound.
    wall_.reset();
    for (const ZOLT_RESOURCE_PTR& resource : walls) {
        if (auto wall = std::dynamic_pointer_cast<WALL_RESOURCE>(resource)) {
            wall_ = std::move(wall);
            break;
        }
    }
    update();
}

void CKOLMView::SelectWall(const std::string& wallId)
{
    if (std::shared_ptr<WALL_RESOURCE> wall = WallOperations().GetWallResource(wallId))
        wall_ = std::move(wall);
    update();
}

void CKOLMView::SelectCube(int column, int row)
{
    selectedColumn_ = column;
    selectedRow_ = row;
    update();
}

void CKOLMView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
}
