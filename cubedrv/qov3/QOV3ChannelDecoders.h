#pragma once

#include "cubedrv/qov3/QOV3ChannelRecord.h"

#include <optional>
#include <span>

// Decoders of a newer engine's answer to a channel query. Picture and graphics inputs answer in 16-byte
// frames: the block must be exactly as long as the record's answer at that protocol generation, each
// frame's result byte (offset 4) must accept, and byte 6 of the first frame must count enough frames;
// otherwise the decoding fails before a value is read and the record stays as it was. A stream input
// answers with its four offsets (little-endian u16). Fields that the answer does not carry keep their values.
bool DecodeQOV3ChannelReply(std::span<const uint8_t> block, int32_t generation, uint32_t inputType,
    QOV3_CHANNEL_RECORD& record);

// The image-enhancement group from the answers to the "ImageEnhance" and "OddEvenSwitch" queries (their
// frame blocks by name); none when neither answer can be read. An answer is read when its block holds
// whole frames and its first frame's result is 0 or 1.
std::optional<QOV3_IMAGE_OPTIMIZE> ReadQOV3ImageEnhanceAnswers(const CubeAnswerMap& answers);
