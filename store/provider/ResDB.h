#pragma once

#include "store/provider/ResDbFunctions.h"

#include <memory>
#include <string>

// A provider: a small facade over a provider function table, always held by a shared pointer.
class CResDB : public std::enable_shared_from_this<CResDB> {
public:
    // Takes the table over; the name is what its entry 2 answers (empty without one).
    explicit CResDB(const RESDB_FUNCTIONS& functions);
    virtual ~CResDB() = default;
    CResDB(const CResDB&) = delete;
    CResDB& operator=(const CResDB&) = delete;

    // The provider over the resource database, opened; empty when the database does not open.
    static std::shared_ptr<CResDB> Create();

    const std::string& Name() const { return name_; }
    const RESDB_FUNCTIONS& Functions() const { return functions_; }

    // The first record that the look-up (entry 39, else entry 14) finds for the identifier; empty when none.
    ZOLT_RESOURCE_PTR GetResource(int type, bool detailed, bool flag1, bool flag2, const std::string& oid) const;
    // The first resource of the type whose extra values hold every text of the context (entry 15).
    ZOLT_RESOURCE_PTR FindFirst(int type, const RESDB_CONTEXT& context) const;

private:
    std::string name_;
    RESDB_FUNCTIONS functions_;
};

// The rule of FindFirst: every text of the context equals (exactly) one of the values of the candidate's
// extra map; only signals and DVS devices have such values. An empty context accepts any candidate.
bool HasAllExtraValues(const ZOLT_RESOURCE_PTR& candidate, const RESDB_CONTEXT& context);
