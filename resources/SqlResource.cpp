/*
 * Copies the script bytes linked into the executable into a string, leaving the script text
 * exactly as built.
 */
#include "resources/SqlResource.h"

#include <cstddef>

// Generated from Resource.sql at build time.
extern const unsigned char kResourceSql[];
extern const std::size_t kResourceSql_size;

bool LoadSqlResource(std::string& script)
{
    script.assign(reinterpret_cast<const char*>(kResourceSql), kResourceSql_size);
    return !script.empty();
}
