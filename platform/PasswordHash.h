#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The Argon2id work of hashing a new password: the program hashes at libsodium's interactive cost. A hash keeps
// its cost in its text, so a hash of any cost verifies alike.
struct SPasswordHashCost {
    unsigned long long opsLimit = 0;
    std::size_t memLimit = 0;
};
void SetPasswordHashCost(const SPasswordHashCost& cost);

// Passwords are kept as salted hashes (Argon2id through libsodium), never in the clear.
std::string HashPassword(std::string_view plain);
bool IsPasswordHash(std::string_view stored);
// A stored hash is verified; a plain value from an older file is still compared as it is. An empty password
// never verifies.
bool VerifyPassword(std::string_view stored, std::string_view plain);

// A password as a caller sends it (a login, an account change): plain text whatever it looks like, so a text
// that resembles a hash is hashed like any other and no caller can put a hash of its choosing in place.
class CPasswordText {
public:
    CPasswordText() = default;
    explicit CPasswordText(std::string plain) : plain_(std::move(plain)) {}

    const std::string& Plain() const { return plain_; }
    // In an account update: keep the stored password.
    bool Empty() const { return plain_.empty(); }

private:
    std::string plain_;
};

// A password as Config.INI or Resource.db keeps it: a salted hash, or a plain value that an older version left.
class CStoredPassword {
public:
    CStoredPassword() = default;
    // The text as the file or column holds it.
    static CStoredPassword FromStore(std::string text);
    static CStoredPassword HashOf(const CPasswordText& password);

    const std::string& Text() const { return text_; }
    bool Verify(std::string_view plain) const { return VerifyPassword(text_, plain); }
    // A plain value of an older version: after a successful Verify it is replaced by its hash.
    bool NeedsRehash() const { return !IsPasswordHash(text_); }

private:
    explicit CStoredPassword(std::string text) : text_(std::move(text)) {}

    std::string text_;
};
