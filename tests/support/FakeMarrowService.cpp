/*
 * Serves a scripted request and reply exchange on a loopback port for tests. The acceptor's
 * handler counts each connection and starts a Session. The Session reads one frame (a 4-byte
 * big-endian length, then that many bytes), records it with its prefix, copies the current reply
 * and writes its pieces one async write at a time. It then reads the next frame or closes.
 * Counters and recorded frames sit under mutex_, and changed_ wakes WaitForClosedConnections when
 * a session ends.
 */
#include "support/FakeMarrowService.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <memory>

MARROW_FAKE_REPLY MARROW_FAKE_REPLY::Status(uint32_t status)
{
    // Length prefix 4, then the status most significant byte first: status 1 becomes 00 00 00 04
    // 00 00 00 01.
    return Wire({0, 0, 0, 4, static_cast<uint8_t>(status >> 24), static_cast<uint8_t>(status >> 16),
        static_cast<uint8_t>(status >> 8), static_cast<uint8_t>(status)});
}

MARROW_FAKE_REPLY MARROW_FAKE_REPLY::Split(const std::vector<uint8_t>& bytes, size_t pieceCount)
{
    MARROW_FAKE_REPLY reply;
    // Piece size is rounded up: 10 bytes in 3 pieces gives size 4 and pieces of 4, 4 and 2.
    const size_t size = (bytes.size() + pieceCount - 1) / pieceCount;
    for (size_t at = 0; at < bytes.size(); at += size)
        reply.pieces.emplace_back(bytes.begin() + static_cast<long>(at),
            bytes.begin() + static_cast<long>(std::min(at + size, bytes.size())));
    return reply;
}

// One connection: reads length-prefixed frames and answers each with the service's reply.
class FakeMarrowService::Session : public std::enable_shared_from_this<Session> {
public:
    Session(FakeMarrowService& service, asio::ip::tcp::socket socket) : service_(service), socket_(std::move(socket))
    {
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    void ReadFrame()
    {
        frame_.assign(4, 0);
        // shared_from_this in every handler keeps the session alive while an operation is pending;
        // nothing else owns it.
        asio::async_read(socket_, asio::buffer(frame_), [self = shared_from_this()](asio::error_code error, size_t) {
            if (error)
                return self->End();
            // Big-endian body length: bytes 00 00 01 00 mean 256 bytes follow.
            const size_t length = (size_t{self->frame_[0]} << 24) | (size_t{self->frame_[1]} << 16) |
                                  (size_t{self->frame_[2]} << 8) | self->frame_[3];
            self->frame_.resize(4 + length);
            asio::async_read(self->socket_, asio::buffer(self->frame_.data() + 4, length),
                [self](asio::error_code bodyError, size_t) {
                    if (bodyError)
                        return self->End();
                    self->service_.Record(self->frame_);
                    // The reply is copied per frame, so SetReply between frames changes only later
                    // answers.
                    self->reply_ = self->service_.Reply();
                    self->WritePiece(0);
                });
        });
    }

private:
    void WritePiece(size_t index)
    {
        if (index == reply_.pieces.size())
            return reply_.close ? End() : ReadFrame();
        asio::async_write(socket_, asio::buffer(reply_.pieces[index]),
            [self = shared_from_this(), index](asio::error_code error, size_t) {
                if (error)
                    return self->End();
                self->WritePiece(index + 1);
            });
    }

    void End()
    {
        asio::error_code ignored;
        // Close errors are ignored, and the connection is counted as closed either way.
        socket_.close(ignored);
        service_.CountClosed();
    }

    FakeMarrowService& service_;
    asio::ip::tcp::socket socket_;
    std::vector<uint8_t> frame_;
    MARROW_FAKE_REPLY reply_;
};

FakeMarrowService::FakeMarrowService()
    : acceptor_([this](asio::ip::tcp::socket socket) {
          {
              std::lock_guard lock(mutex_);
              ++opened_;
          }
          changed_.notify_all();
          std::make_shared<Session>(*this, std::move(socket))->ReadFrame();
      })
{
}

FakeMarrowService::~FakeMarrowService() = default;

void FakeMarrowService::Refuse()
{
    acceptor_.Refuse();
}

void FakeMarrowService::SetReply(MARROW_FAKE_REPLY reply)
{
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

MARROW_FAKE_REPLY FakeMarrowService::Reply() const
{
    std::lock_guard lock(mutex_);
    return reply_;
}

void FakeMarrowService::Record(std::vector<uint8_t> frame)
{
    std::lock_guard lock(mutex_);
    frames_.push_back(std::move(frame));
}

void FakeMarrowService::CountClosed()
{
    {
        std::lock_guard lock(mutex_);
        ++closed_;
    }
    changed_.notify_all();
}

std::vector<std::vector<uint8_t>> FakeMarrowService::Frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

int FakeMarrowService::OpenedConnections() const
{
    std::lock_guard lock(mutex_);
    return opened_;
}

bool FakeMarrowService::WaitForClosedConnections(int count, std::chrono::milliseconds bound) const
{
    std::unique_lock lock(mutex_);
    // False when fewer than count connections closed within the bound.
    return changed_.wait_for(lock, bound, [&] { return closed_ >= count; });
}
