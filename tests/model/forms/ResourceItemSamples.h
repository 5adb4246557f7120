/*
 * Builds one filled record for each resource kind so the form tests can compare written XML with
 * fixed text. Each Sample function starts from MakeSample, which sets the three base fields, then
 * fills the fields that kind's forms write. The values are picked so each conversion shows in the
 * output, such as -1 written unsigned or a code written as a name. SampleDevice shares one fill
 * across the device family and uses compile-time base checks to add port and decoder lists only
 * where the record type has them. TextBelowRoot strips the root element so expectations can be
 * written without it.
 */
#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/records/PlanRecords.h"
#include "model/records/ProcessorRecords.h"
#include "model/records/ResourceRecords.h"
#include "model/records/SceneRecords.h"
#include "model/records/UserRecords.h"
#include "model/records/WallRecords.h"
#include "model/vocabulary/ResourceTypes.h"

#include <memory>
#include <string>
#include <type_traits>

// One filled record per resource kind, with values that show every element of its item forms.

template <class Record>
std::shared_ptr<Record> MakeSample(int type, const std::string& oid, const std::string& name)
{
    // Only type, oid and name are set here, so Record must be default-constructible with those
    // three fields public; every other field keeps its default until the caller fills it.
    auto record = std::make_shared<Record>();
    record->type = type;
    record->oid = oid;
    record->name = name;
    return record;
}

inline std::shared_ptr<GROUP_RESOURCE> SampleGroup()
{
    // leaf holds a type code, and the forms write it as that type's name in a leaf element.
    auto group = MakeSample<GROUP_RESOURCE>(RT_GROUP, "KOLM_GROUP.G1", "Lobby");
    group->leaf = RT_SIGNAL;
    return group;
}

inline std::shared_ptr<USER_RESOURCE> SampleUser()
{
    auto user = MakeSample<USER_RESOURCE>(RT_CLIENT, "KOLM_CLIENT.U1", "ops");
    // The detailed form writes priority -1 as 4294967295 while mdeviceoption -1 below stays -1, so
    // the pair shows two different number conversions.
    user->priority = -1;
    user->allowrepeat = true;
    user->walloption = 0;
    user->signaloption = 1;
    user->modeoption = 0;
    user->planoption = 1;
    user->mdeviceoption = -1;
    // Given out of alphabetical order; the expected text lists ApplyMode before OpenWindow.
    user->permission = {"OpenWindow", "ApplyMode"};
    user->extra = {{"phone", "12"}};
    // Set to a non-empty value, yet the detailed form's expected text has an empty password
    // element.
    user->password = CPasswordText("secret-password");
    return user;
}

inline std::shared_ptr<SIGNAL_RESOURCE> SampleSignal()
{
    auto signal = MakeSample<SIGNAL_RESOURCE>(RT_SIGNAL, "KOLM_SIGNAL.S1", "Cam 1");
    signal->model = "DX-4";
    // Output code 7 is written as HDMI in every expectation that uses it.
    signal->output = 7;
    signal->attachaudio = true;
    signal->soundchannels = 2;
    // The ampersand in the value must come out escaped as &amp; in the detailed form.
    signal->extra = {{"url", "rtsp://h/1?a=1&b=2"}};
    return signal;
}

inline std::shared_ptr<SIGNALPOOL_RESOURCE> SampleSignalPool()
{
    auto pool = MakeSample<SIGNALPOOL_RESOURCE>(RT_SIGNALPOOL, "KOLM_SIGNALPOOL.Q1", "Pool");
    pool->milliseconds = 3000;
    pool->signal = {"KOLM_SIGNAL.S1", "KOLM_SIGNAL.S2"};
    return pool;
}

inline SPATH_ROAD SampleRoad()
{
    SPATH_ROAD road;
    // Endpoint fields run oid, type, channel, channeloutput, model; the source channel -1 is
    // written as 4294967295 and the empty model as model="".
    road.src = {"KOLM_SIGNAL.S1", RT_SIGNAL, -1, 7, ""};
    road.dest = {"KOLM_UNIT.C1", RT_UNIT, 2, 7, "LX"};
    // A hop lists oid, type, inport, inport signal type, outport, outport signal type and model.
    road.routing = {{"KOLM_MATRIX.X1", RT_MATRIX, 1, 7, 4, 7, "MX"}};
    return road;
}

inline std::shared_ptr<MODE_RESOURCE> SampleScene()
{
    // wallid, desktopmode and closeDesktopType appear in the brief form; the window, close,
    // clearing and extra lists only in the detailed one.
    auto scene = MakeSample<MODE_RESOURCE>(RT_SCENE, "KOLM_SCENE.M1", "Day-1");
    scene->wallid = "KOLM_VWALL.W1";
    scene->desktopmode = true;
    scene->closeDesktopType = 2;
    MODE_WINDOW window;
    window.type = 1;
    window.paramfile = "p.xml";
    window.wndrect = {0, 0, 1920, 1080};
    window.spathroad = {SampleRoad()};
    window.z_order = 1;
    window.cube = 2;
    scene->window = {window};
    // A window type code: 2 is written as WT_DSP, while window.type 1 above is written as WT_LSP.
    scene->closedwndtype = {2};
    // The negative left shows that clearing rectangles keep their sign.
    scene->cleararea = {{-10, 0, 100, 50}};
    scene->CubeDesktop = {{0, 1, 3}};
    scene->ModeMDeviceVideoClose = {5};
    scene->ModeMDeviceAudioClose = {6};
    scene->extra = {{"audio", {{"vol", "7"}}}};
    // Only wallid is set, so the slave item is written with empty window, close and clearing
    // lists.
    MODE_SUBWALL subwall;
    subwall.wallid = "KOLM_VWALL.W2";
    scene->slave_mode = {subwall};
    return scene;
}

inline std::shared_ptr<PLAN_RESOURCE> SampleScheme()
{
    auto scheme = MakeSample<PLAN_RESOURCE>(RT_SCHEME, "KOLM_SCHEME.P1", "Morning");
    scheme->manual = false;
    scheme->repeat = true;
    // Day codes 0 and 1 are written as Sun and Mon.
    scheme->week = {0, 1};
    scheme->schedule = "08:00-18:00";
    // Every step carries an id and a wait, so the form shows which of them each action writes.
    scheme->sequence = {
        {PLAN_ACTION_POWER_ON, 1, "KOLM_VWALL.W1"},
        {PLAN_ACTION_DELAY, 500, "unused"},
        {PLAN_ACTION_APPLY_MODE, 2, "KOLM_SCENE.M1"},
        {PLAN_ACTION_POWER_OFF, 3, "KOLM_VWALL.W1"},
        {PLAN_ACTION_NONE, 4, "unused"},
    };
    scheme->wallid = "KOLM_VWALL.W1";
    return scheme;
}

inline SIGNAL_BOARD SampleBoard()
{
    SIGNAL_BOARD board;
    board.ip = "10.0.0.5";
    // cube is an x, y pair written as the attributes x="1" y="0".
    board.cube = {1, 0};
    board.slot = 2;
    board.channel = 3;
    return board;
}

inline std::shared_ptr<WALL_RESOURCE> SampleWall()
{
    auto wall = MakeSample<WALL_RESOURCE>(RT_VWALL, "KOLM_VWALL.W1", "Main");
    wall->row = 2;
    wall->column = 3;
    wall->unitwidth = 1920;
    wall->unitheight = 1080;
    wall->wallwidth = 5760;
    wall->wallheight = 2160;
    wall->lsp = {{"KOLM_UNIT.C1", {0, 0}}};
    // A processor entry: oid, begin index, end index and the boards it displays.
    wall->pro = {{"KOLM_PROCESSOR.R1", {0, 0}, {2, 1}, {SampleBoard()}}};
    wall->syncStartIndex = {0, 0};
    return wall;
}

inline SPATH_INPUT_DYNAMIC SampleInput()
{
    SPATH_INPUT_DYNAMIC input;
    input.logicno = 1;
    // support holds output codes; 7 is written as HDMI.
    input.support = {7};
    input.desc = "In 1";
    // The headwater channel -1 is written as 4294967295.
    input.headwater = {{"KOLM_SIGNAL.S1", RT_SIGNAL, -1}};
    return input;
}

inline SPATH_OUTPUT_STATIC SampleOutput()
{
    SPATH_OUTPUT_STATIC output;
    output.logicno = 1;
    output.support = {7};
    output.availableinput = {1};
    return output;
}

template <class Device>
void FillDeviceBase(Device& device)
{
    // Sets the model and control string that every device form writes at its head; it works for
    // any record with these two fields.
    device.model = "MX-8";
    device.ctrlstring = "TCP://10.0.0.9:4001";
}

// A record of the matrix family with every field of the decoder filled; lesser classes take what they have.
template <class Device>
std::shared_ptr<Device> SampleDevice(int type, const std::string& table)
{
    // The oid is the table name plus ".D1", matching the attributes the tests build for devices.
    auto device = MakeSample<Device>(type, table + ".D1", "Dev");
    FillDeviceBase(*device);
    device->output = 7;
    device->inportcount = 1;
    device->outportcount = 1;
    device->extra = {{"baud", "9600"}};
    // if constexpr drops each assignment for types not derived from the named base, so one
    // template compiles for records that lack inport, outport or decollator.
    if constexpr (std::is_base_of_v<MDEVICE_RESOURCE, Device>)
        device->inport = {SampleInput()};
    if constexpr (std::is_base_of_v<MATRIX_RESOURCE, Device>)
        device->outport = {SampleOutput()};
    if constexpr (std::is_base_of_v<NDECOLLATOR_RESOURCE, Device>)
        device->decollator = {{2, 2, 1, {{1, {0, 0, 960, 540}}}}};
    return device;
}

inline std::shared_ptr<PROCESSOR_RESOURCE> SampleProcessor()
{
    auto processor = MakeSample<PROCESSOR_RESOURCE>(RT_PROCESSOR, "KOLM_PROCESSOR.R1", "Proc");
    FillDeviceBase(*processor);
    processor->row = 1;
    processor->column = 2;
    processor->beginindex = {0, 0};
    processor->endindex = {1, 0};
    processor->unitwidth = 1920;
    processor->unitheight = 1080;
    processor->softversion = "2.1";
    processor->commversion = "1.0";
    processor->display = {SampleBoard()};
    processor->collect = {"10.0.0.7"};
    processor->inport = {SampleInput()};
    processor->outport = {SampleOutput()};
    return processor;
}

inline std::shared_ptr<CUBE_RESOURCE> SampleCube()
{
    auto cube = MakeSample<CUBE_RESOURCE>(RT_UNIT, "KOLM_UNIT.C1", "Cube 1");
    FillDeviceBase(*cube);
    cube->row = 1;
    cube->column = 1;
    cube->unitwidth = 1920;
    cube->unitheight = 1080;
    // index is written first in the cube form, before the model and control string.
    cube->index = {0, 1};
    cube->engine = "E7";
    cube->mcu = "1.2";
    cube->fpga = "3.4";
    cube->flash = "5.6";
    cube->inport = {SampleInput()};
    cube->outport = {SampleOutput()};
    return cube;
}

inline std::shared_ptr<MDEVICE_LAYOUT_RESOURCE> SampleLayout()
{
    auto layout = MakeSample<MDEVICE_LAYOUT_RESOURCE>(RT_MDEVICE_LAYOUT, "KOLM_MDEVICE_LAYOUT.L1", "Rack");
    layout->row = 2;
    layout->column = 4;
    // A device placement: oid, begin index and end index.
    layout->device = {{"KOLM_MATRIX.X1", {0, 0}, {1, 1}}};
    return layout;
}

inline std::shared_ptr<V3RD_RESOURCE_SERVER> SampleResourceServer()
{
    auto server = MakeSample<V3RD_RESOURCE_SERVER>(RT_THIRDRESOURCESERVER, "KOLM_THIRDRESOURCESERVER.T1", "VMS");
    server->model = "Xv";
    server->extra = {{"port", "554"}};
    return server;
}

// What a writer archive holds below its root element "VResource".
inline std::string TextBelowRoot(const CXmlArchive& archive)
{
    // Must match the root the archive writes, version attribute included; any other head yields
    // the error text instead of a fragment.
    const std::string head = "<VResource version=\"1\">";
    const std::string tail = "</VResource>";
    const std::string text = archive.ToString();
    // The size check keeps the substr length from going negative, and the message carries the
    // whole document so a failing comparison shows it; the tail is not compared, only its length
    // is removed.
    if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0)
        return "unexpected document: " + text;
    // For <VResource version="1"><list/></VResource> this returns <list/>.
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}
