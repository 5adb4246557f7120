/*
 * Maps a resource type code to the table class that handles it. The map from type to maker
 * function is built once, on first use. CreateResourceTable returns a new instance of the mapped
 * class for a known type, and a plain CZOLTResourceTable built with that type for any other.
 * HasResourceTableClass reports whether a type has its own class.
 */
#include "store/tables/ResourceTableFactory.h"

#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/3RdResourceServerTable.h"
#include "store/tables/CubeResourceTable.h"
#include "store/tables/DVRResourceTable.h"
#include "store/tables/DistributorResourceTable.h"
#include "store/tables/DvsResourceTable.h"
#include "store/tables/GroupResourceTable.h"
#include "store/tables/MDeviceLayoutResourceTable.h"
#include "store/tables/MDeviceResourceTable.h"
#include "store/tables/MarkBoxResourceTable.h"
#include "store/tables/MatrixResourceTable.h"
#include "store/tables/ModeResourceTable.h"
#include "store/tables/NDecollatorResourceTable.h"
#include "store/tables/PlanResourceTable.h"
#include "store/tables/PreviewResourceTable.h"
#include "store/tables/ProcessorResourceTable.h"
#include "store/tables/SignalPoolResourceTable.h"
#include "store/tables/SignalResourceTable.h"
#include "store/tables/UserResourceTable.h"
#include "store/tables/WallResourceTable.h"

#include <map>

namespace {

using TABLE_MAKER = std::unique_ptr<CZOLTResourceTable> (*)();

// Each instantiation is a plain function, so the map stores function pointers and every call
// creates a fresh table.
template <class Table>
std::unique_ptr<CZOLTResourceTable> MakeTable()
{
    return std::make_unique<Table>();
}

const std::map<int, TABLE_MAKER>& TableMakers()
{
    // A function-local static, initialised once on first call; since C++11 that initialisation is
    // safe even when several threads call at once.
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
    // Both calls return the same static map, so comparing the iterator with its end() is valid.
    if (maker != TableMakers().end())
        return maker->second();
    // An unlisted type still gets a working table: the base class, constructed with that type.
    return std::make_unique<CZOLTResourceTable>(type);
}

bool HasResourceTableClass(int type)
{
    // std::map::contains requires C++20.
    return TableMakers().contains(type);
}
