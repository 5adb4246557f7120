#pragma once

#include <cstddef>

// Memory counted against a ceiling. What a thread allocates through AccountedAlloc while it holds an account's
// scope is counted on that account, and what it frees through AccountedFree meanwhile is taken off again; an
// allocation that would take the account past its ceiling is refused (null) and the account remembers it.
// Outside a scope the two functions are plain malloc and free, so blocks may pass between the two. An account
// belongs to one user at a time: scopes on it never overlap on two threads.
class CMemoryAccount {
public:
    explicit CMemoryAccount(size_t ceiling) : ceiling_(ceiling) {}
    CMemoryAccount(const CMemoryAccount&) = delete;
    CMemoryAccount& operator=(const CMemoryAccount&) = delete;

    // Counts the calling thread's allocations on the account while it lives.
    class CScope {
    public:
        explicit CScope(CMemoryAccount& account);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        CMemoryAccount* previous_;
    };

    size_t Ceiling() const { return ceiling_; }
    size_t Held() const { return held_; }
    // Whether an allocation was refused since the last ClearRefused.
    bool Refused() const { return refused_; }
    void ClearRefused() { refused_ = false; }

private:
    friend void* AccountedAlloc(size_t size);
    friend void AccountedFree(void* block);

    const size_t ceiling_;
    size_t held_ = 0;
    bool refused_ = false;
};

void* AccountedAlloc(size_t size);
void AccountedFree(void* block);
