/*
 * Reads the "processorConfig" text items of an XML file in order; a file that does not load gives
 * none.
 */
#include "devices/processors/ProcessorConfig.h"

#include "model/archive/XmlContainers.h"

std::vector<std::string> ReadProcessorConfig(const std::string& path)
{
    std::vector<std::string> files;
    CXmlArchive archive;
    if (LoadXmlArchiveFile(path, archive))
        archive.SerializeChildItemList(MakeXmlNvp("processorConfig", files), LoadXmlTextItem);
    return files;
}
