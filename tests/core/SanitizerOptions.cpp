// AddressSanitizer gives every thread an alternate signal stack of its own, which would hide a thread that
// the program starts without one: the crash tests must see the program's own stacks.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options()
{
    return "use_sigaltstack=0";
}
