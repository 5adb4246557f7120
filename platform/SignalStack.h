#pragma once

// A fatal-signal handler needs a stack of its own to run after a stack overflow. Each thread that the program
// starts calls this first: it gives the thread an alternate signal stack unless it has one already, and
// removes and frees that stack when the thread ends.
void EnsureThreadSignalStack();
