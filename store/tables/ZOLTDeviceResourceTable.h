#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/DeviceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

#include <set>
#include <string>
#include <vector>

// Base of the device tables. Every device row starts with OID, NAME, MODEL, CTRLSTRING; its input channels,
// each with the upstream channels (headwaters) that feed it, live in INCHANNELPORT and its output channels,
// one array per channel type, in OUTCHANNELPORT. These rows decide which signal routes exist.
class CZOLTDeviceResourceTable : public CZOLTResourceTable {
public:
    using CZOLTResourceTable::CZOLTResourceTable;

    // A ZOLT_DEVICE_RESOURCE with the channel summary.
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    // Every column, in the order of the schema.
    std::string SelectPrefix() const override;

    // Row readers: OID, NAME, MODEL and CTRLSTRING; ReadDeviceColumns adds EXTRA and, unless the record is a
    // managed device or one of its kind (whose detail readers count the channels they read), the summary.
    static void ReadDeviceBaseColumns(CppSQLite3Query& row, BASE_DEVICE_RESOURCE& record);
    static void ReadDeviceColumns(CppSQLite3DB& db, CppSQLite3Query& row, ZOLT_DEVICE_RESOURCE& record);

    // Channel readers append to the arrays and keep what they read before a database error, which goes to
    // the debugger output. signalType receives the inputs' type: the one code, 255 ("MIX") for several, 0 for none.
    static void ReadInputChannels(CppSQLite3DB& db, const std::string& deviceId, std::vector<SPATH_INPUT_DYNAMIC>& inputs,
        int& signalType);
    static void ReadOutputChannels(CppSQLite3DB& db, const std::string& deviceId, const std::string& channelType,
        std::vector<SPATH_OUTPUT_STATIC>& outputs);

    // Channel writers pass database errors on, so that the caller can undo the whole device.
    static void DeleteInputChannels(CppSQLite3DB& db, const std::string& deviceId);
    // Rows of every channel type.
    static void DeleteOutputChannels(CppSQLite3DB& db, const std::string& deviceId);
    // Replaces all input rows: one per headwater, or one without headwater.
    static void WriteInputChannels(CppSQLite3DB& db, const std::string& deviceId,
        const std::vector<SPATH_INPUT_DYNAMIC>& inputs);
    // Adds one row per channel under the type, deleting nothing; a channel number given twice keeps the later.
    static void WriteOutputChannels(CppSQLite3DB& db, const std::string& deviceId, const std::string& channelType,
        const std::vector<SPATH_OUTPUT_STATIC>& outputs);
    // The channel rows of a matrix-like device or a cube: outputs of every type, then inputs.
    static void DeleteAllChannels(CppSQLite3DB& db, const std::string& deviceId);

private:
    // The summary type of a device whose inputs carry these signal types.
    static int InputSignalType(const std::set<int>& signalTypes);
    // output, inportcount and outportcount from the rows alone; a database error leaves what was counted.
    static void ReadChannelSummary(CppSQLite3DB& db, ZOLT_DEVICE_RESOURCE& record);
};

// Output channel type of the ordinary outputs of every device.
inline const std::string CHANNEL_TYPE_NORMAL = "NORMAL";
// Signal type of a device whose inputs carry more than one type.
inline constexpr int SIGNAL_TYPE_MIX = 255;
