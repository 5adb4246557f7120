/*
 * Loads the preview server module and starts streams through it. Loading resolves the entries by
 * name, then calls the init entry. Starting serialises the roads into an XML archive and passes it
 * to the start entry with a fixed buffer, from which the URL is taken.
 */
#include "wall/special/PreviewModule.h"

#include "model/archive/XmlArchive.h"
#include "model/forms/RoadXml.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t kUrlCapacity = 4096;

template <class Function>
Function* Resolve(const CLoadableModule& module, const char* name)
{
    // Find's untyped address is cast to the entry's function type.
    return reinterpret_cast<Function*>(module.Find(name));
}

} // namespace

std::unique_ptr<PREVIEW_MODULE> LoadPreviewModule(const std::string& path)
{
    auto loaded = std::make_unique<PREVIEW_MODULE>();
    std::string error;
    // The error text is not passed on; the caller sees only null.
    if (!loaded->module.Open(path, error))
        return nullptr;
    CLoadableModule& module = loaded->module;
    loaded->initHalvoran = Resolve<DllInitHalvoranFunc>(module, "DllInitHalvoran");
    loaded->unInitHalvoran = Resolve<DllUnInitHalvoranFunc>(module, "DllUnInitHalvoran");
    loaded->startPreview = Resolve<DllStartPreviewFunc>(module, "DllStartPreview");
    loaded->stopPreview = Resolve<DllStopPreviewFunc>(module, "DllStopPreview");
    loaded->startEcho = module.Find("DllStartEcho");
    // initHalvoran is called only once all four required entries resolved, since || stops at the
    // first missing one.
    if (!loaded->initHalvoran || !loaded->unInitHalvoran || !loaded->startPreview || !loaded->stopPreview ||
        loaded->initHalvoran(0) != 0)
        return nullptr;
    return loaded;
}

RESULT_STATUS StartPreview(PREVIEW_MODULE& module, const std::list<SPATH_ROAD>& roads, std::string& url)
{
    CXmlArchive document(XmlTag::SpathRoad);
    document.SaveItemList(roads, SaveRoad);
    // The buffer holds 4096 zero bytes, and its size goes to the start entry as the bound.
    std::vector<char> buffer(kUrlCapacity, '\0');
    const RESULT_STATUS status =
        RESULT_STATUS::FromValue(module.startPreview(document.ToString().c_str(), buffer.data(), buffer.size()));
    if (status.Failed())
        return status;
    // A buffer with no NUL anywhere holds an unterminated URL, so it is not read.
    if (std::memchr(buffer.data(), '\0', buffer.size()) == nullptr)
        return RESULT_STATUS(MODULE_SERVER, 0x3007);
    url = buffer.data();
    return status;
}
