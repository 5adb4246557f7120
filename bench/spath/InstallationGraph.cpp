/*
 * Builds a control-room installation as a list of resource records, serves them by type and oid as
 * the route search's resource store, and imports its devices into the process-wide route graph on
 * demand. The constructor's order matters. Signals come first because AddMatrices scans records_
 * for them and hands them out to matrix inputs in order. Walls come last because each cube takes
 * the next output of the big matrix. A file-level pointer lets the host look-up function reach the
 * installation: the constructor sets it and registers the store, and the destructor clears both
 * and empties the graph.
 */
#include "bench/spath/InstallationGraph.h"

#include "core/options/BoolOption.h"
#include "core/options/ServerOptions.h"
#include "model/records/CubeRecords.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "spath/builders/NodeBuilders.h"
#include "spath/graph/SPathBuilderTable.h"
#include "spath/graph/SPathHostFunctions.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"

namespace {

// The signal type of every signal output and of every non-IP port.
constexpr int kHdmi = 7;
// Each decoder has four input and four output streams, so the big matrix reserves decoders × 4
// inputs for them.
constexpr int kDecoderStreams = 4;
// 32 cubes in rows of 8 columns, so each wall has 4 rows.
constexpr int kCubesPerWall = 32;
constexpr int kWallColumns = 8;

CInstallation* hostInstallation = nullptr;

// Ignores its third argument. Returns code 0 with the record when it is found, and 0x2006 with a
// null record when it is not found or no installation is set.
RESULT_STATUS LookUp(int type, const std::string& oid, int, ZOLT_RESOURCE_PTR& record)
{
    record = hostInstallation ? hostInstallation->GetResource(type, oid) : nullptr;
    return RESULT_STATUS(MODULE_SERVER, record ? 0 : 0x2006);
}

// A percentage of a count, rounded down and never below 1. 180 at 50 gives 90; 4 at 10 gives 0,
// which becomes 1.
int Scaled(int count, int percent)
{
    return std::max(1, count * percent / 100);
}

template <class Channel>
Channel MakeChannel(int channel, int signalType)
{
    Channel made;
    made.logicno = channel;
    made.support = {signalType};
    return made;
}

// An input whose headwater list names its sources; an empty list names none.
SPATH_INPUT_DYNAMIC In(int channel, int signalType, std::list<SPATH_HEADWATER> sources = {})
{
    auto input = MakeChannel<SPATH_INPUT_DYNAMIC>(channel, signalType);
    input.headwater = std::move(sources);
    return input;
}

// An output and the inputs it may take, empty by default.
SPATH_OUTPUT_STATIC Out(int channel, int signalType, std::set<int> availableInputs = {})
{
    auto output = MakeChannel<SPATH_OUTPUT_STATIC>(channel, signalType);
    output.availableinput = std::move(availableInputs);
    return output;
}

template <class Record>
std::shared_ptr<Record> Device(const std::string& oid, int type, const std::string& model)
{
    auto record = std::make_shared<Record>();
    record->oid = oid;
    record->type = type;
    record->model = model;
    return record;
}

// Runs one builder on one record and adds whatever nodes it made to the shared graph.
void Import(SPathBuilder builder, const ZOLT_RESOURCE_PTR& record)
{
    SPathNodeList nodes;
    builder(record, nodes);
    CSPathVistor::GetInstance().AddNodes(nodes);
}

} // namespace

CInstallation::CInstallation(int percent)
{
    // Computed once, so the camera signals agree with their encoders and the decoders agree with
    // the big matrix's decoder inputs.
    const int cameras = Scaled(180, percent);
    const int decoders = Scaled(8, percent);
    AddSignals(Scaled(500, percent), cameras);
    AddCameras(cameras);
    AddDecoders(decoders);
    AddMatrices(Scaled(288, percent), Scaled(96, percent), Scaled(16, percent), decoders);
    AddWalls(Scaled(4, percent));
    // Set only after every record is in, so look-ups see the whole installation.
    hostInstallation = this;
    SetSPathResourceStore(this);
}

CInstallation::~CInstallation()
{
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    // Empties the shared graph so that a later build starts from nothing.
    visitor.Reset();
    visitor.rootDevice.reset();
    SetSPathResourceStore(nullptr);
    SetSPathHostFunctions({});
    hostInstallation = nullptr;
}

void CInstallation::BuildGraph() const
{
    // Offline, a cube answers its signal units without its control SDK.
    OfflineDebugOption() = std::make_shared<CBoolOption>("@Develop-Offline-Debug", "true");
    // Installs LookUp, which answers from hostInstallation, before any builder runs.
    SetSPathHostFunctions({nullptr, &LookUp});
    CSPathVistor& visitor = CSPathVistor::GetInstance();
    // The same reset the destructor does, repeated on every call before importing again.
    visitor.Reset();
    visitor.rootDevice.reset();
    visitor.Init();
    // Signal records fall to the default case and are not imported; they appear only as the
    // sources named by inputs.
    for (const ZOLT_RESOURCE_PTR& record : records_) {
        switch (record->type) {
        // Encoders are matrix records too, so they are imported along with the two matrices.
        case RT_MATRIX:
            Import(&BuildMatrixNode, record);
            break;
        case RT_NDECOLLATOR:
            Import(&BuildDecoderNode, record);
            break;
        case RT_UNIT:
            Import(&BuildCubeNodes, record);
            break;
        default:
            break;
        }
    }
}

ZOLT_RESOURCE_PTR CInstallation::GetResource(int type, const std::string& oid)
{
    // Keyed by type and oid, so one oid under two types is two records.
    const auto found = byKey_.find({type, oid});
    return found == byKey_.end() ? nullptr : found->second;
}

ZOLT_RESOURCE_PTR CInstallation::GetResourceByProvider(int type, const std::string& oid)
{
    return GetResource(type, oid);
}

void CInstallation::Put(ZOLT_RESOURCE_PTR record)
{
    // A repeated key replaces the map entry, while records_ keeps both records.
    byKey_[{record->type, record->oid}] = record;
    records_.push_back(std::move(record));
}

void CInstallation::AddSignals(int count, int cameras)
{
    // Adds SIG.1 to SIG.count, then CAM.1 to CAM.cameras, all with HDMI output. AddMatrices later
    // hands out only the SIG. records.
    const auto add = [this](const std::string& oid, const std::string& model) {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        signal->model = model;
        signal->output = kHdmi;
        Put(signal);
    };
    for (int k = 1; k <= count; ++k)
        add("SIG." + std::to_string(k), "PC-1");
    for (int k = 1; k <= cameras; ++k)
        add("CAM." + std::to_string(k), "Camera");
}

void CInstallation::AddCameras(int cameras)
{
    // Each camera's encoder puts its picture on the IP network, which the hub stands for.
    for (int k = 1; k <= cameras; ++k) {
        auto encoder = Device<MATRIX_RESOURCE>("ENC." + std::to_string(k), RT_MATRIX, "Encoder");
        // Encoder k takes camera k on input 1 and gives IP video on its one output.
        encoder->inport = {In(1, kHdmi, {{"CAM." + std::to_string(k), RT_SIGNAL, -1}})};
        encoder->outport = {Out(1, ST_IPVIDEO)};
        Put(encoder);
    }
}

void CInstallation::AddDecoders(int decoders)
{
    // Inputs that name no source take their streams from the hub.
    for (int k = 1; k <= decoders; ++k) {
        auto decoder = Device<NDECOLLATOR_RESOURCE>("DEC." + std::to_string(k), RT_NDECOLLATOR, "Decoder");
        for (int stream = 1; stream <= kDecoderStreams; ++stream) {
            decoder->inport.push_back(In(stream, ST_IPVIDEO));
            decoder->outport.push_back(Out(stream, kHdmi));
        }
        Put(decoder);
    }
}

void CInstallation::AddMatrices(int bigPorts, int smallPorts, int trunks, int decoders)
{
    // A cursor into records_. Each call skips records that are not SIG. signals, hands out the
    // next one and notes it as connected. Once none are left, it returns an empty source list.
    size_t signal = 0;
    // Taken before the matrices are added, so the cursor only sees signals, cameras, encoders and
    // decoders.
    const size_t signals = records_.size();
    const auto nextSignal = [&]() -> std::list<SPATH_HEADWATER> {
        while (signal < signals && records_[signal]->oid.rfind("SIG.", 0) != 0)
            ++signal;
        if (signal == signals)
            return {};
        connected_.push_back(records_[signal]->oid);
        return {{records_[signal++]->oid, RT_SIGNAL, -1}};
    };

    auto small = Device<MATRIX_RESOURCE>("MTX.small", RT_MATRIX, "Matrix");
    for (int port = 1; port <= smallPorts; ++port) {
        small->inport.push_back(In(port, kHdmi, nextSignal()));
        small->outport.push_back(Out(port, kHdmi));
    }
    auto big = Device<MATRIX_RESOURCE>("MTX.big", RT_MATRIX, "Matrix");
    const int decoderInputs = decoders * kDecoderStreams;
    // At 100 percent, ports 1 to 16 take the small matrix's outputs 1 to 16. Ports 17 to 48 take
    // the decoder streams: port 17 is DEC.1 stream 1 and port 21 is DEC.2 stream 1. Ports 49 to
    // 288 take SIG.97 to SIG.336.
    for (int port = 1; port <= bigPorts; ++port) {
        std::list<SPATH_HEADWATER> sources;
        if (port <= trunks)
            sources = {{"MTX.small", RT_MATRIX, port}};
        else if (port <= trunks + decoderInputs)
            sources = {{"DEC." + std::to_string((port - trunks - 1) / kDecoderStreams + 1), RT_NDECOLLATOR,
                        (port - trunks - 1) % kDecoderStreams + 1}};
        else
            sources = nextSignal();
        big->inport.push_back(In(port, kHdmi, std::move(sources)));
        big->outport.push_back(Out(port, kHdmi));
    }
    Put(small);
    Put(big);
    // Signals at or past the cursor were never handed out. At 100 percent these are SIG.337 to
    // SIG.500, 164 loose signals.
    for (size_t k = 0; k < signals; ++k)
        if (records_[k]->oid.rfind("SIG.", 0) == 0 && k >= signal)
            loose_.push_back(records_[k]->oid);
}

void CInstallation::AddWalls(int walls)
{
    // Shared across walls so each cube gets its own big-matrix output. Wall 2's first cube takes
    // output 33, and at 100 percent the 4 walls use outputs 1 to 128.
    int output = 1;
    for (int wall = 1; wall <= walls; ++wall) {
        std::vector<std::string>& cubes = walls_.emplace_back();
        for (int k = 0; k < kCubesPerWall; ++k) {
            auto cube = Device<CUBE_RESOURCE>("CUBE." + std::to_string(wall) + '.' + std::to_string(k + 1), RT_UNIT,
                                              "Cube");
            // Column, then row: cube k = 9 sits at {1, 1}.
            cube->index = {k % kWallColumns, k / kWallColumns};
            cube->inport = {In(1, kHdmi, {{"MTX.big", RT_MATRIX, output++}})};
            // Loop-through: the cube before this one hands on what it shows.
            if (k > 0)
                cube->inport.push_back(In(2, kHdmi, {{cubes.back(), RT_UNIT, 1}}));
            // Signal channel 1 takes input 1 and channel 2 takes input 2. The output and the
            // window channel may take either.
            cube->signalchannel = {Out(1, kHdmi, {1}), Out(2, kHdmi, {2})};
            cube->outport = {Out(1, kHdmi, {1, 2})};
            cube->wndchannel = {Out(1, kHdmi, {1, 2})};
            // Pushed after the loop-through input is added, so cubes.back() above named the
            // previous cube.
            cubes.push_back(cube->oid);
            Put(cube);
        }
    }
}
