/*
 * Ties a socket owner to its context, closes the handle on Close or on destruction, and reports
 * the close to OnClosed only once.
 */
#include "core/io/VSocketIO.h"

#include "core/io/IoService.h"

CVSocketIO::CVSocketIO() : context_(CRefPtr<CSocketContext>::Adopt(new CSocketContext(*this)))
{
    IoContext();
}

CVSocketIO::~CVSocketIO()
{
    context_->CloseHandle();
}

void CVSocketIO::Close()
{
    context_->CloseHandle();
    if (!closedReported_.exchange(true))
        OnClosed();
}
