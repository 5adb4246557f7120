/*
 * Builds the device channel view: a splitter holding the device list and a tab widget with the
 * input and output tables. The one-device constructor delegates to the list form with an empty
 * wall identifier. OnDeviceSelected shows the output tab only for a matrix. It fills the input
 * table from a managed device's or a cube's input ports, loading them first for a unit cube that
 * has none. The tables point into those records, so the destructor ends edits and deletes the
 * splitter before the members go.
 */
#include "gui/shell/views/KOLMDeviceChannelView.h"

#include "gui/shell/seams/CubeChannels.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>

namespace {

constexpr int kDeviceListPercent = 20;

} // namespace

CKOLMDeviceChannelView::CKOLMDeviceChannelView(const ZOLT_RESOURCE_PTR& device, QWidget* parent)
    : CKOLMDeviceChannelView(ZOLT_RESOURCE_LIST{device}, std::string(), parent)
{
}

CKOLMDeviceChannelView::CKOLMDeviceChannelView(
    const ZOLT_RESOURCE_LIST& devices, const std::string& wallId, QWidget* parent)
    : QWidget(parent), splitter_(new QSplitter(Qt::Horizontal, this)), deviceList_(new CKOLMDeviceListView(splitter_)),
      tabs_(new QTabWidget(splitter_)), inputList_(new CKOLMInputChannelListView(tabs_)),
      outputList_(new CKOLMOutputChannelListView(tabs_)), devices_(devices), wallId_(wallId)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    tabs_->addTab(inputList_, "Input Ports");
    tabs_->addTab(outputList_, "Output Ports");
    tabs_->setCurrentIndex(0);
    // Stretch factors 20 and 80 keep the list at about a fifth of later size changes.
    splitter_->setStretchFactor(0, kDeviceListPercent);
    splitter_->setStretchFactor(1, 100 - kDeviceListPercent);
}

// The tables write into the device records until they go, so they go first.
CKOLMDeviceChannelView::~CKOLMDeviceChannelView()
{
    EndEdits();
    // Deleting the splitter in the body destroys the list and tables before devices_ is destroyed
    // with the other members.
    delete splitter_;
}

void CKOLMDeviceChannelView::EndEdits()
{
    inputList_->EndEdit();
    outputList_->EndEdit();
}

void CKOLMDeviceChannelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Placed once, at the first resize with a width: for example, a 1000-pixel splitter gives 200
    // to the list and 800 to the tabs.
    if (!placed_ && width() > 0) {
        placed_ = true;
        const int listWidth = splitter_->width() * kDeviceListPercent / 100;
        splitter_->setSizes({listWidth, splitter_->width() - listWidth});
    }
}

void CKOLMDeviceChannelView::OnDeviceSelected(const ZOLT_RESOURCE_PTR& device)
{
    if (auto* matrix = dynamic_cast<MATRIX_RESOURCE*>(device.get())) {
        // A count of 1 means an earlier non-matrix device removed the output tab; it is added back
        // second, and the input tab stays current.
        if (tabs_->count() == 1) {
            tabs_->addTab(outputList_, "Output Ports");
            tabs_->setCurrentIndex(0);
        }
        outputList_->FillChannels(matrix->outport);
    } else if (const int page = tabs_->indexOf(outputList_); page >= 0) {
        // removeTab keeps the table object, so it can be added back later.
        tabs_->removeTab(page);
    }
    std::vector<SPATH_INPUT_DYNAMIC>* inputs = nullptr;
    if (auto* managed = dynamic_cast<MDEVICE_RESOURCE*>(device.get())) {
        inputs = &managed->inport;
    } else if (auto* cube = dynamic_cast<CUBE_RESOURCE*>(device.get())) {
        // Loaded only when empty, so a unit cube that already has input ports is not asked again.
        if (cube->inport.empty() && cube->type == RT_UNIT)
            LoadCubeChannels(wallId_, *cube);
        inputs = &cube->inport;
    }
    // Any other device leaves the input table as it was.
    if (inputs)
        inputList_->FillChannels(*inputs);
}
