/*
 * Opens both log stores. The file names are appended to workPath directly, so workPath must end
 * with a separator.
 */
#include "core/logs/LogStores.h"

#include "core/logs/EventManager.h"
#include "core/logs/WarnManager.h"

void OpenLogStores(const std::string& workPath)
{
    CWarnManager::GetInstance().Open(workPath + "warn.sql");
    CEventManager::GetInstance().Open(workPath + "event.sql");
}
