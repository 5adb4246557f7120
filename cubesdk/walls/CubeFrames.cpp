/*
 * Cuts a driver's byte buffer into separate CUBE_FRAME_SIZE-byte frames, in order.
 */
#include "cubesdk/walls/CubeFrames.h"

#include "cubedrv/frames/CubeFrame.h"

std::vector<CubeBytes> SplitCubeFrames(const CubeBytes& bytes, size_t count)
{
    std::vector<CubeBytes> frames;
    // The bytes left are checked before each step, so the iterator never moves past the end. A
    // trailing partial frame is dropped.
    for (auto first = bytes.begin(); frames.size() < count && bytes.end() - first >= std::ptrdiff_t{CUBE_FRAME_SIZE};
         first += CUBE_FRAME_SIZE)
        frames.emplace_back(first, first + CUBE_FRAME_SIZE);
    return frames;
}
