/*
 * Packs a channel record into the stream that engines of generation 1 and later load, then cuts it
 * into numbered frames. Each QOV3LoadStreamOf overload passes one record's values through Byte,
 * Word, Signed and Offsets. These append bytes in call order and set one presence bit per value; a
 * value at the engine's assumed level is skipped and its bit stays clear. Frames then puts three
 * stream bytes in the first frame, after the header and the presence bytes, and nine in each later
 * frame, padding the end with zeros.
 */
#include "cubedrv/qov3/QOV3LoadStream.h"

#include "cubedrv/frames/SignMagnitude.h"

#include <algorithm>

namespace {

// The first frame spends its other parameter bytes on the header and the two presence bytes, so it
// has room for only three stream bytes; each later frame spends one byte on its number.
constexpr size_t FIRST_FRAME_BYTES = 3;
constexpr size_t NEXT_FRAME_BYTES = 9;
// The values that the engines assume when a load leaves them out.
constexpr uint8_t PICTURE_MIDDLE = 127;
constexpr uint16_t LEVEL_OFFSET_MIDDLE = 1023;
constexpr uint16_t LEVEL_GAIN_MIDDLE = 824;
constexpr uint8_t SAMPLING_PHASE_MIDDLE = 16;
constexpr uint8_t COLOR_SPACE_DEFAULT = 1;

// A bit of the second presence byte, for example Second(3) is bit 11.
constexpr unsigned Second(unsigned bit)
{
    return SECOND_PRESENCE_BYTE + bit;
}

// The line offset, the colour levels and the sampling values of component and analog-RGB inputs.
template <class Record>
void PackColorLevels(QOV3_LOAD_STREAM& s, const Record& r)
{
    s.Offsets(r.offsets);
    s.Signed(4, r.tpOffsetPerline, r.tpOffsetPerline != 0);
    for (unsigned i = 0; i < 3; ++i)
        s.Word(5 + i, r.levels.offset[i], r.levels.offset[i] != LEVEL_OFFSET_MIDDLE);
    for (unsigned i = 0; i < 3; ++i)
        s.Word(Second(i), r.levels.gain[i], r.levels.gain[i] != LEVEL_GAIN_MIDDLE);
    s.Byte(Second(3), r.samplingClkPhase, r.samplingClkPhase != SAMPLING_PHASE_MIDDLE);
    s.Byte(Second(4), r.pumpCurrent, r.pumpCurrent != 0);
}

} // namespace

// Bytes land in call order, and every overload below calls in ascending bit order, so the stream
// follows its presence bits.
void QOV3_LOAD_STREAM::Byte(unsigned bit, uint8_t value, bool present)
{
    if (!present)
        return;
    bytes_.push_back(value);
    presence_ = static_cast<uint16_t>(presence_ | (1u << bit));
}

void QOV3_LOAD_STREAM::Word(unsigned bit, uint16_t value, bool present)
{
    if (!present)
        return;
    // The high byte goes first, then the low byte goes through Byte, which sets the bit, so a word
    // sets one bit for two bytes.
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
    Byte(bit, static_cast<uint8_t>(value));
}

void QOV3_LOAD_STREAM::Signed(unsigned bit, int16_t value, bool present)
{
    Word(bit, ToSignMagnitude(value), present);
}

void QOV3_LOAD_STREAM::Offsets(const QOV3_SIGNAL_OFFSETS& offsets)
{
    const int16_t values[] = {offsets.lspOffset, offsets.fspOffset, offsets.lwdOffset, offsets.fwdOffset};
    for (unsigned bit = 0; bit < 4; ++bit)
        Signed(bit, values[bit], values[bit] != 0);
}

QOV3_LOAD_FRAMES QOV3_LOAD_STREAM::Frames(uint32_t subIndex, uint32_t inputType) const
{
    const size_t length = bytes_.size();
    // One frame holds up to three bytes, and each further nine bytes, or part of nine, adds a
    // frame: 14 bytes give 1 + (11 + 8) / 9 = 3 frames.
    const size_t count =
        length <= FIRST_FRAME_BYTES ? 1 : 1 + (length - FIRST_FRAME_BYTES + NEXT_FRAME_BYTES - 1) / NEXT_FRAME_BYTES;
    std::vector<uint8_t> stream = bytes_;
    // Padding to the full capacity, 3 + 2 * 9 = 21 bytes for three frames, lets each copy below
    // read a whole nine bytes and leaves zeros in the tail of the last frame. An empty stream
    // still gives one frame with three zero bytes.
    stream.resize(FIRST_FRAME_BYTES + (count - 1) * NEXT_FRAME_BYTES, 0);
    QOV3_LOAD_FRAMES frames(count);
    // The second presence byte (bits 8 to 15) is written before the first.
    frames[0] = {0, 0, static_cast<uint8_t>(count), static_cast<uint8_t>(subIndex), static_cast<uint8_t>(inputType),
        static_cast<uint8_t>(presence_ >> 8), static_cast<uint8_t>(presence_), stream[0], stream[1], stream[2]};
    for (size_t k = 1; k < count; ++k) {
        frames[k][0] = static_cast<uint8_t>(k);
        const auto from = stream.begin() + static_cast<std::ptrdiff_t>(FIRST_FRAME_BYTES + (k - 1) * NEXT_FRAME_BYTES);
        std::copy_n(from, NEXT_FRAME_BYTES, frames[k].begin() + 1);
    }
    return frames;
}

QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t, const QOV3_VIDEO_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    s.Offsets(r.offsets);
    s.Byte(4, r.luminance, r.luminance != PICTURE_MIDDLE);
    s.Byte(5, r.contrast, r.contrast != PICTURE_MIDDLE);
    s.Byte(6, r.acutance, r.acutance != 0);
    s.Byte(7, r.saturation, r.saturation != PICTURE_MIDDLE);
    s.Byte(Second(0), r.chrominance, r.chrominance != 0);
    s.Byte(Second(1), r.decoloration, r.decoloration != 0);
    // The gain mode in bit 15, the manual gain in the fifteen bits below.
    const auto gainPair = static_cast<uint16_t>((r.gain & 1) << 15 | (r.manualGainValue & 0x7FFF));
    // Sent when either the gain mode or the manual value is not 0. For example, gain 1 with manual
    // value 300 packs to 0x8000 | 300 = 0x812C.
    s.Word(Second(2), gainPair, r.gain != 0 || r.manualGainValue != 0);
    // The signal index has no default level, so bit 11 is always set for video records.
    s.Byte(Second(3), r.sigIndex);
    return s;
}

QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t, const QOV3_YCRCB_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    PackColorLevels(s, r);
    // PackColorLevels has already used bits 0 to 12, so the colour space takes bit 13 and the
    // signal index bit 14.
    s.Byte(Second(5), r.colorSpace, r.colorSpace != COLOR_SPACE_DEFAULT);
    s.Byte(Second(6), r.sigIndex);
    return s;
}

QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t, const QOV3_ARGB_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    PackColorLevels(s, r);
    s.Byte(Second(5), r.sigIndex);
    // The DE positions are always sent, at bits 14 and 15.
    s.Word(Second(6), r.lDESpAbs);
    s.Word(Second(7), r.fDESpAbs);
    return s;
}

QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_DRGB_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    s.Offsets(r.offsets);
    s.Word(4, r.lPixels);
    s.Word(5, r.fPixels);
    s.Word(6, r.lDESpAbs);
    s.Word(7, r.fDESpAbs);
    s.Word(Second(0), r.lTPAbsVal);
    s.Word(Second(1), r.fTPAbsVal);
    // The pixel, DE and TP words above are always sent, but the 3D mode only for input type 2.
    s.Byte(Second(2), r.threeDMode, inputType == 2);
    return s;
}

QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_HDMI_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    s.Offsets(r.offsets);
    s.Byte(4, r.colorSpace, r.colorSpace != COLOR_SPACE_DEFAULT);
    s.Byte(5, r.sigIndex);
    // Only input type 5 carries the 3D mode for this record.
    s.Byte(Second(0), r.threeDMode, inputType == 5);
    return s;
}

// Bit 4 stays clear: SDI inputs have no colour space.
QOV3_LOAD_STREAM QOV3LoadStreamOf(uint32_t inputType, const QOV3_SDI_CHANNEL_PARAM& r)
{
    QOV3_LOAD_STREAM s;
    s.Offsets(r.offsets);
    s.Byte(5, r.sigIndex);
    // Only input type 7 carries the 3D mode for this record.
    s.Byte(Second(0), r.threeDMode, inputType == 7);
    return s;
}
