#pragma once

#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// The record of one request for the user-operation log: its status and, in the templates below, its payload.
struct INNER_USERLOG {
    RESULT_STATUS status;

    virtual ~INNER_USERLOG() = default;

    // Replaces the file with the payload's text; writes nothing when there is none (as in this base).
    void WriteDetail(const std::string& path) const;
    // Appends the payload's text as an SQL text literal: quoted, each single quote doubled; '' for none.
    void QuotedDetail(std::ostream& sql) const;

protected:
    virtual std::string DetailText() const { return {}; }
};

template <class PAYLOAD>
struct TUSERLOG : INNER_USERLOG {
    PAYLOAD payload{};

protected:
    std::string DetailText() const override;
};

// Over the reply text of the request.
using USERLOG_REPLY = TUSERLOG<std::shared_ptr<std::ostringstream>>;
// Over the per-wall results of a window-open request: the detail is the "response" document with the record's
// status and one "record" item per wall.
using USERLOG_WALL_RESULTS = TUSERLOG<std::list<WALL_WND_STATUSTREE_RESULT>>;

template <>
std::string USERLOG_REPLY::DetailText() const;
template <>
std::string USERLOG_WALL_RESULTS::DetailText() const;
