#pragma once

class CppSQLite3DB;

// One resource's change inside the caller's transaction: its main row and its side rows are kept
// together or undone together. Nests: a group deletion holds one while its members hold their own.
class CResourceSavepoint {
public:
    // Raises the wrapper's error when the savepoint cannot be set.
    explicit CResourceSavepoint(CppSQLite3DB& db);
    // Undoes every change since the savepoint unless Release ran.
    ~CResourceSavepoint();
    CResourceSavepoint(const CResourceSavepoint&) = delete;
    CResourceSavepoint& operator=(const CResourceSavepoint&) = delete;

    // Keeps the changes; the caller's transaction decides about them.
    void Release();

private:
    CppSQLite3DB& db_;
    bool open_ = true;
};
