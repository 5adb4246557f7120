/*
 * Writes a device's input and output channels as XML items. Both forms start with SaveChannelBase
 * for the number, description and supported signal types. The input form then adds its output
 * count and its sources; the output form adds the numbers of the inputs it can take. The helpers
 * in the anonymous namespace are member writers handed to SerializeChildItemList, one call per
 * list element.
 */
#include "model/forms/ChannelXml.h"

#include "model/archive/XmlTypeAttributes.h"
#include "model/forms/ItemValueForms.h"

namespace {

void SaveSupportedType(CXmlArchive& archive, const int& signalType)
{
    WriteSignalTypeAttribute(archive, signalType);
}

void SaveHeadwater(CXmlArchive& archive, const SPATH_HEADWATER& headwater)
{
    WriteResourceTypeAttribute(archive, headwater.type);
    AppendXmlAttributeText(archive, XmlTag::Oid, headwater.oid);
    AppendXmlChildUnsigned(archive, XmlTag::Channel, headwater.channel);
}

// Number, description and supported types: the head of both channel forms.
void SaveChannelBase(CXmlArchive& archive, const SPATH_BASE_CHANNEL& channel)
{
    AppendXmlUnsignedAttribute(archive, XmlTag::LogicNo, channel.logicno);
    // Skipping an empty description means that an absent "desc" attribute and an empty one mean
    // the same thing.
    if (!channel.desc.empty())
        AppendXmlAttributeText(archive, XmlTag::Desc, channel.desc);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Support, channel.support), SaveSupportedType);
}

} // namespace

void SaveInputChannel(CXmlArchive& archive, const SPATH_INPUT_DYNAMIC& channel)
{
    SaveChannelBase(archive, channel);
    // Brace initialisation rejects a narrowing conversion at compile time, so output_count must
    // have a type whose values all fit in int32_t.
    AppendXmlValueAttribute(archive, XmlTag::OutputCount, int32_t{channel.output_count});
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::Headwater, channel.headwater), SaveHeadwater);
}

void SaveOutputChannel(CXmlArchive& archive, const SPATH_OUTPUT_STATIC& channel)
{
    SaveChannelBase(archive, channel);
    archive.SerializeChildItemList(MakeXmlNvp(XmlTag::AvailableInput, channel.availableinput), SaveUnsignedTextItem);
}
