/*
 * Builds the name tables of the resource model and answers lookups through them in both
 * directions: names to codes when reading, codes to names when writing. Each table is a
 * function-local static, so it is built on its first call, once even when threads race there, and
 * is returned by reference for the life of the process. The Get functions are thin wrappers over
 * the tables' GetName and GetValue, so the strings they return refer into those statics and stay
 * valid.
 */
#include "model/vocabulary/Vocabulary.h"

#include "model/vocabulary/ResourceTypes.h"

// Only RT_NOTSUPPORTED keeps its enum spelling; every other type is named with the KOLM_ prefix,
// and GetResourceTypeOfOid reads identifiers back through these names.
const CEnumNameMap& ResourceTypeTable()
{
    // The names are also the database table names and the prefixes of resource identifiers.
    static const CEnumNameMap table({
        {RT_NOTSUPPORTED, "RT_NOTSUPPORTED"},
        {RT_GROUP, "KOLM_GROUP"},
        {RT_CLIENT, "KOLM_CLIENT"},
        {RT_VWALL, "KOLM_VWALL"},
        {RT_SIGNAL, "KOLM_SIGNAL"},
        {RT_MATRIX, "KOLM_MATRIX"},
        {RT_SCENE, "KOLM_SCENE"},
        {RT_SCHEME, "KOLM_SCHEME"},
        {RT_MDEVICE, "KOLM_MDEVICE"},
        {RT_MDEVICE_LAYOUT, "KOLM_MDEVICE_LAYOUT"},
        {RT_DVS, "KOLM_DVS"},
        {RT_NDECOLLATOR, "KOLM_NDECOLLATOR"},
        {RT_DISTRIBUTOR, "KOLM_DISTRIBUTOR"},
        {RT_PROCESSOR, "KOLM_PROCESSOR"},
        {RT_UNIT, "KOLM_UNIT"},
        {RT_SIGNALPOOL, "KOLM_SIGNALPOOL"},
        {RT_UNITINTERFACE, "KOLM_UNITINTERFACE"},
        {RT_UNITLOOP, "KOLM_UNITLOOP"},
        {RT_UNITWND, "KOLM_UNITWND"},
        {RT_BHPROCDISTRIBUTOR, "KOLM_BHPROCDISTRIBUTOR"},
        {RT_BHPROCDISPLAY, "KOLM_BHPROCDISPLAY"},
        {RT_UNITNDECOLLATOR, "KOLM_UNITNDECOLLATOR"},
        {RT_PREVIEW, "KOLM_PREVIEW"},
        {RT_THIRDRESOURCESERVER, "KOLM_THIRDRESOURCESERVER"},
        {RT_LEDUNIT, "KOLM_LEDUNIT"},
        {RT_DVR, "KOLM_DVR"},
        {RT_BHPROCNDECOLLATOR, "KOLM_BHPROCNDECOLLATOR"},
        {RT_LABEL_BOX, "KOLM_LABEL_BOX"},
    });
    return table;
}

// Each root name is the type's table name with .ROOT.ID appended: RT_MATRIX gives
// KOLM_MATRIX.ROOT.ID. RT_NOTSUPPORTED follows the same pattern on its enum spelling.
const CEnumNameMap& ResourceRootIdTable()
{
    // DVR and the processor decollator have no root group; they answer the default name.
    static const CEnumNameMap table({
        {RT_GROUP, "KOLM_GROUP.ROOT.ID"},
        {RT_CLIENT, "KOLM_CLIENT.ROOT.ID"},
        {RT_VWALL, "KOLM_VWALL.ROOT.ID"},
        {RT_SIGNAL, "KOLM_SIGNAL.ROOT.ID"},
        {RT_SIGNALPOOL, "KOLM_SIGNALPOOL.ROOT.ID"},
        {RT_MATRIX, "KOLM_MATRIX.ROOT.ID"},
        {RT_SCENE, "KOLM_SCENE.ROOT.ID"},
        {RT_SCHEME, "KOLM_SCHEME.ROOT.ID"},
        {RT_MDEVICE, "KOLM_MDEVICE.ROOT.ID"},
        {RT_MDEVICE_LAYOUT, "KOLM_MDEVICE_LAYOUT.ROOT.ID"},
        {RT_DVS, "KOLM_DVS.ROOT.ID"},
        {RT_LABEL_BOX, "KOLM_LABEL_BOX.ROOT.ID"},
        {RT_NDECOLLATOR, "KOLM_NDECOLLATOR.ROOT.ID"},
        {RT_UNITNDECOLLATOR, "KOLM_UNITNDECOLLATOR.ROOT.ID"},
        {RT_DISTRIBUTOR, "KOLM_DISTRIBUTOR.ROOT.ID"},
        {RT_PROCESSOR, "KOLM_PROCESSOR.ROOT.ID"},
        {RT_BHPROCDISTRIBUTOR, "KOLM_BHPROCDISTRIBUTOR.ROOT.ID"},
        {RT_BHPROCDISPLAY, "KOLM_BHPROCDISPLAY.ROOT.ID"},
        {RT_UNIT, "KOLM_UNIT.ROOT.ID"},
        {RT_UNITINTERFACE, "KOLM_UNITINTERFACE.ROOT.ID"},
        {RT_UNITLOOP, "KOLM_UNITLOOP.ROOT.ID"},
        {RT_UNITWND, "KOLM_UNITWND.ROOT.ID"},
        {RT_PREVIEW, "KOLM_PREVIEW.ROOT.ID"},
        {RT_THIRDRESOURCESERVER, "KOLM_THIRDRESOURCESERVER.ROOT.ID"},
        {RT_LEDUNIT, "KOLM_LEDUNIT.ROOT.ID"},
        {RT_NOTSUPPORTED, "RT_NOTSUPPORTED.ROOT.ID"},
    });
    return table;
}

const CEnumNameMap& SignalTypeTable()
{
    // The codes are sparse: 10 to 15 and 23 to 127 have no entry, and 128 and 129 sit apart as the
    // 4K variants of HDMI and IPVIDEO. UNKNOWN is both the name of code 0 and the constructor's
    // second argument.
    static const CEnumNameMap table(
        {
            {255, "MIX"},
            {1, "VIDEO"},
            {2, "SVIDEO"},
            {3, "IPVIDEO"},
            {4, "YPbPr"},
            {5, "ARGB"},
            {6, "DRGB"},
            {7, "HDMI"},
            {8, "DP"},
            {9, "Dual-Link"},
            {16, "SDI"},
            {17, "VLINK"},
            {18, "APP"},
            {19, "AUDIO"},
            {20, "LOOP"},
            {21, "EP"},
            {22, "Quarter-Pic"},
            {0, "UNKNOWN"},
            {128, "HDMI-4K"},
            {129, "IPVIDEO-4K"},
        },
        "UNKNOWN");
    return table;
}

const CEnumNameMap& WindowTypeTable()
{
    // The codes repeat the WINDOW_TYPE values as plain numbers, so a new window type needs an
    // entry here as well as in the enum.
    static const CEnumNameMap table(
        {
            {0, "WT_NONE"},
            {1, "WT_LSP"},
            {2, "WT_DSP"},
            {3, "WT_DNP"},
            {4, "WT_DAP"},
            {5, "WT_MDEVICE"},
            {6, "WT_DVP"},
            {7, "WT_PREVIEW"},
        },
        "WT_NONE");
    return table;
}

const CEnumNameMap& PlanActionTable()
{
    static const CEnumNameMap table(
        {
            {0, "None"},
            {1, "PowerOn"},
            {2, "PowerOff"},
            {3, "Delay"},
            {4, "ApplyMode"},
        },
        "None");
    return table;
}

const CEnumNameMap& WeekdayTable()
{
    // Sunday is 0 and Monday 1, the numbering of struct tm's tm_wday.
    static const CEnumNameMap table(
        {
            {1, "Mon"},
            {2, "Tue"},
            {3, "Wed"},
            {4, "Thu"},
            {5, "Fri"},
            {6, "Sat"},
            {0, "Sun"},
        },
        "");
    return table;
}

const CEnumNameMap& BoolTable()
{
    static const CEnumNameMap table(
        {
            {1, "true"},
            {0, "false"},
        },
        "");
    return table;
}

uint32_t GetResourceTypeByName(std::string_view name)
{
    return ResourceTypeTable().GetValue(name);
}

uint32_t GetResourceTypeOfOid(std::string_view oid)
{
    // find returns npos when there is no dot, and substr then keeps the whole text, so
    // "KOLM_MATRIX.x" and "KOLM_MATRIX" both give RT_MATRIX. An empty identifier looks up an empty
    // name.
    return GetResourceTypeByName(oid.substr(0, oid.find('.')));
}

const std::string& GetResourceRootIdName(uint32_t resourceType)
{
    return ResourceRootIdTable().GetName(resourceType);
}

const std::string& GetSignalTypeName(uint32_t signalType)
{
    return SignalTypeTable().GetName(signalType);
}

uint32_t GetSignalTypeByName(std::string_view name)
{
    return SignalTypeTable().GetValue(name);
}

uint32_t GetWindowTypeByName(std::string_view name)
{
    return WindowTypeTable().GetValue(name);
}

const std::string& GetBoolName(bool value)
{
    // A bool goes through the table's codes 1 and 0, so true gives "true".
    return BoolTable().GetName(value ? 1 : 0);
}

bool GetBoolByName(std::string_view name)
{
    // True exactly when the table's value for the name is nonzero; which value a name outside the
    // table gets is left to GetValue.
    return BoolTable().GetValue(name) != 0;
}
