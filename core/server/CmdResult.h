#pragma once

#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <optional>
#include <ostream>
#include <string>

class CXmlArchive;

// The reply to one request: root "response" (version 1) with "status" (unsigned 64-bit decimal), then "start"
// and "end" when set; the derived forms add a "record".
struct CMD_RESULT {
    RESULT_STATUS status;
    std::optional<std::string> start;
    std::optional<std::string> end;

    virtual ~CMD_RESULT() = default;
    // Appends the reply as raw XML without a declaration.
    virtual void Serialize(std::ostream& out) const;

protected:
    // The response document with its status and times, for the forms that add a record.
    void WriteHead(CXmlArchive& document) const;
};

// Written by hand; the record text, when not empty, goes into "record" as it is.
struct CMD_RESULT_NOT_SERIALIZE : CMD_RESULT {
    std::string record;

    void Serialize(std::ostream& out) const override;
};

struct ZOLT_INFO {
    std::string version;
};

// A reply whose "record" holds a detail: the version ("record"/"version"), or the per-wall results of a
// window operation (one "item" per wall in the wall-result form).
template <class DETAIL>
struct CMD_RESULT_DETAIL : CMD_RESULT {
    DETAIL detail{};

    void Serialize(std::ostream& out) const override;
};

using WALL_OPRESULT_LIST = std::list<WALL_WND_OPRESULT<WND_OPRESULT_INDEX>>;

template <>
void CMD_RESULT_DETAIL<ZOLT_INFO>::Serialize(std::ostream& out) const;
template <>
void CMD_RESULT_DETAIL<WALL_OPRESULT_LIST>::Serialize(std::ostream& out) const;
