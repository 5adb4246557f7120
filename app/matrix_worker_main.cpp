// The matrix-script worker: compiles and runs the matrix scripts of the program that started it, in a process of
// their own under their limits, so that no script can crash, stall or exhaust the program.
#include "devices/scripts/MatrixWorkerLoop.h"
#include "devices/scripts/MatrixWorkerMemory.h"
#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/ProcessChannel.h"

int main()
{
    // No script runs without the ceiling.
    if (!LimitWorkerMemory())
        return kWorkerExitUnready;
    CProcessChannel channel = CProcessChannel::OfParent();
    return ServeMatrixScripts(channel);
}
