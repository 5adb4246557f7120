/*
 * Opens warn.sql and event.sql in the work path, which must end in '/'.
 */
#include "core/LogStores.h"

#include "core/EventManager.h"
#include "core/WarnManager.h"

void OpenLogStores(const std::string& workPath)
{
    CWarnManager::GetInstance().Open(workPath + "warn.sql");
    CEventManager::GetInstance().Open(workPath + "event.sql");
}
