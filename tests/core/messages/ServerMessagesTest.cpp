/*
 * Checks the message code table against a hand-kept list of constants, and checks the fields of
 * the login and logout messages. The table must name each listed constant with exactly its macro
 * spelling. The sorted list must also equal the table's values, so a code that is in the table but
 * not in the list fails the test.
 */
#include "core/messages/MessageCodes.h"
#include "core/messages/ServerMessages.h"
#include "model/helpers/TimeText.h"
#include "model/vocabulary/ProtocolVocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct CODE_ROW {
    uint32_t code;
    const char* name;
};

// Stringizing gives each row the constant's own spelling, for example CODE_ROW{MESSAGE_USER_LOGIN,
// "MESSAGE_USER_LOGIN"}.
#define CODE_ROW_OF(constant) CODE_ROW{constant, #constant}

const CODE_ROW kConstants[] = {CODE_ROW_OF(MESSAGE_USER_LOGIN), CODE_ROW_OF(MESSAGE_USER_LOGOUT),
    CODE_ROW_OF(MESSAGE_USER_MODIFY_PWD), CODE_ROW_OF(MESSAGE_ADD_RESOURCE), CODE_ROW_OF(MESSAGE_MODIFY_RESOURCE),
    CODE_ROW_OF(MESSAGE_DELETE_RESOURCE), CODE_ROW_OF(MESSAGE_MOVE_RESOURCE), CODE_ROW_OF(MESSAGE_OPEN_WINDOW),
    CODE_ROW_OF(MESSAGE_MOVE_WINDOW), CODE_ROW_OF(MESSAGE_CLOSE_WINDOW), CODE_ROW_OF(MESSAGE_CHANGE_WINDOW_STYLE),
    CODE_ROW_OF(MESSAGE_CHANGE_WINDOW_PARAM), CODE_ROW_OF(MESSAGE_REPLACED_WINDOW), CODE_ROW_OF(MESSAGE_CLEAR_WINDOW),
    CODE_ROW_OF(MESSAGE_CHANGE_CHANNEL_PARAM), CODE_ROW_OF(MESSAGE_UPDATE_WND_PARAM_FILE),
    CODE_ROW_OF(MESSAGE_DELETE_PARAM_FILE), CODE_ROW_OF(MESSAGE_AUDIOVOLUME_CHANGED),
    CODE_ROW_OF(MESSAGE_CHANGE_SYSOPTION), CODE_ROW_OF(MESSAGE_CUBE_STATUS), CODE_ROW_OF(MESSAGE_PROCESSOR_STATUS),
    CODE_ROW_OF(MESSAGE_SIGNAL_ONLINE_STATUS), CODE_ROW_OF(MESSAGE_DEVICE_WARN), CODE_ROW_OF(MESSAGE_DEVICE_EVENT),
    CODE_ROW_OF(MESSAGE_DISKFREEBYTES_NOTENOUGH), CODE_ROW_OF(MESSAGE_DISPLAY_DEVICE_OFFLINE),
    CODE_ROW_OF(MESSAGE_DISPLAY_DEVICE_ONLINE), CODE_ROW_OF(MESSAGE_WARNCOUNT_OVERFLOW),
    CODE_ROW_OF(MESSAGE_AUTOPLAN_EXECUTE), CODE_ROW_OF(LED_MSG_DEVICE_SEARCH), CODE_ROW_OF(LED_MSG_DISCONNECT_SENDER),
    CODE_ROW_OF(LED_MSG_CREATEWALL), CODE_ROW_OF(LED_MSG_DELETEWALL),
    CODE_ROW_OF(LED_MSG_RECVCARD_OPTIONVALUE_CHANGE)};

} // namespace

TEST(MessageCodes, EveryConstantIsNamedAsItsRowAndEveryRowHasAConstant)
{
    std::vector<uint32_t> constants;
    for (const CODE_ROW& row : kConstants) {
        EXPECT_EQ(MessageCodeTable().GetName(row.code), row.name) << std::hex << row.code;
        constants.push_back(row.code);
    }
    // The list is sorted before comparing, so this check expects Values() in ascending order.
    std::ranges::sort(constants);
    EXPECT_EQ(constants, MessageCodeTable().Values());
}

TEST(ServerMessages, LogoutCarriesTheSessionTheNowTimeAndItsReason)
{
    std::string before;
    GetUtcDateTimeText(before);
    // The third argument is a time text, yet logoutTime must fall between the two readings taken
    // around construction, so the message stamps the current time.
    const MSG_USER_LOGOUT logout("KOLM_CLIENT.admin", "admin", "2024-03-05 10:20:30", "10.0.0.7:51000");
    std::string after;
    GetUtcDateTimeText(after);
    EXPECT_EQ(logout.code, MESSAGE_USER_LOGOUT);
    EXPECT_EQ(logout.userOid, "KOLM_CLIENT.admin");
    EXPECT_EQ(logout.peerAddress, "10.0.0.7:51000");
    // With no reason passed, the reason is 0.
    EXPECT_EQ(logout.reason, 0);
    // Time texts sort as the times they show.
    EXPECT_LE(before, logout.logoutTime);
    EXPECT_LE(logout.logoutTime, after);
    EXPECT_EQ(MSG_USER_LOGIN("a", "b", "c", "d").code, MESSAGE_USER_LOGIN);
}
