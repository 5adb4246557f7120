#pragma once

// Test processes hash new passwords at the cheapest Argon2id cost libsodium allows, so hashing costs the tests
// little time; hashes verify alike whatever their cost, and the program keeps its own.
void UseCheapestPasswordHashCost();
