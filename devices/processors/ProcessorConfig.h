#pragma once

#include <string>
#include <vector>

// The driver file names of processor.xml ("processorConfig" items under the root, read as every item list of
// the XML archive is read), in file order; none when the file cannot be read or parsed. The root's "version"
// is not looked at.
std::vector<std::string> ReadProcessorConfig(const std::string& path);
