/*
 * Writes signal and signal-pool records as XML items, and reads the brief signal form back. The
 * brief writer and the reader handle the same children in the same order after the shared base
 * item. The detailed writer first writes the brief form, then adds the extra string map.
 */
#include "model/forms/SignalItemXml.h"

#include "model/forms/ItemValueForms.h"
#include "model/forms/ResourceBaseItemXml.h"

void SaveSignalBriefItem(CXmlArchive& item, const BASE_SIGNAL_RESOURCE& signal)
{
    SaveResourceBaseItem(item, signal);
    AppendXmlSignalTypeChild(item, XmlTag::Output, signal.output);
    AppendXmlBoolNameChild(item, XmlTag::AttachAudo, signal.attachaudio);
    AppendXmlChildUnsigned(item, XmlTag::SoundChannels, signal.soundchannels);
    AppendXmlChildText(item, XmlTag::Model, signal.model);
}

void SaveSignalItem(CXmlArchive& item, const SIGNAL_RESOURCE& signal)
{
    SaveSignalBriefItem(item, signal);
    SaveXmlStringMapChild(item, XmlTag::Extra, signal.extra);
}

std::shared_ptr<BASE_SIGNAL_RESOURCE> ReadSignalItem(CXmlArchive& item)
{
    auto signal = std::make_shared<BASE_SIGNAL_RESOURCE>();
    LoadResourceBaseItem(*signal, item);
    signal->output = ReadXmlSignalTypeChild(item, XmlTag::Output);
    signal->attachaudio = ReadXmlBoolNameChild(item, XmlTag::AttachAudo);
    ReadXmlChildValue(item, XmlTag::SoundChannels, signal->soundchannels);
    signal->model = XmlReadChildText(item, XmlTag::Model);
    return signal;
}

void SaveSignalPoolItem(CXmlArchive& item, const SIGNALPOOL_RESOURCE& pool)
{
    SaveResourceBaseItem(item, pool);
    // Each identifier in pool.signal becomes one item under the Signal element, holding the
    // identifier as its text.
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Signal, pool.signal), AppendXmlText);
}
