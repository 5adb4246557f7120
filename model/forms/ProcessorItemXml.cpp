/*
 * Writes processor resources and their signal boards as XML items. The brief form builds on the
 * device base item with grid size, area, unit size, version texts and three board lists. The
 * detailed form appends the input and output channel lists, so a detailed item is always a brief
 * item followed by the channels.
 */
#include "model/forms/ProcessorItemXml.h"

#include "model/forms/ChannelXml.h"
#include "model/forms/DeviceItemXml.h"
#include "model/forms/ItemValueForms.h"

namespace {

// A collect board is held as a bare address, so each of its items carries just the "ip" attribute.
void SaveCollectBoardItem(CXmlArchive& item, const std::string& address)
{
    AppendXmlAttributeText(item, XmlTag::Ip, address);
}

} // namespace

void SaveSignalBoardItem(CXmlArchive& item, const SIGNAL_BOARD& board)
{
    AppendXmlAttributeText(item, XmlTag::Ip, board.ip);
    AppendXmlValueAttribute(item, XmlTag::Slot, static_cast<uint32_t>(board.slot));
    AppendXmlValueAttribute(item, XmlTag::Channel, static_cast<uint32_t>(board.channel));
    // The board's unit is a child element, written by the grid index form rather than as
    // attributes.
    item.SerializeChild(MakeXmlNvp(XmlTag::Cube, board.cube), SaveGridIndex);
}

void SaveProcessorBriefItem(CXmlArchive& item, const BASE_PROCESSOR_RESOURCE& processor)
{
    SaveDeviceBaseItem(item, processor);
    AppendXmlChildUnsigned(item, XmlTag::Row, processor.row);
    AppendXmlChildUnsigned(item, XmlTag::Column, processor.column);
    SaveGridArea(item, processor.beginindex, processor.endindex);
    AppendXmlChildUnsigned(item, XmlTag::UnitWidth, processor.unitwidth);
    AppendXmlChildUnsigned(item, XmlTag::UnitHeight, processor.unitheight);
    AppendXmlChildText(item, XmlTag::SoftVersion, processor.softversion);
    AppendXmlChildText(item, XmlTag::CommVersion, processor.commversion);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Display, processor.display), SaveSignalBoardItem);
    // The backup boards use the same item form as the primary display boards.
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::DisplayBackup, processor.displaybackup), SaveSignalBoardItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Collect, processor.collect), SaveCollectBoardItem);
}

void SaveProcessorItem(CXmlArchive& item, const PROCESSOR_RESOURCE& processor)
{
    SaveProcessorBriefItem(item, processor);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Inport, processor.inport), SaveInputChannel);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Outport, processor.outport), SaveOutputChannel);
}
