/*
 * Reads and writes window rectangles and signal roads in XML. A road is two endpoints and a list
 * of routing hops. SaveRoad drops whatever is empty while LoadRoad asks for every part, and each
 * per-part Load reads the same names its Save counterpart writes.
 */
#include "model/forms/RoadXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ItemValueForms.h"

namespace {

// An end counts as filled when it has an identifier or a nonzero type; an empty oid with type 0 is
// treated as unset.
bool IsFilled(const SPATH_ENDPOINT& end)
{
    return !end.oid.empty() || end.type != 0;
}

} // namespace

void SaveWindowRect(CXmlArchive& archive, const WND_RECT& rect)
{
    AppendXmlChildValue(archive, XmlTag::Left, rect.left);
    AppendXmlChildValue(archive, XmlTag::Top, rect.top);
    AppendXmlChildUnsigned(archive, XmlTag::Width, rect.width);
    AppendXmlChildUnsigned(archive, XmlTag::Height, rect.height);
}

void LoadWindowRect(WND_RECT& rect, CXmlArchive& archive)
{
    // Each number that does not parse leaves its field unchanged, so a rectangle missing "width"
    // keeps its old width.
    ReadXmlChildValue(archive, XmlTag::Left, rect.left);
    ReadXmlChildValue(archive, XmlTag::Top, rect.top);
    ReadXmlChildUnsigned(archive, XmlTag::Width, rect.width);
    ReadXmlChildUnsigned(archive, XmlTag::Height, rect.height);
}

void SaveRoadEnd(CXmlArchive& archive, const SPATH_ENDPOINT& end)
{
    WriteResourceTypeAttribute(archive, end.type);
    AppendXmlSignalTypeChild(archive, XmlTag::ChannelOutput, end.channeloutput);
    AppendXmlAttributeText(archive, XmlTag::Oid, end.oid);
    AppendXmlAttributeText(archive, XmlTag::Model, end.model);
    AppendXmlChildUnsigned(archive, XmlTag::Channel, end.channel);
}

void LoadRoadEnd(SPATH_ENDPOINT& end, CXmlArchive& archive)
{
    // A missing or unknown type name reads as 0, so an end that SaveRoad left out loads with type
    // 0 and an empty oid, which IsFilled again sees as unset. Its channel keeps whatever value the
    // record held, since an absent number does not parse.
    end.type = ReadResourceTypeAttribute(archive);
    end.channeloutput = ReadXmlSignalTypeChild(archive, XmlTag::ChannelOutput);
    end.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    end.model = ReadXmlAttributeText(archive, XmlTag::Model);
    ReadXmlChildUnsigned(archive, XmlTag::Channel, end.channel);
}

void SaveRoadHop(CXmlArchive& archive, const SPATH_ROUTING& hop)
{
    WriteResourceTypeAttribute(archive, hop.type);
    AppendXmlSignalTypeChild(archive, XmlTag::InportOutput, hop.inportoutput);
    // A hop has both an input and an output side, each with its own signal type and port number.
    AppendXmlSignalTypeChild(archive, XmlTag::OutportOutput, hop.outportoutput);
    AppendXmlAttributeText(archive, XmlTag::Oid, hop.oid);
    AppendXmlAttributeText(archive, XmlTag::Model, hop.model);
    AppendXmlChildUnsigned(archive, XmlTag::Inport, hop.inport);
    AppendXmlChildUnsigned(archive, XmlTag::Outport, hop.outport);
}

void LoadRoadHop(SPATH_ROUTING& hop, CXmlArchive& archive)
{
    hop.type = ReadResourceTypeAttribute(archive);
    hop.inportoutput = ReadXmlSignalTypeChild(archive, XmlTag::InportOutput);
    hop.outportoutput = ReadXmlSignalTypeChild(archive, XmlTag::OutportOutput);
    hop.oid = ReadXmlAttributeText(archive, XmlTag::Oid);
    hop.model = ReadXmlAttributeText(archive, XmlTag::Model);
    ReadXmlChildUnsigned(archive, XmlTag::Inport, hop.inport);
    ReadXmlChildUnsigned(archive, XmlTag::Outport, hop.outport);
}

void SaveRoad(CXmlArchive& archive, const SPATH_ROAD& road)
{
    if (IsFilled(road.dest))
        archive.SerializeChild(MakeXmlNvp(XmlTag::Dest, road.dest), SaveRoadEnd);
    if (IsFilled(road.src))
        archive.SerializeChild(MakeXmlNvp(XmlTag::Src, road.src), SaveRoadEnd);
    if (!road.routing.empty())
        archive.SerializeChildItemList(MakeRoutingNvp(road.routing), SaveRoadHop);
}

void LoadRoad(SPATH_ROAD& road, CXmlArchive& archive)
{
    archive.SerializeChildItemList(MakeRoutingNvp(road.routing), LoadRoadHop);
    archive.SerializeChild(MakeXmlNvp(XmlTag::Dest, road.dest), LoadRoadEnd);
    archive.SerializeChild(MakeXmlNvp(XmlTag::Src, road.src), LoadRoadEnd);
}
