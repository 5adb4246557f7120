/*
 * Reaches the sibling platform through the bridge functions held by the CZOLTDB singleton.
 */
#include "store/database/ChangeDocument.h"

#include "store/database/ZOLTDB.h"

bool CanSendChangeDocuments()
{
    const RYX_BRIDGE_FUNCTIONS& bridge = CZOLTDB::GetInstance().Bridge();
    // isNormal is called only after both pointers are found non-null.
    return bridge.sendData && bridge.isNormal && bridge.isNormal();
}

void SendChangeDocumentText(const std::string& text)
{
    // Calls sendData unchecked, so callers check CanSendChangeDocuments first.
    CZOLTDB::GetInstance().Bridge().sendData("RES_DATA", text);
}
