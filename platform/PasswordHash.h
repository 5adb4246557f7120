#pragma once

#include <string>
#include <string_view>

// Passwords are kept as salted hashes (Argon2id through libsodium), never in the clear.
std::string HashPassword(std::string_view plain);
bool IsPasswordHash(std::string_view stored);
// A stored hash is verified; a plain value from an older file is still compared as it is.
bool VerifyPassword(std::string_view stored, std::string_view plain);
