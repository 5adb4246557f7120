/*
 * Stands in for the cube transport. Each of the five overrides hands back the reply the test set
 * in the public fields, then records the call with its arguments and the calling thread. The
 * serial calls return sendStatus and the three Marrow requests return marrowStatus. Calls and Sent
 * read the record under the same mutex the overrides append under, so a test may inspect calls
 * made from other threads.
 */
#pragma once

#include "cubesdk/links/ComBase.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A cube link that records every call with the calling thread and answers what the test scripted.
class RecordingCubeLink final : public CComBase {
public:
    // The overrides fill this by brace lists in field order, so the order here must match theirs;
    // a field a call does not use stays zero or empty, and Record overwrites thread.
    struct CALL {
        // "Send", "SendAndReceive", "MarrowCubeRequest", "MarrowSystemRequest", "MarrowBatchRequest"
        std::string operation;
        uint8_t portNumber = 0;
        CubeBytes bytes;
        uint8_t replyCount = 0;
        std::string settings;
        uint32_t timeoutMs = 0;
        uint32_t systemId = 0;
        std::thread::id thread;
        uint16_t cubeAddress = 0;
    };

    RESULT_STATUS Send(uint8_t portNumber, const CubeBytes& frame, std::string_view settings) override
    {
        return Record({"Send", portNumber, frame, 0, std::string(settings), 0, 0, {}}, sendStatus);
    }

    RESULT_STATUS SendAndReceive(uint8_t portNumber, const CubeBytes& frame, uint8_t replyCount, CubeBytes& reply,
        std::string_view settings, uint32_t timeoutMs) override
    {
        // The scripted reply is handed back even when sendStatus reports a failure.
        reply = serialReply;
        return Record({"SendAndReceive", portNumber, frame, replyCount, std::string(settings), timeoutMs, 0, {}},
            sendStatus);
    }

    RESULT_STATUS MarrowCubeRequest(uint32_t systemId, uint16_t cubeAddress, const CubeBytes& request,
        CubeBytes& reply, uint32_t timeoutMs) override
    {
        reply = cubeReply;
        // Only this override fills cubeAddress, which comes after the thread placeholder in the
        // brace list.
        return Record(
            {"MarrowCubeRequest", 0, request, 0, "", timeoutMs, systemId, {}, cubeAddress}, marrowStatus);
    }

    RESULT_STATUS MarrowSystemRequest(
        uint32_t systemId, const CubeBytes& request, CubeReplyMap& replies, uint32_t) override
    {
        replies = systemReplies;
        return Record({"MarrowSystemRequest", 0, request, 0, "", 0, systemId, {}}, marrowStatus);
    }

    RESULT_STATUS MarrowBatchRequest(
        uint32_t systemId, const CubeBytes& request, CubeKeyedReplyMap& replies, uint32_t) override
    {
        replies = batchReplies;
        return Record({"MarrowBatchRequest", 0, request, 0, "", 0, systemId, {}}, marrowStatus);
    }

    // Returns a copy, so the caller reads it without holding the lock.
    std::vector<CALL> Calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    // The bytes of every call of that operation, in order.
    std::vector<CubeBytes> Sent(const std::string& operation = "Send") const
    {
        std::vector<CubeBytes> sent;
        for (const CALL& call : Calls()) {
            if (call.operation == operation)
                sent.push_back(call.bytes);
        }
        return sent;
    }

    // Both answers default to code 0 of their module; a test sets another status to script a
    // failure.
    RESULT_STATUS sendStatus{MODULE_CUBE_TRANSPORT, 0};
    RESULT_STATUS marrowStatus{MODULE_CUBESDK, 0};
    CubeBytes serialReply;
    CubeBytes cubeReply;
    CubeReplyMap systemReplies;
    CubeKeyedReplyMap batchReplies;

private:
    // The thread is stamped before locking, so the lock guards only the vector.
    RESULT_STATUS Record(CALL call, RESULT_STATUS answer)
    {
        call.thread = std::this_thread::get_id();
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        return answer;
    }

    mutable std::mutex mutex_;
    std::vector<CALL> calls_;
};
