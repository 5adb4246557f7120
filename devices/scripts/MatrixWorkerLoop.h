#pragma once

class CProcessChannel;

// The matrix-script worker's work: says it is ready, then answers each Compile and Run of the program on the
// channel until the program closes it. The worker's exit status: 0 once the program has gone. A script still
// running when the program goes ends the worker at once.
int ServeMatrixScripts(CProcessChannel& channel);
