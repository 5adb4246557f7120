/*
 * Gives tests a QOV2 driver in which every builder, query builder, map runner and reply parser
 * listed here is a stub, so the base class's dispatch on an operation code can be checked without
 * building frames. Each stub writes a text naming itself into call, adding the argument that picks
 * between variants (allCubes, option, bank, code or index), and returns answer or statusAnswer. A
 * test sets those answers, makes one call through the base interface, then compares call. Because
 * call keeps only the latest stub, each dispatched call needs its own check.
 */
#pragma once

#include "cubedrv/drivers/ProjectorQOV2.h"

#include <string>

// A QOV2 driver whose dispatched operations only record their call and give a chosen answer, so the
// dispatch tables can be checked on their own.
class RecordingQOV2 final : public CProjectorQOV2 {
public:
    RecordingQOV2() : CProjectorQOV2("01-01", 0, 0, "QOV-T7", {}) {}

    // Returned by every stub that answers bool; set it to false to make all of them fail.
    bool answer = true;
    // Returned by the stubs that answer a status. It starts in module MODULE_CUBESDK with detail
    // 0.
    RESULT_STATUS statusAnswer{MODULE_CUBESDK, 0};
    // Name of the most recent stub, overwritten on each call. It stays empty until a stub runs, so
    // an empty value after a call means nothing was dispatched.
    std::string call;

    bool BuildPower(const CubeAddressList&, const std::string&, uint8_t allCubes, CubeBytes&) override
    {
        // allCubes is kept in the text so a test can tell a single-cube call from an all-cubes
        // one.
        return Record("BuildPower " + std::to_string(allCubes));
    }
    bool BuildInputSource(const CubeAddressList&, const std::string&, uint8_t option, CubeBytes&) override
    {
        return Record("BuildInputSource " + std::to_string(option));
    }
    bool BuildSet13(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) override
    {
        return Record("BuildSet13");
    }
    bool BuildSet14(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) override
    {
        return Record("BuildSet14");
    }
    bool BuildOsdKey(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) override
    {
        return Record("BuildOsdKey");
    }
    bool BuildSet18(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) override
    {
        return Record("BuildSet18");
    }
    bool BuildSet19(const CubeAddressList&, const std::string&, uint8_t, CubeBytes&) override
    {
        return Record("BuildSet19");
    }
    bool BuildSet30(const CubeAddressList&, const std::string&, uint8_t allCubes, CubeBytes&) override
    {
        return Record("BuildSet30 " + std::to_string(allCubes));
    }
    // Records which operation code reached this stub.
    RESULT_STATUS RunCodeOperation(uint32_t code, const CubeAddressList&, const std::string&, uint8_t,
        CubeBytes&) override
    {
        return RecordStatus("RunCodeOperation " + std::to_string(code));
    }

    bool BuildPowerQuery(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildPowerQuery"); }
    bool BuildInputSourceQuery(const CubeAddressList&, uint8_t, CubeBytes&) override
    {
        return Record("BuildInputSourceQuery");
    }
    bool BuildQuery13(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildQuery13"); }
    bool BuildQuery18(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildQuery18"); }
    bool BuildEngineQuery(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildEngineQuery"); }
    // The bank goes into the text so tests can see which bank a group code was sent to.
    bool BuildGroupQuery(const CubeAddressList&, uint8_t, uint8_t bank, CubeBytes&) override
    {
        return Record("BuildGroupQuery " + std::to_string(bank));
    }
    RESULT_STATUS BuildRangeQuery(uint32_t code, const CubeAddressList&, uint8_t, CubeBytes&) override
    {
        return RecordStatus("BuildRangeQuery " + std::to_string(code));
    }
    bool BuildItemQuery(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildItemQuery"); }
    bool BuildQuery405(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildQuery405"); }
    bool BuildQuery605(const CubeAddressList&, uint8_t, CubeBytes&) override { return Record("BuildQuery605"); }

    // The bank is recorded here too, so group maps for different banks stay distinguishable.
    bool RunGroupMap(const CubeOperationMap&, uint8_t, CubeBytes&, uint8_t bank) override
    {
        return Record("RunGroupMap " + std::to_string(bank));
    }
    bool RunMap31(const CubeOperationMap&, uint8_t, CubeBytes&) override { return Record("RunMap31"); }
    bool RunMap38(const CubeOperationMap&, uint8_t, CubeBytes&) override { return Record("RunMap38"); }
    bool RunMap41(const CubeOperationMap&, uint8_t, CubeBytes&) override { return Record("RunMap41"); }
    RESULT_STATUS RunRangeMap(uint32_t code, const CubeOperationMap&, uint8_t, CubeBytes&) override
    {
        return RecordStatus("RunRangeMap " + std::to_string(code));
    }

    bool ParsePowerReply(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParsePowerReply");
    }
    bool ParseReply13(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseReply13");
    }
    bool ParseReply18(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseReply18");
    }
    bool ParseEngineCode(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseEngineCode");
    }
    // Both the index and the bank are recorded, since together they tell one group reply from
    // another.
    bool ParseGroupReply(uint32_t index, uint8_t bank, const CubeBytes&, RESULT_STATUS&, std::string&,
        CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseGroupReply " + std::to_string(index) + " " + std::to_string(bank));
    }
    RESULT_STATUS ParseRangeReply(uint32_t code, const CubeBytes&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return RecordStatus("ParseRangeReply " + std::to_string(code));
    }
    bool ParseItemReply(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseItemReply");
    }
    bool ParseModelName(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseModelName");
    }
    bool ParseReply405(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseReply405");
    }
    bool ParseReply605(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseReply605");
    }
    bool ParseReply902(uint32_t, const CubeBytes&, RESULT_STATUS&, std::string&, CHANNEL_PARAM_LIST&) override
    {
        return Record("ParseReply902");
    }

private:
    // Takes the name by value, moves it into call, then gives the configured bool answer.
    bool Record(std::string name)
    {
        call = std::move(name);
        return answer;
    }
    // Works like Record but returns statusAnswer, for stubs that answer with a RESULT_STATUS.
    RESULT_STATUS RecordStatus(std::string name)
    {
        call = std::move(name);
        return statusAnswer;
    }
};
