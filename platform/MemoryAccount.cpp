#include "platform/MemoryAccount.h"

#include <cstdlib>
#include <malloc.h>

namespace {

thread_local CMemoryAccount* openAccount = nullptr;

} // namespace

CMemoryAccount::CScope::CScope(CMemoryAccount& account) : previous_(openAccount)
{
    openAccount = &account;
}

CMemoryAccount::CScope::~CScope()
{
    openAccount = previous_;
}

void* AccountedAlloc(size_t size)
{
    CMemoryAccount* account = openAccount;
    // What the allocator adds to a block may already have taken the account to its ceiling.
    if (account && (account->held_ >= account->ceiling_ || size > account->ceiling_ - account->held_)) {
        account->refused_ = true;
        return nullptr;
    }
    void* block = std::malloc(size);
    // The size the allocator gives is the one a free takes off again.
    if (block && account)
        account->held_ += malloc_usable_size(block);
    return block;
}

void AccountedFree(void* block)
{
    // A block made before the scope was opened may go in it; the account never drops below nothing.
    if (block && openAccount) {
        const size_t size = malloc_usable_size(block);
        openAccount->held_ -= size < openAccount->held_ ? size : openAccount->held_;
    }
    std::free(block);
}
