#include "store/ResourceTableFactory.h"

#include "model/ResourceTypes.h"
#include "store/GroupResourceTable.h"
#include "store/ModeResourceTable.h"
#include "store/PlanResourceTable.h"
#include "store/SignalPoolResourceTable.h"
#include "store/SignalResourceTable.h"
#include "store/UserResourceTable.h"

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
    default:
        return std::make_unique<CZOLTResourceTable>(type);
    }
}
