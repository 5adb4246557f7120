/*
 * Each broadcast message carries one of these codes through its VMSG base, as the constructors in
 * ServerMessages show. Every constant is inline constexpr, so each translation unit sees the same
 * value without a separate definition.
 */
#pragma once

#include <cstdint>

// The codes of broadcast messages, one constant per row of the message-code vocabulary, with the same names.
inline constexpr uint32_t MESSAGE_USER_LOGIN = 0x10001;
// MSG_USER_LOGOUT always passes this code to its MSG_USER_LOGIN base. MESSAGE_USER_LOGIN is only
// that base's default, so a derived message can carry another code.
inline constexpr uint32_t MESSAGE_USER_LOGOUT = 0x10002;
inline constexpr uint32_t MESSAGE_USER_MODIFY_PWD = 0x10003;
inline constexpr uint32_t MESSAGE_ADD_RESOURCE = 0x10101;
inline constexpr uint32_t MESSAGE_MODIFY_RESOURCE = 0x10102;
inline constexpr uint32_t MESSAGE_DELETE_RESOURCE = 0x10103;
inline constexpr uint32_t MESSAGE_MOVE_RESOURCE = 0x10104;
inline constexpr uint32_t MESSAGE_OPEN_WINDOW = 0x10201;
inline constexpr uint32_t MESSAGE_MOVE_WINDOW = 0x10202;
inline constexpr uint32_t MESSAGE_CLOSE_WINDOW = 0x10203;
inline constexpr uint32_t MESSAGE_CHANGE_WINDOW_STYLE = 0x10204;
inline constexpr uint32_t MESSAGE_CHANGE_WINDOW_PARAM = 0x10205;
inline constexpr uint32_t MESSAGE_REPLACED_WINDOW = 0x10206;
inline constexpr uint32_t MESSAGE_CLEAR_WINDOW = 0x10207;
inline constexpr uint32_t MESSAGE_CHANGE_CHANNEL_PARAM = 0x10301;
inline constexpr uint32_t MESSAGE_UPDATE_WND_PARAM_FILE = 0x10302;
inline constexpr uint32_t MESSAGE_DELETE_PARAM_FILE = 0x10303;
inline constexpr uint32_t MESSAGE_AUDIOVOLUME_CHANGED = 0x10304;
inline constexpr uint32_t MESSAGE_CHANGE_SYSOPTION = 0x10401;
inline constexpr uint32_t MESSAGE_CUBE_STATUS = 0x10501;
inline constexpr uint32_t MESSAGE_PROCESSOR_STATUS = 0x10502;
inline constexpr uint32_t MESSAGE_SIGNAL_ONLINE_STATUS = 0x10503;
// MSG_WARN_INFO and MSG_EVENT_INFO are fixed to these two codes, whatever the copied report holds.
inline constexpr uint32_t MESSAGE_DEVICE_WARN = 0x10901;
inline constexpr uint32_t MESSAGE_DEVICE_EVENT = 0x10902;
inline constexpr uint32_t MESSAGE_DISKFREEBYTES_NOTENOUGH = 0x10903;
inline constexpr uint32_t MESSAGE_DISPLAY_DEVICE_OFFLINE = 0x10904;
inline constexpr uint32_t MESSAGE_DISPLAY_DEVICE_ONLINE = 0x10905;
// MSG_WARNCOUNTOVERFLOW is built with this code and carries nothing else.
inline constexpr uint32_t MESSAGE_WARNCOUNT_OVERFLOW = 0x10906;
inline constexpr uint32_t MESSAGE_AUTOPLAN_EXECUTE = 0x10907;
// The LED codes run on from 0x20000. No two constants here share a value, so a code alone tells
// the messages apart.
inline constexpr uint32_t LED_MSG_DEVICE_SEARCH = 0x20000;
inline constexpr uint32_t LED_MSG_DISCONNECT_SENDER = 0x20001;
inline constexpr uint32_t LED_MSG_CREATEWALL = 0x20002;
inline constexpr uint32_t LED_MSG_DELETEWALL = 0x20003;
inline constexpr uint32_t LED_MSG_RECVCARD_OPTIONVALUE_CHANGE = 0x20004;
