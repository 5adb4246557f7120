/*
 * Checks that a payload posted with a window message leaves the caller's pointer, can be read back
 * by the receiver only under the right message number and payload type, and is destroyed together
 * with the event. With no receiver, the post fails and the caller keeps the payload.
 */
#include "gui/shell/seams/WindowMessages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Counts the copies alive, so a test sees who deleted a payload.
struct Payload {
    explicit Payload(int value) : value(value) { ++alive; }
    ~Payload() { --alive; }
    int value;
    static inline int alive = 0;
};

class Receiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        // Only an event with WM_RESOURCE_EVENT carrying a Payload is consumed here; any other
        // event goes on to the base handler.
        if (auto* message = AsWindowMessage<Payload>(event, WM_RESOURCE_EVENT)) {
            received = message->Get()->value;
            return true;
        }
        return QObject::event(event);
    }
    int received = 0;
};

} // namespace

TEST(WindowMessages, APostedPayloadBelongsToTheReceiversEventAndGoesWithIt)
{
    Receiver receiver;
    auto payload = std::make_unique<Payload>(7);

    EXPECT_TRUE(PostMessageRetry(&receiver, WM_RESOURCE_EVENT, payload));
    EXPECT_FALSE(payload);
    // Delivers the posted event at once, so by the next line the event and the payload it owned
    // are already gone.
    QCoreApplication::sendPostedEvents(&receiver);

    EXPECT_EQ(receiver.received, 7);
    EXPECT_EQ(Payload::alive, 0);
}

TEST(WindowMessages, WithoutAReceiverThePayloadStaysWithTheCaller)
{
    auto payload = std::make_unique<Payload>(3);

    EXPECT_FALSE(PostMessageRetry(nullptr, WM_WND_OPENED, payload));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->value, 3);
}

TEST(WindowMessages, AMessageOfAnotherNumberIsNotTakenForIt)
{
    CWindowMessage<Payload> moved(WM_WND_MOVED, std::make_unique<Payload>(1));

    // WM_WND_MOVED is expected to map to QEvent::User + 2.
    EXPECT_EQ(moved.type(), QEvent::User + 2);
    EXPECT_FALSE(AsWindowMessage<Payload>(&moved, WM_WND_OPENED));
    // Same number but another payload type also gives null.
    EXPECT_FALSE(AsWindowMessage<int>(&moved, WM_WND_MOVED));
}
