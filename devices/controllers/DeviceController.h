#pragma once

#include "devices/scripts/MatrixSwitchPlan.h"
#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>

// A device controller turns the switch and release requests of one device into device traffic. The slots in
// this order are what controller modules of other makers implement; nothing calls the reserved ones.
class CDeviceController {
public:
    virtual ~CDeviceController() = default;

    // The model whose script the controller runs.
    virtual std::string GetModel() = 0;
    virtual RESULT_STATUS Init(const ZOLT_RESOURCE_PTR& resource) = 0;
    virtual RESULT_STATUS SetScript(const std::string& script) = 0;
    virtual RESULT_STATUS Reserved3(intptr_t argument) = 0;
    // value is the caller's (the window's); a controller that knows its switch delay writes it to delay. A
    // controller whose device did not take all of the request writes why, in lines, to failure when it is given;
    // what it answers stays its own.
    virtual RESULT_STATUS Switch(const SWITCH_PLAN& plan, uint32_t value, int32_t* delay, std::string* failure) = 0;
    virtual RESULT_STATUS Release(const SWITCH_PLAN& plan, uint32_t value, std::string* failure) = 0;
    virtual RESULT_STATUS Reserved6(intptr_t argument) = 0;
    virtual RESULT_STATUS Reserved7(intptr_t argument) = 0;
    virtual RESULT_STATUS Reserved8(intptr_t first, intptr_t second, intptr_t third, intptr_t fourth) = 0;
    virtual RESULT_STATUS Reserved9(intptr_t first, intptr_t second, intptr_t third) = 0;
    virtual RESULT_STATUS Reserved10(intptr_t first, intptr_t second) = 0;

protected:
    CDeviceController() = default;
    CDeviceController(const CDeviceController&) = delete;
    CDeviceController& operator=(const CDeviceController&) = delete;
};
