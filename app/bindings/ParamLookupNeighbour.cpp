#include "app/bindings/ParamLookupNeighbour.h"

#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/ResDbStatus.h"

RESULT_STATUS CParamLookupNeighbour::LookupParamXml(const SPATH_ENDPOINT& owner, const PARAM_FILE_KEY& key,
                                                    const std::string& paramFile, PARAM_LIST& params)
{
    const std::shared_ptr<CResDB> provider = CZOLTResourceMgr::GetInstance().MainProvider();
    if (!provider || !provider->Functions().GetParamXml)
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    // The provider answers into a list of its own and names the file it used; the caller's list only grows.
    std::string fileName = paramFile;
    PARAM_LIST found;
    const RESULT_STATUS status = provider->Functions().GetParamXml(nullptr, owner.oid, key, fileName, found);
    params.insert(params.end(), found.begin(), found.end());
    return status;
}
