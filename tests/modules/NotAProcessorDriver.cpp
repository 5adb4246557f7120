// A module that loads but is no processor driver: it lacks the entry point.

extern "C" int NotAProcessorDriver()
{
    return 0;
}
