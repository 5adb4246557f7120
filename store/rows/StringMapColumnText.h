#pragma once

#include <map>
#include <string>
#include <string_view>

// The text of a string-map column in the one shape that the archive writes for it,
//     <VResource version="1"><VData><item><first>K</first><second>V</second></item>...</VData></VResource>
// made and read without building a document. Only keys and values that read back as they were written take this
// form: no markup or entity characters, no control characters, not blank; everything else (and every other text)
// is left to the archive, which gives the same result for the texts these functions do take.

// The text of a map whose entries all have the plain form; false (and nothing written) otherwise or when empty.
bool WritePlainStringMapColumn(const std::map<std::string, std::string>& map, std::string& text);
// Inserts the entries of a text of exactly that shape, later keys replacing earlier ones; false (and the map
// untouched) for any other text.
bool ReadPlainStringMapColumn(std::string_view text, std::map<std::string, std::string>& map);
