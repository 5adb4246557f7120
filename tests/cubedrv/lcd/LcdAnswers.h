#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <initializer_list>
#include <utility>

// One 16-byte answer of an LCD panel at 0x21: 55 88, the class byte, the result byte at offset 4, and the
// data bytes given by their offsets.
inline CubeBytes LcdAnswer(std::initializer_list<std::pair<size_t, uint8_t>> data, uint8_t result = 0,
    uint8_t classByte = 0x00)
{
    CubeBytes answer{0x55, 0x88, classByte, 0x21, result};
    answer.resize(16, 0);
    for (const auto& [offset, value] : data)
        answer[offset] = value;
    return answer;
}

// The answers of several requests, one after the other.
inline CubeBytes JoinAnswers(std::initializer_list<CubeBytes> answers)
{
    CubeBytes all;
    for (const CubeBytes& answer : answers)
        all.insert(all.end(), answer.begin(), answer.end());
    return all;
}
