/*
 * Builds the image-enhancement group from two named answers, reading only the first frame of each.
 * Fields of a missing or unreadable answer keep the group's starting values. The group is returned
 * when at least one answer was read.
 */
#include "cubedrv/qov3/QOV3ChannelDecoders.h"

#include "cubedrv/qov3/QOV3ReplyFrames.h"

namespace {

// The frames of an answer that can be read, or none.
std::optional<QOV3_REPLY_FRAMES> ReadableAnswer(const CubeAnswerMap& answers, const std::string& name)
{
    const auto found = answers.find(name);
    if (found == answers.end())
        return std::nullopt;
    const CubeBytes& block = found->second;
    // The empty check comes before the result byte is indexed; a block that passes it and holds
    // whole frames is at least one frame long.
    if (block.empty() || block.size() % CUBE_FRAME_SIZE != 0 || block[QOV3_FRAME_RESULT_BYTE] > 1)
        return std::nullopt;
    return QOV3_REPLY_FRAMES(block);
}

} // namespace

std::optional<QOV3_IMAGE_OPTIMIZE> ReadQOV3ImageEnhanceAnswers(const CubeAnswerMap& answers)
{
    QOV3_IMAGE_OPTIMIZE image;
    const std::optional<QOV3_REPLY_FRAMES> enhance = ReadableAnswer(answers, "ImageEnhance");
    if (enhance) {
        const QOV3_REPLY_FRAMES& R = *enhance;
        image.imageEnhance = R(0, 9);
        image.darkValue = R(0, 10);
        image.defrogging = R(0, 11);
        image.sharpen = R(0, 12);
    }
    const std::optional<QOV3_REPLY_FRAMES> oddEven = ReadableAnswer(answers, "OddEvenSwitch");
    if (oddEven)
        image.oddEvenSwitch = (*oddEven)(0, 9);
    if (!enhance && !oddEven)
        return std::nullopt;
    return image;
}
