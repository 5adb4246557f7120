/*
 * Hands out one process-wide host record, created on first call.
 */
#include "modules/ProcessorTestDriverHost.h"

extern "C" PROCESSOR_TEST_DRIVER_HOST* ProcessorTestDriverHost()
{
    static PROCESSOR_TEST_DRIVER_HOST host;
    return &host;
}
