#pragma once

#include <string>

// What a matrix script in the form the script editor writes makes a matrix receive for one input switched to one
// output, read from the script's text (the script is not run): its one-to-one block built as statements
// `code += term + term ...;` whose terms are input, output (both written in decimal) and string literals, cut at
// the separator sp into commands, each sent once. A script that declares more than that reading knows (another
// statement, several sendings, several outputs per command) fails the test.
std::string SwitchBytesFromScript(const std::string& script, unsigned input, unsigned output);
