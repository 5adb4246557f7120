/*
 * Builds a device channel view as the channel dialog does: sized, shown, with the input columns
 * set up fixed or not, the output columns set up, and the device list filled from the view's own
 * devices. The device list gets a handler that sends the selected device back to the view, so
 * selecting a row switches what the tables show.
 */
#pragma once

#include "gui/shell/views/KOLMDeviceChannelView.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/ResourceRecord.h"
#include "support/gui/ChannelTableHelpers.h"
#include "support/gui/ResourceViewFixture.h"

// What the channel dialog gives the device list: the selected device goes to the view.
class ShowInView : public IKOLMEditResource {
public:
    explicit ShowInView(CKOLMDeviceChannelView& view) : view_(view) {}
    // Only the device argument is used; the others are ignored.
    void EditResource(int, const ZOLT_RESOURCE_PTR& device, const ZOLT_RESOURCE_PTR&, ZOLT_RESOURCE_LIST&) override
    {
        view_.OnDeviceSelected(device);
    }

private:
    CKOLMDeviceChannelView& view_;
};

// The cube's grid index is what the view passes along when it asks the cube seam for the cube's
// channels.
inline std::shared_ptr<CUBE_RESOURCE> PlacedCube(const std::string& oid, GRID_INDEX index)
{
    auto cube = Record<CUBE_RESOURCE>(oid, RT_UNIT, oid);
    cube->index = index;
    return cube;
}

class DeviceChannelViewTest : public ResourceViewTest {
protected:
    // Set up as the channel dialog does it, and shown.
    std::unique_ptr<CKOLMDeviceChannelView> Show(std::unique_ptr<CKOLMDeviceChannelView> view, bool fixed = false)
    {
        view->resize(1000, 400);
        view->show();
        view->InputList().InitColumns(fixed);
        view->OutputList().InitColumns();
        view->DeviceList().SetDevices(view->Devices(), std::make_unique<ShowInView>(*view));
        return view;
    }
    std::unique_ptr<CKOLMDeviceChannelView> ShowOne(const ZOLT_RESOURCE_PTR& device)
    {
        return Show(std::make_unique<CKOLMDeviceChannelView>(device));
    }
};

