#include "cubesdk/links/CubeSDKTavikClient.h"

#include "cubesdk/links/CommRecorder.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/SerialPort.h"
#include "cubesdk/links/SerialPortEntries.h"
#include "cubesdk/tables/CubeSdkStatus.h"

namespace {

constexpr RESULT_STATUS kNoTavikClient(MODULE_CUBESDK, CUBESDK_NO_TAVIK_CLIENT);
constexpr size_t kReplyFrameSize = 16;

// The serial library's answer under the transport's tag.
RESULT_STATUS Transport(RESULT_STATUS serial)
{
    return RESULT_STATUS(MODULE_CUBE_TRANSPORT, serial.code);
}

} // namespace

RESULT_STATUS CCubeSDKTavikClient::Send(uint8_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings)
{
    if (!HasInnerClient())
        return kNoTavikClient;
    RecordCubeFrame(frame, "send time ");
    return Transport(qov2::WriteSerialPort(portNumber, frame, settings));
}

RESULT_STATUS CCubeSDKTavikClient::Receive(
    uint8_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs)
{
    if (!HasInnerClient())
        return kNoTavikClient;
    return Transport(qov2::ReadSerialPort(portNumber, reply, settings, timeoutMs));
}

RESULT_STATUS CCubeSDKTavikClient::SendAndReceive(uint8_t portNumber, const std::vector<uint8_t>& frame,
    uint8_t replyCount, std::vector<uint8_t>& reply, std::string_view settings, uint32_t /*timeoutMs*/)
{
    if (replyCount == 0)
        return Send(portNumber, frame, settings);
    if (!HasInnerClient())
        return kNoTavikClient;
    // Exchanges that expect replies are not carried: the frame is only recorded, and the callers take the
    // zero-filled replies as a failed exchange.
    RecordCubeFrame(frame, "send time ");
    reply.assign(size_t{replyCount} * kReplyFrameSize, 0);
    return RESULT_STATUS(MODULE_CUBE_TRANSPORT, qov2::SERIAL_FAILED);
}
