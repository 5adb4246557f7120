/*
 * Runs RunApp in process with stubbed server chains and checks what happens around its message
 * loop. The init steps run before the main frame's loop, and a failing step stops the steps after
 * it but not the window. An IO layer that fails to start ends the run with 0 and no window, and
 * closing the frame runs each shutdown step once before RunApp answers 1. FrameCloser queues a
 * zero-delay timer that fires once the loop runs; it records the frame's title and maximised
 * state, then closes the frame, which ends most runs. The init stubs read process-wide state
 * (debug log, options, built-in operator, path finder) to show it is ready before them.
 */
#include "app/bindings/SPathCubeSdkAdapter.h"
#include "app/composition/ServerComponents.h"
#include "core/diagnostics/DebugLog.h"
#include "core/host/BuiltinOperator.h"
#include "core/host/HostExports.h"
#include "core/options/ServerOptions.h"
#include "core/options/SysOptMgr.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/frame/RunApp.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/SignalPairTable.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SPathManagerStore.h"
#include "spath/graph/SPathVistor.h"

#include "support/CapturedDebugOutput.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Closes the main frame as soon as the message loop runs, recording what was on screen.
struct FrameCloser {
    // Empty until the timer finds a frame, so an empty title afterwards means no main frame came
    // up.
    QString title;
    bool maximised = false;

    // The timer lambda captures this, so the closer must live until RunApp's loop has run; each
    // test keeps it as a local across the call.
    void Arm()
    {
        QTimer::singleShot(0, [this] {
            // Every top-level widget is checked; only those that are a CMainFrame are recorded and
            // closed.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* frame = qobject_cast<CMainFrame*>(widget)) {
                    title = frame->windowTitle();
                    // Either test counts as maximised.
                    maximised = frame->isMaximized() || frame->windowState().testFlag(Qt::WindowMaximized);
                    frame->close();
                }
            }
        });
    }
};

} // namespace

TEST(RunApp, WindowShowsKorvanelAndClosingRunsShutdownThenEndsWithCodeOne)
{
    TempDir dir;
    std::vector<std::string> order;
    SERVER_CHAIN chain;
    // The step answers status 0 of MODULE_SERVER, and the expected order shows the chain going on
    // to the shutdown after it.
    chain.initSteps = {{"CDeviceControllerMgr", [&] {
                           order.push_back("init");
                           return RESULT_STATUS(MODULE_SERVER, 0);
                       }}};
    // The shutdown steps are expected to run in the order listed, after init.
    chain.shutdownSteps = {[&] { order.push_back("shutdown 1"); }, [&] { order.push_back("shutdown 2"); }};
    FrameCloser closer;
    closer.Arm();

    const int code = RunApp(dir.File("korvanel"), chain);

    // 1 is RunApp's answer after the window closes normally.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(closer.title, "Korvanel");
    EXPECT_TRUE(closer.maximised);
    EXPECT_EQ(order, (std::vector<std::string>{"init", "shutdown 1", "shutdown 2"}));
}

TEST(RunApp, ExitAndAFurtherCloseRunTheShutdownOnceAndEndWithCodeOne)
{
    TempDir dir;
    int shutdowns = 0;
    SERVER_CHAIN chain;
    chain.shutdownSteps = {[&] { ++shutdowns; }};
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CMainFrame*>(widget)) {
                // Triggers the frame's command 57665, then queues a close after it; the test
                // expects both together to run the shutdown only once.
                frame->Command(57665)->trigger();
                QTimer::singleShot(0, frame, &QWidget::close);
            }
        }
    });

    EXPECT_EQ(RunApp(dir.File("korvanel"), chain), 1);
    // Drains events still queued after RunApp returns, so a shutdown they caused would still be
    // counted before the check.
    QApplication::processEvents();
    EXPECT_EQ(shutdowns, 1);
}

TEST(RunApp, WindowStillOpensWhenAStepFails)
{
    TempDir dir;
    bool laterStepRan = false;
    SERVER_CHAIN chain;
    // The first step answers a non-zero status, and the second must then not run.
    chain.initSteps = {{"CSPathFinder", [] { return RESULT_STATUS(MODULE_SERVER, 0x1003); }},
        {"CMDeviceWall", [&] {
             laterStepRan = true;
             return RESULT_STATUS(MODULE_SERVER, 0);
         }}};
    FrameCloser closer;
    closer.Arm();
    CapturedDebugOutput debug;

    EXPECT_EQ(RunApp(dir.File("korvanel"), chain), 1);
    EXPECT_EQ(closer.title, "Korvanel");
    EXPECT_FALSE(laterStepRan);
    // The debug text names the failing step, with its status in brackets.
    EXPECT_NE(debug.Text().find("\nCSPathFinder init failed(0x1000100001003)."), std::string::npos);
}

TEST(RunApp, AnIoLayerThatCannotStartEndsTheRunWithZeroBeforeTheServerInitAndTheWindow)
{
    TempDir dir;
    bool initRan = false;
    SERVER_CHAIN chain;
    chain.ioLayerInit = [] { return RESULT_STATUS(MODULE_IO_SYSTEM, 11); };
    chain.initSteps = {{"CDeviceControllerMgr", [&] {
                           initRan = true;
                           return RESULT_STATUS(MODULE_SERVER, 0);
                       }}};
    // Closes a window that should not have come up, so a failure cannot hang the test.
    FrameCloser closer;
    closer.Arm();

    // 0 here, unlike the 1 of a run whose window opened and closed.
    EXPECT_EQ(RunApp(dir.File("korvanel"), chain), 0);
    EXPECT_FALSE(initRan);
    // Lets the closer's timer fire now; its empty title then shows that no frame existed.
    QApplication::processEvents();
    EXPECT_TRUE(closer.title.isEmpty());
}

TEST(RunApp, ApSignalOutputMapIsFilledBeforeTheServerInit)
{
    TempDir dir;
    // Starts at 5, so reading 2 afterwards proves ConvertAPSignalOut already had its map during
    // init.
    uint32_t argbDuringInit = 5;
    SERVER_CHAIN chain;
    chain.initSteps = {{"CDeviceControllerMgr", [&] {
                           ConvertAPSignalOut(argbDuringInit);
                           return RESULT_STATUS(MODULE_SERVER, 0);
                       }}};
    FrameCloser closer;
    closer.Arm();

    RunApp(dir.File("korvanel"), chain);
    EXPECT_EQ(argbDuringInit, 2u);
}

TEST(RunApp, BuiltInOperatorIsFilledBeforeTheServerInit)
{
    TempDir dir;
    std::string seenOid;
    int seenPriority = 0;
    SERVER_CHAIN chain;
    chain.initSteps = {{"CDeviceControllerMgr", [&] {
                           // Read inside the init step, so the values show the operator was filled
                           // before that step.
                           seenOid = GetBuiltinOperator().oid;
                           seenPriority = GetBuiltinOperator().priority;
                           return RESULT_STATUS(MODULE_SERVER, 0);
                       }}};
    FrameCloser closer;
    closer.Arm();

    RunApp(dir.File("korvanel"), chain);

    EXPECT_EQ(seenOid, "KOLM_CLIENT.admin");
    EXPECT_EQ(seenPriority, -1);
}

TEST(RunApp, ServerChainHasTheEightStepsInOrder)
{
    // No RunApp here: BuildServerChain alone gives the step list, in the same order
    // ProgramStartupTest expects in the program's output.
    const SERVER_CHAIN chain = BuildServerChain();
    std::vector<std::string> names;
    for (const SERVER_INIT_STEP& step : chain.initSteps)
        names.push_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{"CDeviceControllerMgr", "CSPathFinder", "CMDeviceWall", "CPreviewWall",
                         "CMultiWall", "CBexDRW7100Mgr", "CZOLTResourceMgr", "CZOLTReqDispatcher"}));
}

TEST(RunApp, RegistersSdkPathAndDebugBeforeTheServerInitAndEmptiesTheDebugLogAtTheEnd)
{
    TempDir dir;
    bool debugLogDuringInit = false;
    // The sentinels prove that GetValue wrote both options; the empty SDK path and DEBUG_NONE are
    // the values RunApp registered.
    std::string sdkPath = "unset";
    std::string debug = "unset";
    SERVER_CHAIN chain;
    chain.initSteps = {{"CDeviceControllerMgr", [&] {
                           debugLogDuringInit = GetDebugLog() != nullptr;
                           CSysOptMgr::GetInstance().GetValue("3RD_SDK_PATH", sdkPath);
                           CSysOptMgr::GetInstance().GetValue("DEBUG", debug);
                           return RESULT_STATUS(MODULE_SERVER, 0);
                       }}};
    FrameCloser closer;
    closer.Arm();

    RunApp(dir.File("korvanel"), chain);
    EXPECT_TRUE(debugLogDuringInit);
    EXPECT_EQ(sdkPath, "");
    EXPECT_EQ(debug, "DEBUG_NONE");
    // After RunApp returns, the debug log is gone again.
    EXPECT_FALSE(GetDebugLog());
    // The stub chain has no shutdown steps, so the options RunApp registered are still there and
    // are removed here.
    UnregisterServerOptions();
}

TEST(RunApp, TheLastShutdownStepUnregistersTheServerOptions)
{
    RegisterServerOptions();
    ASSERT_TRUE(TavikOption());
    // Only the last shutdown step of the real chain is run, without RunApp.
    BuildServerChain().shutdownSteps.back()();
    EXPECT_FALSE(TavikOption());
    // The option group goes together with the option.
    EXPECT_FALSE(CSysOptMgr::GetInstance().FindGroup("@Develop-Debug"));
}

TEST(RunApp, TheWarningAndEventLogsAreInTheWorkPathWithTheirColumns)
{
    TempDir dir;
    FrameCloser closer;
    closer.Arm();
    // With an empty chain, RunApp alone creates the logs in the folder of the program file it is
    // given; its options stay registered until the end of the test.
    RunApp(dir.File("korvanel"), SERVER_CHAIN{});

    auto columns = [](const std::string& file, const std::string& table) {
        std::vector<std::string> namesAndTypes;
        for (const auto& row : RawQuery(file, "PRAGMA table_info(" + table + ");"))
            namesAndTypes.push_back(row.at(1) + " " + row.at(2));
        return namesAndTypes;
    };
    EXPECT_EQ(columns(dir.File("warn.sql"), "warnTable"),
        (std::vector<std::string>{"MsgTime varchar", "DeviceName varchar", "DeviceType unsigned char",
            "Slot unsigned int", "MsgId unsigned int", "MsgCode unsigned int", "MsgDescb varchar",
            "ExtContent varchar", "MsgLevel unsigned int", "MsgType unsigned int", "MsgStatus unsigned int",
            "UserType unsigned int", "RecIndex INTEGER"}));
    // The two tables list MsgId and MsgCode in opposite order.
    EXPECT_EQ(columns(dir.File("event.sql"), "eventTable"),
        (std::vector<std::string>{"MsgTime varchar", "DeviceName varchar", "DeviceType unsigned char",
            "Slot unsigned int", "MsgCode unsigned int", "MsgId unsigned int", "ExptType unsigned int",
            "MsgDescb varchar", "ExtContent varchar", "RecIndex INTEGER"}));
    UnregisterServerOptions();
}

TEST(RunApp, TheFinderStartsInTheChainAndTheShutdownEmptiesItsGraphButKeepsItsRules)
{
    TempDir dir;
    // The configuration file is in the work folder before RunApp starts, and the CamRgb rule it
    // names is expected among the visitor's device rules afterwards.
    WriteFileBytes(dir.File("SERVERCONFIG.xml"), R"(<serverconfig><config>
        <item oid="IPVIDEO_BOX" value="2"><device><item model="CamRgb" rule="rgb"/></device></item>
        </config></serverconfig>)");
    // A matrix whose inputs take IP video gets an input rule when it is built.
    auto matrix = std::make_shared<MATRIX_RESOURCE>();
    matrix->oid = "MTX.ip";
    matrix->type = RT_MATRIX;
    matrix->model = "GenMatrix (IPVIDEO-in)";
    matrix->inport.resize(1);
    matrix->inport[0].logicno = 1;
    CSPathFinder& finder = CSPathFinder::GetInstance();
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    bool builtWhileRunning = false;
    SERVER_CHAIN chain = BuildServerChain();
    // Announced right after the finder's step, as the resource manager announces the stored devices.
    chain.initSteps.insert(chain.initSteps.begin() + 2, {"announce", [&] {
        finder.OnResourcesAdded({matrix});
        // Checked inside the run, because the shutdown empties the visitor's devices.
        builtWhileRunning = visitor.FindDevice("MTX.ip") != nullptr;
        return RESULT_STATUS(MODULE_SERVER, 0);
    }});
    CapturedDebugOutput debug;
    FrameCloser closer;
    closer.Arm();

    RunApp(dir.File("korvanel"), chain);

    // The finder's step ran and logged its time rather than a failure.
    EXPECT_NE(debug.Text().find("\nCSPathFinder init elapsed"), std::string::npos) << debug.Text();
    EXPECT_TRUE(dynamic_cast<CSPathCubeSdkAdapter*>(&SPathCubeSdk()));
    // The finder hears of the resource manager's changes and finds resources through the program's own exports.
    EXPECT_TRUE(dynamic_cast<CSPathManagerStore*>(&SPathResourceStore()));
    EXPECT_EQ(SPathHostFunctions().GetZOLTResouceEx, &GetZOLTResouceEx);
    EXPECT_EQ(SPathHostFunctions().CreateDebugLog, &CreateDebugLog);
    EXPECT_TRUE(builtWhileRunning);
    // The shutdown emptied the device graph, while the rule registry and device rules checked
    // below survive it.
    EXPECT_TRUE(visitor.devices.empty());
    EXPECT_TRUE(finder.initialised);
    EXPECT_TRUE(finder.ruleRegistry.count("MTX.ip"));
    EXPECT_EQ(visitor.deviceRules.count("CamRgb"), 1u);
    UnregisterServerOptions();
}
