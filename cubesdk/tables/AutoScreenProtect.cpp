/*
 * Writes and reads one wall's screen-protection record as child elements of an XML archive, in the
 * same field order both ways. The two number sets go through list helpers that hold one item per
 * number.
 */
#include "cubesdk/tables/AutoScreenProtect.h"

namespace {

void SaveNumberItem(CXmlArchive& item, const uint32_t& number)
{
    AppendXmlValueText(item, number);
}

void SaveNumberSet(CXmlArchive& record, const char* tag, const std::set<uint32_t>& set)
{
    // Each number becomes one item under the tag, in the set's ascending order.
    record.SerializeChildItemList(MakeXmlNvp(tag, set), SaveNumberItem);
}

void LoadNumberSet(CXmlArchive& record, const char* tag, std::set<uint32_t>& set)
{
    // A set read into its default would keep the default times beside the stored ones.
    if (!record.Node().child(tag))
        return;
    // Cleared only when the element is there, so an element without items gives an empty set.
    set.clear();
    record.SerializeChild(MakeXmlNvp(tag, set), [](std::set<uint32_t>& numbers, CXmlArchive& list) {
        list.LoadItemSet(numbers);
    });
}

} // namespace

void SaveAutoScreenProtect(CXmlArchive& archive, const AUTO_SCREEN_PROTECT& record)
{
    AppendXmlChildText(archive, XmlTag::WallId, record.wallid);
    AppendXmlChildValue(archive, XmlTag::Forbid, record.forbid);
    SaveNumberSet(archive, XmlTag::StartTimes, record.startTimes);
    AppendXmlChildValue(archive, XmlTag::RunMode, record.runMode);
    AppendXmlChildValue(archive, XmlTag::ProtectMode, record.protectMode);
    AppendXmlChildValue(archive, XmlTag::RunTime, record.runTime);
    AppendXmlChildValue(archive, XmlTag::AdvanceNofiyTime, record.advanceNofiyTime);
    SaveNumberSet(archive, XmlTag::CubeIndex, record.cubeindex);
}

void LoadAutoScreenProtect(AUTO_SCREEN_PROTECT& record, CXmlArchive& archive)
{
    record.wallid = XmlReadChildText(archive, XmlTag::WallId);
    ReadXmlChildValue(archive, XmlTag::Forbid, record.forbid);
    LoadNumberSet(archive, XmlTag::StartTimes, record.startTimes);
    ReadXmlChildValue(archive, XmlTag::RunMode, record.runMode);
    ReadXmlChildValue(archive, XmlTag::ProtectMode, record.protectMode);
    ReadXmlChildValue(archive, XmlTag::RunTime, record.runTime);
    ReadXmlChildValue(archive, XmlTag::AdvanceNofiyTime, record.advanceNofiyTime);
    LoadNumberSet(archive, XmlTag::CubeIndex, record.cubeindex);
}
