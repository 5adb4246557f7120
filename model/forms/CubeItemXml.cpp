/*
 * Writes cube resources as XML items. The brief form puts the grid index before the shared device
 * base, then the cube's grid, unit size, version texts and extra map. The detailed form appends
 * four channel lists after the brief form.
 */
#include "model/forms/CubeItemXml.h"

#include "model/forms/ChannelXml.h"
#include "model/forms/DeviceItemXml.h"
#include "model/forms/ItemValueForms.h"

void SaveCubeBriefItem(CXmlArchive& item, const BASE_CUBE_RESOURCE& cube)
{
    item.SerializeChild(MakeXmlNvp(XmlTag::Index, cube.index), SaveGridIndex);
    SaveDeviceBaseItem(item, cube);
    AppendXmlChildUnsigned(item, XmlTag::Row, cube.row);
    AppendXmlChildUnsigned(item, XmlTag::Column, cube.column);
    AppendXmlChildUnsigned(item, XmlTag::UnitWidth, cube.unitwidth);
    AppendXmlChildUnsigned(item, XmlTag::UnitHeight, cube.unitheight);
    AppendXmlChildText(item, XmlTag::Engine, cube.engine);
    AppendXmlChildText(item, XmlTag::Mcu, cube.mcu);
    AppendXmlChildText(item, XmlTag::Fpga, cube.fpga);
    AppendXmlChildText(item, XmlTag::Flash, cube.flash);
    SaveXmlStringMapChild(item, XmlTag::Extra, cube.extra);
}

void SaveCubeItem(CXmlArchive& item, const CUBE_RESOURCE& cube)
{
    SaveCubeBriefItem(item, cube);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Inport, cube.inport), SaveInputChannel);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Outport, cube.outport), SaveOutputChannel);
    // Window and signal channels reuse the output channel form, so in the XML they differ from
    // "outport" only by their element name.
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::WndChannel, cube.wndchannel), SaveOutputChannel);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::SignalChannel, cube.signalchannel), SaveOutputChannel);
}
