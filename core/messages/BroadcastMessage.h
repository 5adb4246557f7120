#pragma once

#include <cstdint>
#include <list>
#include <memory>

// Base of every broadcast message. Its producer creates it, the broadcaster takes it over, and a window that
// accepts it becomes its owner.
struct VMSG {
    explicit VMSG(uint32_t messageCode) : code(messageCode) {}
    virtual ~VMSG() = default;
    VMSG(const VMSG&) = delete;
    VMSG& operator=(const VMSG&) = delete;

    uint32_t code;
};

using VMSG_PTR = std::unique_ptr<VMSG>;
// Every entry owns its message; an entry that handed its message on is empty. Clearing or destroying the list
// deletes every message still held.
using VMSG_LIST = std::list<VMSG_PTR>;
