#pragma once

#include "devices/controllers/DeviceController.h"

// The controller of a device that has none: every request answers 0x10001:0x3008 (not supported) and does
// nothing, so it writes no switch delay either; a switch or release says so in its failure.
class CErrorController : public CDeviceController {
public:
    static constexpr RESULT_STATUS kNotSupported{MODULE_SERVER, 0x3008};

    CErrorController() = default;

    std::string GetModel() override { return {}; }
    RESULT_STATUS Init(const ZOLT_RESOURCE_PTR&) override { return kNotSupported; }
    RESULT_STATUS SetScript(const std::string&) override { return kNotSupported; }
    RESULT_STATUS Reserved3(intptr_t) override { return kNotSupported; }
    RESULT_STATUS Switch(const SWITCH_PLAN&, uint32_t, int32_t*, std::string* failure) override
    {
        return NotSupported(failure);
    }
    RESULT_STATUS Release(const SWITCH_PLAN&, uint32_t, std::string* failure) override { return NotSupported(failure); }
    RESULT_STATUS Reserved6(intptr_t) override { return kNotSupported; }
    RESULT_STATUS Reserved7(intptr_t) override { return kNotSupported; }
    RESULT_STATUS Reserved8(intptr_t, intptr_t, intptr_t, intptr_t) override { return kNotSupported; }
    RESULT_STATUS Reserved9(intptr_t, intptr_t, intptr_t) override { return kNotSupported; }
    RESULT_STATUS Reserved10(intptr_t, intptr_t) override { return kNotSupported; }

private:
    static RESULT_STATUS NotSupported(std::string* failure)
    {
        if (failure)
            *failure = "The device has no controller.\n";
        return kNotSupported;
    }
};
