/*
 * Maps resources to display text and image indexes, and makes new identifiers. A signal's image
 * comes from a table keyed by its signal type, read through SignalTypeOf. Only a
 * BASE_SIGNAL_RESOURCE gives a signal type; any other record gives -1.
 */
#include "gui/shell/views/ResourceViewHelpers.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/Uuid.h"

#include <map>

namespace {

// Image of each signal type in the shared image list.
const std::map<int, int>& SignalImages()
{
    static const std::map<int, int> images = {{1, 15}, {2, 14}, {3, 12}, {4, 17}, {5, 5}, {6, 7}, {7, 10}, {8, 6},
        {9, 8}, {16, 13}, {17, 16}, {18, 4}, {128, 9}, {129, 11}};
    return images;
}

} // namespace

std::string GetResourceTypeText(int type)
{
    switch (type) {
    case RT_SIGNAL:
        return "Signal";
    case RT_SCENE:
        return "Scene";
    case RT_SCHEME:
        return "Scheme";
    case RT_MATRIX:
        return "Matrix";
    case RT_UNIT:
        return "Cube";
    default:
        return "Unknown";
    }
}

int GetResourceImageIndex(const ZOLT_RESOURCE& resource)
{
    switch (resource.type) {
    case RT_GROUP:
        return 1;
    case RT_SCENE:
        return 3;
    case RT_SCHEME:
        return 18;
    case RT_MATRIX:
        return 2;
    case RT_SIGNAL: {
        const auto image = SignalImages().find(SignalTypeOf(resource));
        // A signal type missing from the table shows image 0, the unknown glyph.
        return image == SignalImages().end() ? 0 : image->second;
    }
    default:
        return 0;
    }
}

std::string NewResourceOid(int type)
{
    // The prefix is the resource type table's name for the type code, and the suffix is a fresh
    // sequential UUID.
    return ResourceTypeTable().GetName(static_cast<uint32_t>(type)) + "." + CreateSequentialUuid();
}

int SignalTypeOf(const ZOLT_RESOURCE& resource)
{
    // The dynamic_cast gives null for any record not derived from BASE_SIGNAL_RESOURCE, hence -1;
    // a signal's type is held in its output field.
    const auto* signal = dynamic_cast<const BASE_SIGNAL_RESOURCE*>(&resource);
    return signal ? signal->output : -1;
}
