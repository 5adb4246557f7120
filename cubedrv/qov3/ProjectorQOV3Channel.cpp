/*
 * Builds the channel-parameter queries and loads the answers into a parameter list or a document.
 * A stream input is queried with a bare input-type byte. Every other input is queried with one
 * channel frame sent over transparent serial. The list query is built only for board types that
 * answer it, and procBoardType is filled by ParseReply34 for code 302. Until the processing board
 * type has been read, this query therefore builds nothing. Both parsers first require that the
 * input type recorded under the sub-index matches the one asked, and they refresh
 * protocolGeneration before decoding, because the decoders take it.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/qov3/QOV3ChannelCommands.h"
#include "cubedrv/qov3/QOV3ChannelDecoders.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

constexpr uint8_t QUERY = 0;

// This is a linear search of the short list given by the caller.
bool OneOf(uint32_t value, std::initializer_list<uint32_t> values)
{
    return std::ranges::find(values, value) != values.end();
}

bool AnswersImageEnhance(const std::string& board, uint32_t subIndex, uint32_t inputType)
{
    // Only these three board types answer. Picture inputs answer for types 0–4 and 6, and graphics
    // inputs for types 0 and 3.
    if (board != "HN86FMP19" && board != "HN86YO19II" && board != "HN86YO19")
        return false;
    return (subIndex == QOV3_PICTURE_INPUTS && OneOf(inputType, {0, 1, 2, 3, 4, 6})) ||
           (subIndex == QOV3_GRAPHICS_INPUTS && OneOf(inputType, {0, 3}));
}

bool AnswersOddEven(const std::string& board, uint32_t subIndex, uint32_t inputType)
{
    // Only this board answers, and only on picture inputs of type 5 or 7.
    return board == "HN86FMP19" && subIndex == QOV3_PICTURE_INPUTS && OneOf(inputType, {5, 7});
}

// The record of the input recorded under the sub-index, filled from its reply block; none when the input
// asked is not the one recorded or the block does not decode.
std::optional<QOV3_CHANNEL_RECORD> DecodeRecordedChannel(CProjectorQOV3& driver, uint32_t inputType,
    uint8_t subIndex, const CubeBytes& block)
{
    uint32_t recorded = 0;
    // A failed lookup and a mismatch are handled alike. For example, if input 3 is asked while
    // input 5 is recorded, the result is none and no decode is attempted.
    if (!driver.GetInputChannel(subIndex, recorded) || recorded != inputType)
        return std::nullopt;
    // The generation is refreshed here because DecodeQOV3ChannelReply reads
    // driver.protocolGeneration just below.
    driver.UpdateProtocolGeneration();
    QOV3_CHANNEL_RECORD record = QOV3ChannelRecordOf(subIndex, inputType);
    if (!DecodeQOV3ChannelReply(block, driver.protocolGeneration, inputType, record))
        return std::nullopt;
    return record;
}

} // namespace

bool CProjectorQOV3::BuildChannelParamQuery(uint16_t, uint32_t inputType, uint8_t subIndex, uint8_t& sent,
    CubeBytes& req, uint32_t& extra)
{
    UpdateProtocolGeneration();
    // Only the low byte of inputType goes on the wire.
    const auto type = static_cast<uint8_t>(inputType);
    // A stream input gets one type byte with sent = 0 and the stream-input item. Every other input
    // gets one frame with sent = 1 and the transparent-serial item.
    if (subIndex == QOV3_STREAM_INPUTS) {
        req.push_back(type);
        sent = 0;
        extra = QOV3_ITEM_STREAM_INPUT_QUERY;
        return true;
    }
    AppendFrame(req, QOV3_COMMAND_CHANNEL, {0, 1, subIndex, type});
    sent = 1;
    extra = QOV3_ITEM_TRANSPARENT_SERIAL;
    return true;
}

bool CProjectorQOV3::BuildChannelParamListQuery(const std::string& propertyName, uint16_t, uint32_t inputType,
    uint8_t subIndex, uint8_t& sent, CubeBytes& req)
{
    UpdateProtocolGeneration();
    // Unlike BuildChannelParamQuery, this clears req first. A refused property therefore leaves
    // req empty with sent = 0.
    req.clear();
    sent = 0;
    const auto type = static_cast<uint8_t>(inputType);
    // procBoardType stays whatever it was until a board-type reply for code 302 sets it.
    if (propertyName == "ImageEnhance" && AnswersImageEnhance(procBoardType, subIndex, inputType))
        AppendFrame(req, QOV3_COMMAND_IMAGE_ENHANCE, {0, QUERY, subIndex, type});
    else if (propertyName == "OddEvenSwitch" && AnswersOddEven(procBoardType, subIndex, inputType))
        AppendFrame(req, QOV3_COMMAND_ODD_EVEN, {0, QUERY, 0, type});
    else
        return false;
    sent = 1;
    return true;
}

bool CProjectorQOV3::ParseChannelParamList(uint32_t inputType, uint8_t subIndex, const CubeBytes& answers,
    const CubeAnswerMap& answerMap, std::string& document)
{
    std::optional<QOV3_CHANNEL_RECORD> record = DecodeRecordedChannel(*this, inputType, subIndex, answers);
    if (!record)
        return false;
    // Image-enhance answers are optional. Without them, the record keeps the values decoded from
    // the reply block.
    if (const std::optional<QOV3_IMAGE_OPTIMIZE> image = ReadQOV3ImageEnhanceAnswers(answerMap))
        SetQOV3ImageOptimize(*record, *image);
    return LoadQOV3ChannelDocument(protocolGeneration, inputType, *record, document);
}

bool CProjectorQOV3::ParseChannelParam(uint32_t inputType, uint8_t subIndex, const CubeBytes& answers,
    CHANNEL_PARAM_LIST& params)
{
    const std::optional<QOV3_CHANNEL_RECORD> record = DecodeRecordedChannel(*this, inputType, subIndex, answers);
    // False when the record does not decode or BuildQOV3ChannelList refuses it.
    return record && BuildQOV3ChannelList(params, protocolGeneration, inputType, *record);
}
