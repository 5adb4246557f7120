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

std::unique_ptr<CZOLTResourceTable> CreateResourceTable(int type)
{
    switch (type) {
    case RT_GROUP:
        return std::make_unique<CGroupResourceTable>();
    case RT_CLIENT:
        return std::make_unique<CUserResourceTable>();
    case RT_SIGNAL:
        return std::make_unique<CSignalResourceTable>();
    case RT_SCENE:
        return std::make_unique<CModeResourceTable>();
    case RT_SCHEME:
        return std::make_unique<CPlanResourceTable>();
    case RT_SIGNALPOOL:
        return std::make_unique<CSignalPoolResourceTable>();
    case RT_VWALL:
        return std::make_unique<CWallResourceTable>();
    case RT_MATRIX:
        return std::make_unique<CMatrixResourceTable>();
    case RT_MDEVICE:
        return std::make_unique<CMDeviceResourceTable>();
    case RT_DVS:
        return std::make_unique<CDvsResourceTable>();
    case RT_NDECOLLATOR:
        return std::make_unique<CNDecollatorResourceTable>();
    case RT_DISTRIBUTOR:
        return std::make_unique<CDistributorResourceTable>();
    case RT_PROCESSOR:
        return std::make_unique<CProcessorResourceTable>();
    case RT_UNIT:
        return std::make_unique<CCubeResourceTable>();
    case RT_PREVIEW:
        return std::make_unique<CPreviewResourceTable>();
    case RT_DVR:
        return std::make_unique<CDVRResourceTable>();
    case RT_LABEL_BOX:
        return std::make_unique<CMarkBoxResourceTable>();
    case RT_MDEVICE_LAYOUT:
        return std::make_unique<CMDeviceLayoutResourceTable>();
    case RT_THIRDRESOURCESERVER:
        return std::make_unique<C3RdResourceServerTable>();
    default:
        return std::make_unique<CZOLTResourceTable>(type);
    }
}
