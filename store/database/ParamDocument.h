#pragma once

#include "model/archive/XmlArchive.h"
#include "store/rows/AuxiliaryData.h"

#include <string>
#include <string_view>

// The document of a parameter file: root "VResource" holding the parameters under "VData", one item each with
// the attributes "oid" and "value". Writing failures leave the text as it stood.
void BuildParamDocument(const PARAM_LIST& params, std::string& text);
// Reads the parameters of such a document; a broken text gives the parameters read before the break.
void ReadParamDocument(std::string_view text, PARAM_LIST& params);

// The key element of a change document: attributes "deviceid", "channel" (unsigned), "handle" and "model",
// children "type" and "output" carrying the resource and signal type names. The use-default flag stays out.
void SaveParamFileKey(CXmlArchive& key, const PARAM_FILE_KEY& value);
