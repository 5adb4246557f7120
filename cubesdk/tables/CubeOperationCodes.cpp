/*
 * Maps an operation code to the code its reply carries and to its Marrow item code by scanning
 * small range tables, and decides how many 16-byte replies a serial cube sends. Both lookups
 * return 0 when no range holds the code. ReplyCountForOperation tests for 08LCD before QYR, so an
 * 08LCD model gets 0 whatever the operation.
 */
#include "cubesdk/tables/CubeOperationCodes.h"

#include "cubedrv/frames/CubeModelFamily.h"

#include <algorithm>
#include <array>

namespace {

// Operation codes first to last share one code.
struct CODE_RANGE {
    uint32_t first;
    uint32_t last;
    uint16_t code;
};

// A linear scan in table order: the first row whose inclusive range holds the code wins. For
// example, 452 in MARROW_ITEM_CODES falls in 450 to 457 and gives 0x6008, while 10 in REPLY_CODES
// matches no row and gives 0.
template <size_t N>
uint16_t Lookup(const std::array<CODE_RANGE, N>& table, uint32_t operationCode)
{
    const auto row = std::ranges::find_if(
        table, [&](const CODE_RANGE& range) { return operationCode >= range.first && operationCode <= range.last; });
    return row == table.end() ? 0 : row->code;
}

// Operation 15 shares the reply code of operation 1, and 2 and 3 share one code. Codes that no row
// covers, such as 10 or 13, have no reply code.
constexpr std::array<CODE_RANGE, 15> REPLY_CODES{{{0, 0, 0x6014}, {1, 1, 0x601A}, {15, 15, 0x601A}, {2, 3, 0x6636},
    {4, 4, 0x6632}, {5, 5, 0x7006}, {6, 6, 0x602A}, {7, 7, 0x665C}, {8, 8, 0x6910}, {9, 9, 0x6921}, {11, 11, 0x6738},
    {12, 12, 0x6850}, {16, 16, 0x6800}, {28, 28, 0x7114}, {29, 29, 0x7126}}};

// Operations 401 to 408 and 450 to 457 give the same item code, as do 701 to 721 and 750 to 753.
constexpr std::array<CODE_RANGE, 29> MARROW_ITEM_CODES{{{0, 0, 0x6684}, {1, 1, 0x6664}, {15, 15, 0x6664},
    {2, 3, 0x6638}, {4, 4, 0x6634}, {5, 5, 0x7008}, {6, 6, 0x6682}, {7, 7, 0x665E}, {8, 8, 0x6912}, {9, 9, 0x6923},
    {10, 10, 0x669C}, {12, 12, 0x6852}, {16, 16, 0x6802}, {28, 28, 0x7116}, {74, 84, 0x66C8}, {101, 103, 0x6002},
    {201, 203, 0x6004}, {301, 304, 0x6668}, {401, 408, 0x6008}, {450, 457, 0x6008}, {501, 502, 0x6950},
    {601, 602, 0x6952}, {603, 604, 0x6954}, {609, 610, 0x6954}, {701, 721, 0x600A}, {750, 753, 0x600A},
    {801, 802, 0x6030}, {803, 803, 0x6032}, {901, 901, 0x663A}}};

// The bounds are inclusive: 101, 104 to 106, 302 and 909 to 915.
bool AnswersInThreeFrames(uint32_t operationCode)
{
    return operationCode == 101 || (operationCode >= 104 && operationCode <= 106) || operationCode == 302 ||
           (operationCode >= 909 && operationCode <= 915);
}

} // namespace

uint16_t OperationReplyCode(uint32_t operationCode)
{
    return Lookup(REPLY_CODES, operationCode);
}

uint16_t MarrowItemCode(uint32_t operationCode)
{
    return Lookup(MARROW_ITEM_CODES, operationCode);
}

uint8_t ReplyCountForOperation(std::string_view model, uint32_t operationCode)
{
    if (IsCube08LCD(model))
        return 0;
    // For a QYR LCD model, operation 105 gives 3 and operation 103 gives 1. Any model that is
    // neither 08LCD nor QYR gets 1 for every operation.
    return IsCubeQYRLCD(model) && AnswersInThreeFrames(operationCode) ? 3 : 1;
}
