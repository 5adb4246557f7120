/*
 * Writes the matrix family, external resource servers and device layouts as XML items. The
 * detailed forms nest: SaveDecoderItem calls SaveMatrixItem, which calls SaveMDeviceItem, which
 * calls SaveMatrixBriefItem, which starts from SaveDeviceBaseItem. Each level appends its children
 * after those of the level below, so a decoder item holds every child of a matrix item followed by
 * "decollator". The anonymous helpers write a decoder's outputs and windows and a layout's placed
 * devices.
 */
#include "model/forms/DeviceItemXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ChannelXml.h"
#include "model/forms/ItemValueForms.h"
#include "model/forms/ResourceBaseItemXml.h"
#include "model/forms/RoadXml.h"

namespace {

void SaveDecoderWindowItem(CXmlArchive& item, const DECOLLATOR_WINDOW& window)
{
    AppendXmlChildUnsigned(item, XmlTag::Inport, window.inport);
    item.SerializeChild(MakeWndRectNvp(window.wndrect), SaveWindowRect);
}

void SaveDecoderOutputItem(CXmlArchive& item, const DECOLLATOR_OUTPUT& output)
{
    AppendXmlChildUnsigned(item, XmlTag::Row, output.row);
    AppendXmlChildUnsigned(item, XmlTag::Column, output.column);
    AppendXmlChildUnsigned(item, XmlTag::Outport, output.outport);
    // Each output's windows form a nested item list under the output's item, after its row, column
    // and outport.
    item.SerializeChildItemList(MakeWindowNvp(output.window), SaveDecoderWindowItem);
}

void SaveDevicePositionItem(CXmlArchive& item, const DEVICE_POSITION& position)
{
    AppendXmlAttributeText(item, XmlTag::Oid, position.oid);
    // The placed device's area is written as the "beginindex" and "endindex" children, after its
    // "oid" attribute.
    SaveGridArea(item, position.beginindex, position.endindex);
}

} // namespace

void SaveDeviceBaseItem(CXmlArchive& item, const BASE_DEVICE_RESOURCE& device)
{
    SaveResourceBaseItem(item, device);
    AppendXmlChildText(item, XmlTag::Model, device.model);
    AppendXmlChildText(item, XmlTag::CtrlString, device.ctrlstring);
}

void SaveMatrixBriefItem(CXmlArchive& item, const ZOLT_DEVICE_RESOURCE& device)
{
    SaveDeviceBaseItem(item, device);
    // The summary signal type becomes the "output" attribute of a child element "output", created
    // through ChildElement.
    WriteSignalTypeAttribute(item.ChildElement(XmlTag::Output), device.output);
    AppendXmlChildUnsigned(item, XmlTag::InportCount, device.inportcount);
    AppendXmlChildUnsigned(item, XmlTag::OutportCount, device.outportcount);
    SaveXmlStringMapChild(item, XmlTag::Extra, device.extra);
}

void SaveMDeviceItem(CXmlArchive& item, const MDEVICE_RESOURCE& device)
{
    SaveMatrixBriefItem(item, device);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Inport, device.inport), SaveInputChannel);
}

void SaveMatrixItem(CXmlArchive& item, const MATRIX_RESOURCE& device)
{
    SaveMDeviceItem(item, device);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Outport, device.outport), SaveOutputChannel);
}

void SaveDecoderItem(CXmlArchive& item, const NDECOLLATOR_RESOURCE& device)
{
    SaveMatrixItem(item, device);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Decollator, device.decollator), SaveDecoderOutputItem);
}

void SaveResourceServerBriefItem(CXmlArchive& item, const BASE_3RD_RESOURCE_SERVER& server)
{
    SaveResourceBaseItem(item, server);
    AppendXmlChildText(item, XmlTag::Model, server.model);
}

void SaveResourceServerItem(CXmlArchive& item, const V3RD_RESOURCE_SERVER& server)
{
    SaveResourceServerBriefItem(item, server);
    SaveXmlStringMapChild(item, XmlTag::Extra, server.extra);
}

void SaveDeviceLayoutItem(CXmlArchive& item, const MDEVICE_LAYOUT_RESOURCE& layout)
{
    SaveResourceBaseItem(item, layout);
    // Grid size in unsigned form, so -1 would appear as 4294967295.
    AppendXmlChildUnsigned(item, XmlTag::Row, layout.row);
    AppendXmlChildUnsigned(item, XmlTag::Column, layout.column);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Device, layout.device), SaveDevicePositionItem);
}
