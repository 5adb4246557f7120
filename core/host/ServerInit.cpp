/*
 * Runs the init chain with a timer for each step and one for the whole chain. All the text is
 * collected in one stream, which is written to the debugger output and then handed to the debug
 * log.
 */
#include "core/host/ServerInit.h"

#include "core/diagnostics/DebugLog.h"
#include "core/diagnostics/ElapsedTimer.h"
#include "core/logs/LogStores.h"
#include "core/options/AppEnvironment.h"
#include "core/options/ServerOptions.h"
#include "platform/DebugOutput.h"

#include <memory>
#include <sstream>

std::string InitServer(const std::vector<SERVER_INIT_STEP>& steps)
{
    auto startupText = std::make_unique<std::ostringstream>();
    std::ostringstream totalText;
    // The total's line goes to its own stream, so it can be appended after all the step lines.
    CElapsedTimer total(totalText, "\nserver init");
    RegisterServerOptions();
    OpenLogStores(AppEnvironment().optionWorkPath);
    bool failed = false;
    for (const SERVER_INIT_STEP& step : steps) {
        *startupText << '\n' << std::flush;
        *startupText << step.name;
        CElapsedTimer timer(*startupText, " init");
        const RESULT_STATUS status = step.init();
        // On a failure both timers end here, so the total includes the failed step. The failed
        // flag keeps the total from ending a second time after the loop.
        if (status.Failed()) {
            *startupText << " failed(0x" << std::hex << status.Value() << std::dec << ").";
            timer.End();
            total.End();
            failed = true;
            break;
        }
        timer.End();
    }
    if (!failed)
        total.End();
    *startupText << totalText.str() << "\npress q or Q to exit...";
    const std::string text = startupText->str();
    OutputDebugString(text + "\n");
    if (const std::shared_ptr<CDebugLog> log = GetDebugLog())
        log->WriteStream(startupText);
    return text;
}

void ShutdownServer(const std::vector<std::function<void()>>& steps)
{
    for (const auto& step : steps)
        step();
}
