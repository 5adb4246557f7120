#include "model/vocabulary/Vocabulary.h"
#include "store/rows/EachRow.h"
#include "store/rows/ResourceTextLists.h"
#include "store/tables/ZOLTDeviceResourceTable.h"

#include <map>

namespace {

// Columns of "SELECT * FROM INCHANNELPORT".
enum InputColumn {
    INPUT_CHANNEL = 1,
    INPUT_HEADWATER_OID,
    INPUT_HEADWATER_TYPE,
    INPUT_HEADWATER_CHANNEL,
    INPUT_OUTPUT,
    INPUT_DESC,
    INPUT_OUTPUTCOUNT,
};

// Columns of "SELECT * FROM OUTCHANNELPORT".
enum OutputColumn { OUTPUT_CHANNEL = 1, OUTPUT_OUTPUT, OUTPUT_AVAILABLEINPUT };

// A row names a headwater only with an identifier and a known resource type.
void AddHeadwater(CppSQLite3Query& row, SPATH_INPUT_DYNAMIC& input)
{
    if (row.fieldIsNull(INPUT_HEADWATER_OID))
        return;
    const int type = static_cast<int>(GetResourceTypeByName(row.getStringField(INPUT_HEADWATER_TYPE)));
    if (type == 0)
        return;
    input.headwater.push_back(
        SPATH_HEADWATER{row.getStringField(INPUT_HEADWATER_OID), type, row.getIntField(INPUT_HEADWATER_CHANNEL)});
}

} // namespace

void CZOLTDeviceResourceTable::ReadInputChannels(CppSQLite3DB& db, const std::string& deviceId,
    std::vector<SPATH_INPUT_DYNAMIC>& inputs, int& signalType)
{
    std::set<int> allTypes;
    // Channel number to its place in the array: a channel has one row per headwater.
    std::map<int, size_t> placed;
    const auto readRow = [&](CppSQLite3Query& row) {
        const int channel = row.getIntField(INPUT_CHANNEL, -1);
        if (channel == -1)
            return;
        auto [place, isNew] = placed.try_emplace(channel, inputs.size());
        if (isNew) {
            // The first row of a channel alone gives its signal types.
            SPATH_INPUT_DYNAMIC& input = inputs.emplace_back();
            input.logicno = channel;
            input.support = TextToSignalTypes(row.getStringField(INPUT_OUTPUT));
            allTypes.insert(input.support.begin(), input.support.end());
        }
        SPATH_INPUT_DYNAMIC& input = inputs[place->second];
        AddHeadwater(row, input);
        // The last row of a channel decides its description and output count.
        input.desc = row.getStringField(INPUT_DESC);
        input.output_count = row.getIntField(INPUT_OUTPUTCOUNT, 1);
    };
    // The rows of a channel in the order they were written; the key's index would sort them by headwater.
    ReadEachRow(readRow, db, "SELECT * FROM INCHANNELPORT WHERE OID = ? ORDER BY CHANNEL ASC, rowid ASC;", deviceId);
    signalType = InputSignalType(allTypes);
}

void CZOLTDeviceResourceTable::ReadOutputChannels(CppSQLite3DB& db, const std::string& deviceId,
    const std::string& channelType, std::vector<SPATH_OUTPUT_STATIC>& outputs)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        SPATH_OUTPUT_STATIC& output = outputs.emplace_back();
        output.logicno = row.getIntField(OUTPUT_CHANNEL, -1);
        if (output.logicno == -1)
            return;
        output.support = TextToSignalTypes(row.getStringField(OUTPUT_OUTPUT));
        output.availableinput = TextToNumbers(row.getStringField(OUTPUT_AVAILABLEINPUT));
    };
    ReadEachRow(readRow, db, "SELECT * FROM OUTCHANNELPORT WHERE OID = ? AND CHANNEL_TYPE = ? ORDER BY CHANNEL ASC;",
        deviceId, channelType);
}
