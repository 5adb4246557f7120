#include "ProcessOfItsOwn.h"

#include "core/host/BuiltinOperator.h"
#include "cubesdk/tables/CubeModelRegistry.h"
#include "gui/shell/seams/EngineWallOperations.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "model/vocabulary/WindowTypes.h"
#include "modules/ProcessorTestDriverHost.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/SourcePoint.h"

#include "support/PtySerialPeer.h"
#include "support/ResourceRecord.h"
#include "support/gui/ResourceDbFolder.h"
#include "support/gui/StartedServer.h"
#include "support/gui/ScopedWorkPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// A hall wall of one row: a QYR LCD panel on COM3 in the first cell, the area of a processor in the second. Two
// HDMI cameras: the first has a parameter file, the second none; both reach the processor on inputs of their own,
// the first also the panel's input 8.
const std::string kWall = "KOLM_VWALL.hall";
const std::string kPanel = "KOLM_UNIT.panel";
const std::string kPanelModel = "X55";
const std::string kProcessor = "KOLM_PROCESSOR.wesk";
const std::string kProcessorModel = "Velmora Wesk 3000";
const std::string kFiled = "KOLM_SIGNAL.filed";
const std::string kPlain = "KOLM_SIGNAL.plain";
const std::string kParamFile = "hall.par";
const int kHdmi = static_cast<int>(GetSignalTypeByName("HDMI"));
constexpr int kPanelInput = 8;
constexpr int kCellWidth = 1920;
constexpr int kCellHeight = 1080;

SPATH_INPUT_DYNAMIC FedInput(int number, const std::string& signal)
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = number;
    input.support = {kHdmi};
    input.headwater.push_back({signal, RT_SIGNAL, -1});
    return input;
}

SPATH_OUTPUT_STATIC Output(int number, std::set<int> inputs)
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = number;
    output.support = {kHdmi};
    output.availableinput = std::move(inputs);
    return output;
}

void Store(CZOLTResourceMgr& writer, const ZOLT_RESOURCE_PTR& resource)
{
    ASSERT_TRUE(StoreAsAdministrator(writer, resource).Succeeded()) << resource->oid;
}

// The installation, stored through the resource manager as the dialogs store it.
void StoreInstallation(CZOLTResourceMgr& writer)
{
    for (const std::string& oid : {kFiled, kPlain}) {
        auto signal = Record<SIGNAL_RESOURCE>(oid, RT_SIGNAL, oid);
        signal->output = kHdmi;
        Store(writer, signal);
    }
    // The panel's input 8 feeds its signal channel 0, which feeds its window channel 128.
    auto panel = Record<CUBE_RESOURCE>(kPanel, RT_UNIT, kPanel);
    panel->model = kPanelModel;
    panel->ctrlstring = "Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1";
    panel->row = 1;
    panel->column = 1;
    panel->unitwidth = kCellWidth;
    panel->unitheight = kCellHeight;
    panel->index = {0, 0};
    panel->inport = {FedInput(kPanelInput, kFiled)};
    panel->signalchannel = {Output(0, {kPanelInput})};
    panel->wndchannel = {Output(128, {0})};
    Store(writer, panel);

    auto processor = Record<PROCESSOR_RESOURCE>(kProcessor, RT_PROCESSOR, kProcessor);
    processor->model = kProcessorModel;
    processor->row = 1;
    processor->column = 1;
    processor->unitwidth = kCellWidth;
    processor->unitheight = kCellHeight;
    processor->beginindex = {0, 0};
    processor->endindex = {0, 0};
    processor->inport = {FedInput(1, kFiled), FedInput(2, kPlain)};
    Store(writer, processor);

    auto wall = Record<WALL_RESOURCE>(kWall, RT_VWALL, kWall);
    wall->row = 1;
    wall->column = 2;
    wall->unitwidth = kCellWidth;
    wall->unitheight = kCellHeight;
    wall->lsp = {{kPanel, {0, 0}}};
    wall->pro = {{kProcessor, {1, 0}, {1, 0}, {}}};
    Store(writer, wall);
}

PARAM_FILE_KEY ProcessorChannel(int input)
{
    return {kProcessor, RT_PROCESSOR, input, kHdmi, 1, true, kProcessorModel};
}

// A signal's parameters for the processor: the key that names the signal.
PARAM_FILE_KEY SignalOnProcessor(const std::string& signal)
{
    return {signal, RT_SIGNAL, -1, kHdmi, 1, true, kProcessorModel};
}

// The panel's interface, which is no resource of its own: its model reads empty.
PARAM_FILE_KEY PanelInput()
{
    return {"INTERFACE|" + kPanel, RT_UNITINTERFACE, kPanelInput, kHdmi, 0, false, ""};
}

void StoreParamFile(const RESDB_FUNCTIONS& provider, const std::string& file, const std::string& signal,
                    const PARAM_FILE_KEY& key, const PARAM_LIST& params)
{
    RESULT_STATUS status;
    provider.StoreParamFile(nullptr, file, signal, key, params, status);
    ASSERT_EQ(status.code, 0u) << file << " " << key.deviceid;
}

// The first camera's file holds a document for its processor input, one for the camera on the processor and one
// for the panel's input; the defaults hold the documents for the processor's inputs and for signals on it.
void StoreParameterFiles(CZOLTResourceMgr& writer)
{
    const std::shared_ptr<CResDB> provider = writer.MainProvider();
    ASSERT_TRUE(provider);
    const RESDB_FUNCTIONS& functions = provider->Functions();
    StoreParamFile(functions, kParamFile, kFiled, ProcessorChannel(1), {{"gamma", "2.2"}});
    StoreParamFile(functions, kParamFile, kFiled, SignalOnProcessor(kFiled), {{"Sharpness", "3"}});
    StoreParamFile(functions, kParamFile, kFiled, PanelInput(), {{"Luminance", "40"}, {"Contrast", "50"}});
    StoreParamFile(functions, "__default__", "", ProcessorChannel(2), {{"gamma", "1.8"}});
    StoreParamFile(functions, "__default__", "", SignalOnProcessor(kPlain), {{"Sharpness", "1"}});
}

INNER_CREATE_WND_PARAM Window(int type, const WND_RECT& rect, const std::string& signal)
{
    INNER_CREATE_WND_PARAM param;
    param.type = type;
    param.wndrect = rect;
    param.spathroad.push_back(SPATH_ROAD{MakeEndpoint(signal, RT_SIGNAL, -1), {}, {}});
    return param;
}

// The processor windows of the wall by their signal: the device handle and the parameter list of their
// processor part, built as the open builds it.
struct PROCESSOR_WINDOW {
    int handle = -1;
    PARAM_LIST processorParams;
};

std::map<std::string, PROCESSOR_WINDOW> ProcessorWindows(IWallOperations& walls)
{
    std::map<std::string, PROCESSOR_WINDOW> found;
    walls.LockWindows(kWall, [&](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows) {
            if (window->type == WT_LSP || window->spathroad.empty())
                continue;
            WND_PROCESSOR_PART_SET parts;
            BuildProcessorParts(CMultiWall::GetInstance(), nullptr, nullptr, window->spathroad, true, window->paramfile,
                                parts);
            PROCESSOR_WINDOW& entry = found[window->spathroad.front().src.oid];
            entry.handle = window->devhandle;
            if (parts.size() == 1)
                entry.processorParams = parts.begin()->second.paramList;
        }
    });
    return found;
}

// The item lists that the processor driver was handed with the window's style, for the window's handle.
std::vector<std::string> StyleItems(int handle)
{
    std::vector<std::string> items;
    for (const DRIVER_CALL& call : ProcessorTestDriverHost()->CallsOf(20)) {
        if (call.args.at(1) == std::to_string(handle))
            items.push_back(call.args.at(5));
    }
    return items;
}

// The lines of the cube communication log in the folder.
std::vector<std::string> CubeLogLines(const std::filesystem::path& folder)
{
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("cubecode", 0) != 0)
            continue;
        std::istringstream text(ReadFileBytes(entry.path().string()));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
    }
    return lines;
}

void ReadTheStoredParametersThroughTheStartedServer()
{
    CResourceDbFolder database;
    // The work path holds the processor driver with its processor.xml, and switches the cube log on.
    CScopedWorkPath work;
    std::filesystem::copy_file(PROCESSOR_TEST_DRIVER, work.File("test.so"));
    WriteFileBytes(work.File("processor.xml"),
                   "<processor version=\"3\"><processorConfig><item>test.so</item></processorConfig></processor>");
    ProcessorTestDriverHost()->Reset();
    ProcessorTestDriverHost()->answers.driverName = kProcessorModel;
    work.Set("cfg", "bRecord", "1");
    const CScopedCubeModels panels{{{kPanelModel, "LCD", "Tavik", "false", kCellWidth, kCellHeight, 0, 0, 0, ""}}};
    PtySerialPeer line(3);
    {
        CZOLTResourceMgr writer;
        writer.Start();
        StoreInstallation(writer);
        StoreParameterFiles(writer);
    }

    const StartedServer server;
    CEngineWallOperations walls;

    // A processor window per camera: the first camera's own file, the second's the default documents.
    const WND_RECT processorArea{kCellWidth, 0, kCellWidth, kCellHeight};
    std::list<INNER_CREATE_WND_PARAM> params{Window(WT_DSP, processorArea, kFiled),
                                             Window(WT_DSP, processorArea, kPlain)};
    WND_STATUSTREE_LIST results;
    EXPECT_EQ(walls.OpenWallWindows(kWall, GetBuiltinOperator(), params, results), RESULT_STATUS(MODULE_SERVER, 0));
    std::map<std::string, PROCESSOR_WINDOW> opened = ProcessorWindows(walls);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[kFiled].processorParams, (PARAM_LIST{{"gamma", "2.2"}}));
    EXPECT_EQ(opened[kPlain].processorParams, (PARAM_LIST{{"gamma", "1.8"}}));
    // The signal's parameters go to the processor with the window's style, ahead of the driver's own marker.
    EXPECT_EQ(StyleItems(opened[kFiled].handle).front(), "[(Sharpness,3),(SVR.NoUserDefinedMsg,)]");
    EXPECT_EQ(StyleItems(opened[kPlain].handle).front(), "[(Sharpness,1),(SVR.NoUserDefinedMsg,)]");

    // A window on the panel loads the panel input's document with it: one picture frame for the digital input 8
    // writes luminance 40 (0x28) and contrast 50 (0x32), recorded as the panel's request. The panels take no window
    // placement, so the window itself is closed again.
    std::list<INNER_CREATE_WND_PARAM> panelWindow{Window(WT_LSP, {0, 0, kCellWidth, kCellHeight}, kFiled)};
    WND_STATUSTREE_LIST panelResults;
    walls.OpenWallWindows(kWall, GetBuiltinOperator(), panelWindow, panelResults);
    ASSERT_EQ(panelResults.size(), 1u);
    std::map<std::string, RESULT_STATUS> steps;
    for (const STATUS_NODE& step : panelResults.front()->statustree)
        steps.emplace(step.action, step.status);
    EXPECT_EQ(steps["SetWndPosition"], RESULT_STATUS(MODULE_CUBESDK, 0x1036));
    EXPECT_TRUE(steps.contains("LoadChannelParam"));
    const std::vector<std::string> logged = CubeLogLines(work.folder.Path());
    const auto picture = std::find_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("datasize=16 data  aa,88,") != std::string::npos &&
               line.find(",1c,00,01,08,28,32,") != std::string::npos;
    });
    EXPECT_NE(picture, logged.end()) << ::testing::PrintToString(logged);
}

} // namespace

TEST(StoredParameterFiles, WindowsOpenedThroughTheProgramsWallsReadTheParameterFilesOfResourceDb)
{
    ExpectPassesInAProcessOfItsOwn(ReadTheStoredParametersThroughTheStartedServer);
}
