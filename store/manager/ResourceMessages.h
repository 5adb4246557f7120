#pragma once

#include "core/messages/BroadcastMessage.h"
#include "core/messages/MessageCodes.h"
#include "model/records/ResourceRecords.h"

#include <string>
#include <utility>

// A resource added (0x10101) or modified (0x10102), broadcast by the resource manager.
struct MSG_RESOURCE : VMSG {
    MSG_RESOURCE(uint32_t messageCode, ZOLT_RESOURCE_PTR changed, std::string group, std::string byUser)
        : VMSG(messageCode), resource(std::move(changed)), groupid(std::move(group)), user(std::move(byUser))
    {
    }

    ZOLT_RESOURCE_PTR resource;
    // The target group of an addition; the group that the database reported for a modification or deletion.
    std::string groupid;
    // Who made the change; filled by additions only.
    std::string user;
};

// A resource deleted (0x10103).
struct MSG_RESOURCE_DELETE : MSG_RESOURCE {
    MSG_RESOURCE_DELETE(ZOLT_RESOURCE_PTR deleted, std::string group)
        : MSG_RESOURCE(MESSAGE_DELETE_RESOURCE, std::move(deleted), std::move(group), "")
    {
    }
};
