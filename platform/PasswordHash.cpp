/*
 * Hashes and verifies passwords in libsodium's Argon2 string format, at a cost held in two
 * process-wide atomics that SetPasswordHashCost replaces and HashPassword reads. libsodium is
 * initialised lazily, before the first hash or verify.
 */
#include "platform/PasswordHash.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<unsigned long long> hashOpsLimit{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> hashMemLimit{crypto_pwhash_MEMLIMIT_INTERACTIVE};

void EnsureSodium()
{
    // A function-local static runs sodium_init once, even across threads; a failed init throws on
    // this call and on every later one.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

void SetPasswordHashCost(const SPasswordHashCost& cost)
{
    hashOpsLimit = cost.opsLimit;
    hashMemLimit = cost.memLimit;
}

std::string HashPassword(std::string_view plain)
{
    EnsureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), hashOpsLimit, hashMemLimit) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool IsPasswordHash(std::string_view stored)
{
    return stored.rfind("$argon2", 0) == 0;
}

bool VerifyPassword(std::string_view stored, std::string_view plain)
{
    if (plain.empty())
        return false;
    // A stored value without the "$argon2" prefix is compared as plain text.
    if (!IsPasswordHash(stored))
        return stored == plain;
    EnsureSodium();
    // Copied so the verify call gets a null-terminated text.
    const std::string hash(stored);
    return crypto_pwhash_str_verify(hash.c_str(), plain.data(), plain.size()) == 0;
}

CStoredPassword CStoredPassword::FromStore(std::string text)
{
    return CStoredPassword(std::move(text));
}

CStoredPassword CStoredPassword::HashOf(const CPasswordText& password)
{
    return CStoredPassword(HashPassword(password.Plain()));
}
