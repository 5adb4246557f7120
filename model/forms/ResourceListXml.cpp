/*
 * Writes resource lists as XML, each member in a form chosen by the list's type code and detail
 * flag, and reads them back as signal records. ItemFormsOf maps a code to a brief and a detailed
 * writer, each wrapped by SaveItemAs so the member's record class is checked before the cast.
 * SaveResourceListByType picks one writer and applies it to all members. SaveBaseItemList writes
 * base items under an element the caller names.
 */
#include "model/forms/ResourceListXml.h"

#include "model/forms/AccountItemXml.h"
#include "model/forms/CubeItemXml.h"
#include "model/forms/DeviceItemXml.h"
#include "model/forms/PlanItemXml.h"
#include "model/forms/ProcessorItemXml.h"
#include "model/forms/ResourceBaseItemXml.h"
#include "model/forms/SceneItemXml.h"
#include "model/forms/SignalItemXml.h"
#include "model/forms/WallItemXml.h"
#include "model/vocabulary/ResourceTypes.h"

#include <typeinfo>

namespace {

using ResourceItemWriter = void (*)(CXmlArchive&, const ZOLT_RESOURCE&);

// The per-type forms need the record class of their type; a record of another class gets its base item
// instead of being read as something it is not.
template <class Record, void (*Save)(CXmlArchive&, const Record&)>
void SaveItemAs(CXmlArchive& item, const ZOLT_RESOURCE& resource)
{
    // The exact class first: a type comparison costs less than the cast's walk of the hierarchy.
    if (typeid(resource) == typeid(Record))
        Save(item, static_cast<const Record&>(resource));
    else if (const auto* record = dynamic_cast<const Record*>(&resource))
        Save(item, *record);
    else
        SaveResourceBaseItem(item, resource);
}

// The two writers of one type code; a list without the detail flag uses brief, and one with it
// uses detailed.
struct RESOURCE_ITEM_FORMS {
    ResourceItemWriter brief;
    ResourceItemWriter detailed;
};

RESOURCE_ITEM_FORMS ItemFormsOf(int type)
{
    // Writers shared by several codes; each is a function pointer fixed at compile time, which is
    // why they can be constexpr.
    constexpr ResourceItemWriter base = SaveResourceBaseItem;
    constexpr ResourceItemWriter deviceBase = SaveItemAs<BASE_DEVICE_RESOURCE, SaveDeviceBaseItem>;
    constexpr ResourceItemWriter matrix = SaveItemAs<MATRIX_RESOURCE, SaveMatrixItem>;
    constexpr ResourceItemWriter mdevice = SaveItemAs<MDEVICE_RESOURCE, SaveMDeviceItem>;
    switch (type) {
    case RT_GROUP: {
        constexpr ResourceItemWriter group = SaveItemAs<GROUP_RESOURCE, SaveGroupItem>;
        // Groups have a single form, so detailed and brief group lists write the same items.
        return {group, group};
    }
    case RT_CLIENT:
        // Codes with base as their brief writer show only type, identifier and name unless the
        // list is detailed.
        return {base, SaveItemAs<USER_RESOURCE, SaveUserItem>};
    case RT_SIGNAL:
        return {SaveItemAs<BASE_SIGNAL_RESOURCE, SaveSignalBriefItem>, SaveItemAs<SIGNAL_RESOURCE, SaveSignalItem>};
    case RT_SCENE:
        return {SaveItemAs<BASE_MODE_RESOURCE, SaveSceneBriefItem>, SaveItemAs<MODE_RESOURCE, SaveSceneItem>};
    case RT_SCHEME:
        return {SaveItemAs<BASE_PLAN_RESOURCE, SaveSchemeBriefItem>, SaveItemAs<PLAN_RESOURCE, SaveSchemeItem>};
    case RT_SIGNALPOOL:
        return {base, SaveItemAs<SIGNALPOOL_RESOURCE, SaveSignalPoolItem>};
    case RT_VWALL:
        return {SaveItemAs<BASE_WALL_RESOURCE, SaveWallBriefItem>, SaveItemAs<WALL_RESOURCE, SaveWallItem>};
    case RT_MATRIX:
        return {SaveItemAs<ZOLT_DEVICE_RESOURCE, SaveMatrixBriefItem>, matrix};
    case RT_MDEVICE:
    case RT_PREVIEW:
        return {deviceBase, mdevice};
    case RT_DVS:
    case RT_DISTRIBUTOR:
    case RT_LABEL_BOX:
        // These codes reuse the matrix writer for their detailed form, so a record that is not a
        // MATRIX_RESOURCE falls back to the base item.
        return {deviceBase, matrix};
    case RT_NDECOLLATOR:
        return {deviceBase, SaveItemAs<NDECOLLATOR_RESOURCE, SaveDecoderItem>};
    case RT_PROCESSOR:
        return {SaveItemAs<BASE_PROCESSOR_RESOURCE, SaveProcessorBriefItem>,
            SaveItemAs<PROCESSOR_RESOURCE, SaveProcessorItem>};
    case RT_UNIT:
        return {SaveItemAs<BASE_CUBE_RESOURCE, SaveCubeBriefItem>, SaveItemAs<CUBE_RESOURCE, SaveCubeItem>};
    case RT_MDEVICE_LAYOUT:
        return {base, SaveItemAs<MDEVICE_LAYOUT_RESOURCE, SaveDeviceLayoutItem>};
    case RT_THIRDRESOURCESERVER:
        return {SaveItemAs<BASE_3RD_RESOURCE_SERVER, SaveResourceServerBriefItem>,
            SaveItemAs<V3RD_RESOURCE_SERVER, SaveResourceServerItem>};
    default:
        return {base, base};
    }
}

} // namespace

void SaveResourceListByType(int type, bool detailed, CXmlArchive& archive, const std::list<ZOLT_RESOURCE_PTR>& list)
{
    const RESOURCE_ITEM_FORMS forms = ItemFormsOf(type);
    // Chosen once per list, so every member gets this writer whatever its own type field says.
    const ResourceItemWriter save = detailed ? forms.detailed : forms.brief;
    archive.SerializeChildItemList(
        MakeListNvp(list), [save](CXmlArchive& item, const ZOLT_RESOURCE_PTR& resource) { save(item, *resource); });
}

void LoadResourceList(std::list<ZOLT_RESOURCE_PTR>& list, CXmlArchive& archive)
{
    archive.SerializeChildItemList(
        MakeListNvp(list), [](ZOLT_RESOURCE_PTR& resource, CXmlArchive& item) { resource = ReadSignalItem(item); });
    // The list is sized by all child nodes, text included, but filled from the first item on; an empty
    // member would crash whoever walks the list.
    list.remove(nullptr);
}

void SaveBaseItemList(CXmlArchive& archive, const char* name, const std::list<ZOLT_RESOURCE_PTR>& list)
{
    // The caller's element name replaces "list", and every member takes the base item form
    // whatever its type.
    archive.SerializeChildItemList(MakeXmlNvp(name, list),
        [](CXmlArchive& item, const ZOLT_RESOURCE_PTR& resource) { SaveResourceBaseItem(item, *resource); });
}
