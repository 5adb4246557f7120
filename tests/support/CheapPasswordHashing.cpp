/*
 * Sets libsodium's minimum Argon2id cost for new password hashes.
 */
#include "support/CheapPasswordHashing.h"

#include "platform/PasswordHash.h"

#include <sodium.h>

void UseCheapestPasswordHashCost()
{
    SetPasswordHashCost({crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
}
