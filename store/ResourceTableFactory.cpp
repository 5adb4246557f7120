/*
 * Maps resource type codes to the table class built for each. A function-local static map from
 * type to a MakeTable factory is built on first use. CreateResourceTable calls the matching
 * factory, and HasResourceTableClass tells whether a type has an entry.
 */
#include "store/ResourceTableFactory.h"

#include "model/ResourceTypes.h"
#include "store/3RdResourceServerTable.h"
#include "store/CubeResourceTable.h"
#include "store/DVRResourceTable.h"
#include "store/DistributorResourceTable.h"
#include "store/DvsResourceTable.h"
#include "store/GroupResourceTable.h"
#include "store/MDeviceLayoutResourceTable.h"
#include "store/MDeviceResourceTable.h"
#include "store/MarkBoxResourceTable.h"
#include "store/MatrixResourceTable.h"
#include "store/ModeResourceTable.h"
#include "store/NDecollatorResourceTable.h"
#include "store/PlanResourceTable.h"
#include "store/PreviewResourceTable.h"
#include "store/ProcessorResourceTable.h"
#include "store/SignalPoolResourceTable.h"
#include "store/SignalResourceTable.h"
#include "store/UserResourceTable.h"
#include "store/WallResourceTable.h"

#include <map>

namespace {

using TABLE_MAKER = std::unique_ptr<CZOLTResourceTable> (*)();

// One instantiation per table class gives a plain function pointer, so the map holds no table
// objects until one is asked for.
template <class Table>
std::unique_ptr<CZOLTResourceTable> MakeTable()
{
    return std::make_unique<Table>();
}

const std::map<int, TABLE_MAKER>& TableMakers()
{
    // Initialized once, on the first call, by the language rule for function-local statics.
    static const std::map<int, TABLE_MAKER> makers{
        {RT_GROUP, &MakeTable<CGroupResourceTable>},
        {RT_CLIENT, &MakeTable<CUserResourceTable>},
        {RT_SIGNAL, &MakeTable<CSignalResourceTable>},
        {RT_SCENE, &MakeTable<CModeResourceTable>},
        {RT_SCHEME, &MakeTable<CPlanResourceTable>},
        {RT_SIGNALPOOL, &MakeTable<CSignalPoolResourceTable>},
        {RT_VWALL, &MakeTable<CWallResourceTable>},
        {RT_MATRIX, &MakeTable<CMatrixResourceTable>},
        {RT_MDEVICE, &MakeTable<CMDeviceResourceTable>},
        {RT_DVS, &MakeTable<CDvsResourceTable>},
        {RT_NDECOLLATOR, &MakeTable<CNDecollatorResourceTable>},
        {RT_DISTRIBUTOR, &MakeTable<CDistributorResourceTable>},
        {RT_PROCESSOR, &MakeTable<CProcessorResourceTable>},
        {RT_UNIT, &MakeTable<CCubeResourceTable>},
        {RT_PREVIEW, &MakeTable<CPreviewResourceTable>},
        {RT_DVR, &MakeTable<CDVRResourceTable>},
        {RT_LABEL_BOX, &MakeTable<CMarkBoxResourceTable>},
        {RT_MDEVICE_LAYOUT, &MakeTable<CMDeviceLayoutResourceTable>},
        {RT_THIRDRESOURCESERVER, &MakeTable<C3RdResourceServerTable>},
    };
    return makers;
}

} // namespace

std::unique_ptr<CZOLTResourceTable> CreateResourceTable(int type)
{
    const auto maker = TableMakers().find(type);
    if (maker != TableMakers().end())
        return maker->second();
    // An unlisted type still gets a table object: the base class, given the type, so this function
    // does not return null for any type.
    return std::make_unique<CZOLTResourceTable>(type);
}

bool HasResourceTableClass(int type)
{
    // Answers from the same map, so it is true exactly for the types that CreateResourceTable does
    // not serve with the base class.
    return TableMakers().contains(type);
}
