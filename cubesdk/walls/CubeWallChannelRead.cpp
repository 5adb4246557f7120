/*
 * Reads a channel's current values from one cube and has its driver parse them. GetChannelParam
 * maps the channel by family and picks one of three readers, which gather reply bytes into
 * read.replies (and, for Marrow whole lists, named blocks into read.named). The driver then parses
 * those bytes into the value list or into a document. QYR reads run in up to three chained steps,
 * and other serial reads send frame by frame with checked exchanges. Marrow reads send one wrapped
 * item through ExchangeMarrowItem, which uses systemId_ and cuts the payload out of the reply.
 */
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeFrames.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/MarrowItems.h"
#include "cubesdk/walls/WallCubeFamily.h"

namespace {

// The panels' inputs whose offsets are read in a step of their own.
bool HasOffsetStep(uint32_t code)
{
    // Codes 0 to 4, 25, 41, 57 and 73 get the second step; every other code skips it.
    return code <= 4 || code == 25 || code == 41 || code == 57 || code == 73;
}

} // namespace

RESULT_STATUS CCubeWall::GetChannelParam(CUBE_POSITION position, int32_t channel, bool wholeList,
    std::string& document, CHANNEL_PARAM_LIST& values, std::string& detail)
{
    std::lock_guard lock(operationLock_);
    const CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CProjector& cube = *entry->driver;
    detail = cube.name;
    CUBE_CHANNEL_READ read;
    RESULT_STATUS status;
    if (IsQYRLCDCube(cube)) {
        read.channel = {MapQYRChannel(channel), 0};
        status = ReadQyrChannel(*entry, read);
    } else if (IsMarrowCube(cube)) {
        read.channel = MapMarrowChannel(channel);
        status = ReadMarrowChannel(*entry, wholeList, read);
    } else {
        read.channel = MapSerialChannel(channel);
        status = ReadSerialChannel(*entry, read);
    }
    if (status.Failed())
        return status;
    const CUBE_CHANNEL_CODE& code = read.channel;
    // wholeList picks the document parser, which also gets read.named; otherwise values is filled.
    // A parse failure after good reads gives CUBESDK_REPLIES_NOT_PARSED.
    const bool parsed = wholeList
                            ? cube.ParseChannelParamList(code.code, code.subInput, read.replies, read.named, document)
                            : cube.ParseChannelParam(code.code, code.subInput, read.replies, values);
    return SdkStatus(parsed ? 0 : CUBESDK_REPLIES_NOT_PARSED);
}

RESULT_STATUS CCubeWall::ReadQyrChannel(const CUBE_WALL_DRIVER& entry, CUBE_CHANNEL_READ& read)
{
    // The panels answer a channel's values in steps: the picture, then the offsets of most inputs, then the loop
    // offsets of the inputs 3 and 4 or the level of input 5.
    CProjector& cube = *entry.driver;
    const uint32_t code = read.channel.code;
    // step builds a frame, sends it expecting one reply and appends the reply only on success. A
    // frame that cannot be built gives CUBESDK_NO_CHANNEL_FRAME and nothing is sent.
    const auto step = [&](auto build) {
        CubeBytes frame;
        uint8_t sent = 0;
        if (!build(sent, frame))
            return SdkStatus(CUBESDK_NO_CHANNEL_FRAME);
        CubeBytes reply;
        const RESULT_STATUS status =
            entry.link->SendAndReceive(portNumber_, frame, 1, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
        if (status.Succeeded())
            read.replies.insert(read.replies.end(), reply.begin(), reply.end());
        return status;
    };
    RESULT_STATUS status = step([&](uint8_t& sent, CubeBytes& frame) {
        uint32_t extra = 0;
        return cube.BuildChannelParamQuery(cube.address, code, 0, sent, frame, extra);
    });
    // Each later step runs only after the previous one succeeded. For example, code 3 makes three
    // exchanges (query, offset step, step 2), code 5 makes two (query, step 3) and code 25 makes
    // two (query, offset step).
    if (status.Succeeded() && HasOffsetStep(code))
        status = step([&](uint8_t& sent, CubeBytes& frame) {
            return cube.BuildChannelQueryStep(cube.address, code, sent, frame);
        });
    if (status.Succeeded() && (code == 3 || code == 4))
        status = step([&](uint8_t& sent, CubeBytes& frame) {
            return cube.BuildChannelQueryStep2(cube.address, sent, frame);
        });
    if (status.Succeeded() && code == 5)
        status = step([&](uint8_t& sent, CubeBytes& frame) {
            return cube.BuildChannelQueryStep3(cube.address, sent, frame);
        });
    // A failure from any step is passed back unchanged; any success becomes SdkStatus(0).
    return status.Failed() ? status : SdkStatus(0);
}

RESULT_STATUS CCubeWall::ReadSerialChannel(const CUBE_WALL_DRIVER& entry, CUBE_CHANNEL_READ& read)
{
    CProjector& cube = *entry.driver;
    CubeBytes frames;
    uint8_t count = 0;
    uint32_t extra = 0;
    if (!cube.BuildChannelParamQuery(cube.address, read.channel.code, read.channel.subInput, count, frames, extra))
        return SdkStatus(CUBESDK_NO_CHANNEL_FRAME);
    // The first failed frame ends the read. Replies from earlier frames stay in read.replies, but
    // GetChannelParam returns without parsing them.
    for (const CubeBytes& frame : SplitCubeFrames(frames, count)) {
        CubeBytes reply;
        const RESULT_STATUS status = ExchangeChecked(entry, frame, reply);
        if (status.Failed())
            return status;
        read.replies.insert(read.replies.end(), reply.begin(), reply.end());
    }
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::ReadMarrowChannel(const CUBE_WALL_DRIVER& entry, bool wholeList, CUBE_CHANNEL_READ& read)
{
    CProjector& cube = *entry.driver;
    const CUBE_CHANNEL_CODE& input = read.channel;
    CubeBytes request;
    uint8_t sent = 0;
    uint32_t itemCode = 0;
    if (!cube.BuildChannelParamQuery(cube.address, input.code, input.subInput, sent, request, itemCode))
        return SdkStatus(CUBESDK_NO_CHANNEL_FRAME);
    RESULT_STATUS status = ExchangeMarrowItem(entry, static_cast<uint16_t>(itemCode), request, 0, read.replies);
    if (status.Failed())
        return status;
    // The version values are read after the channel reply, and a failure here is returned even
    // though the replies were already collected.
    status = ReadVersionValues(cube);
    if (status.Failed() || !wholeList)
        return status;
    // The image-enhancement answers complete the document; a cube that does not give them still has one.
    for (const std::string name : {"ImageEnhance", "OddEvenSwitch"}) {
        CubeBytes query;
        if (!cube.BuildChannelParamListQuery(name, cube.address, input.code, input.subInput, sent, query))
            continue;
        CubeBytes block;
        if (ExchangeMarrowItem(entry, QOV3_ITEM_TRANSPARENT_SERIAL, query, 0, block).Succeeded())
            read.named[name] = block;
    }
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::ExchangeMarrowItem(const CUBE_WALL_DRIVER& entry, uint16_t itemCode, const CubeBytes& payload,
    uint8_t checkFrames, CubeBytes& block)
{
    CProjector& cube = *entry.driver;
    CubeBytes reply;
    // A link failure is returned unchanged before any parsing.
    RESULT_STATUS status = entry.link->MarrowCubeRequest(static_cast<uint32_t>(systemId_), cube.address,
        WrapMarrowItem(itemCode, payload), reply, CUBE_REPLY_TIMEOUT_MS);
    if (status.Failed())
        return status;
    // status is reset so ParseChannelReply can put the cube's own answer in it. A reply it cannot
    // read at all gives CUBESDK_REPLY_NOT_READ instead.
    status = SdkStatus(0);
    uint32_t length = 0;
    uint32_t start = 0;
    if (!cube.ParseChannelReply(reply, checkFrames, status, length, start))
        return SdkStatus(CUBESDK_REPLY_NOT_READ);
    // The sum is taken in size_t, and the payload is copied only when the span fits. For example,
    // start 4 and length 10 against a 12-byte reply copy nothing, yet the status is still
    // returned.
    if (status.Succeeded() && size_t{start} + length <= reply.size())
        block.insert(block.end(), reply.begin() + start, reply.begin() + start + length);
    return status;
}
