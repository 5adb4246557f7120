#pragma once

#include "model/archive/XmlArchive.h"
#include "platform/ResultStatus.h"
#include "store/rows/ResDbStatus.h"

#include <string>

// True when the sibling platform's send and state functions were found at open and its link is normal now.
bool CanSendChangeDocuments();
// Hands the text to the sibling platform with the tag "RES_DATA"; its answer is not looked at.
void SendChangeDocumentText(const std::string& text);

// After a successful change, while the link is normal: a "request" document holding "command" with the word,
// then the data elements that writeData adds, handed to the sibling platform. Nothing is built otherwise.
template <class WriteData>
void SendChangeDocument(const RESULT_STATUS& status, const char* command, WriteData&& writeData)
{
    if (status != ResDbStatus(RESDB_OK) || !CanSendChangeDocuments())
        return;
    CXmlArchive document(XmlTag::Request);
    AppendXmlChildText(document, XmlTag::Command, command);
    writeData(document);
    SendChangeDocumentText(document.ToString());
}
