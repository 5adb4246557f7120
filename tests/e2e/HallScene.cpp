#include "HallScene.h"

#include "OperatorSteps.h"
#include "ProgramRun.h"
#include "WallSession.h"
#include "XServer.h"

#include <gtest/gtest.h>

void RunWithTheHallScene(const std::function<void(CMainFrame& frame, CProgramRun& program, CWallSession& session)>& steps)
{
    RunOnOwnXServer([&steps] {
        CProgramRun program({1});
        program.Run([&](CMainFrame& frame) {
            CWallSession session(frame, program);
            session.LogInAndAddSignals({});
            ConfigureWall(frame, session.Driver(), {"Hall", "QK7140", "2", "2", "COM1", ""});
            AddScene(frame, session.Driver(), "Hall", 1);
            session.ExpectNothingUnexpected();
            // Failures from any earlier step count here, so the steps never run on a half-built
            // wall.
            if (!testing::Test::HasFailure())
                steps(frame, program, session);
        });
    });
}
