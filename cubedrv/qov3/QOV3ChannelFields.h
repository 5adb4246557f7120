/*
 * Groups record members into fixed arrays of named fields, one helper per group, so the list
 * builders, parsers and property documents share the same names in the same order. Because each
 * helper is a template over the record, a record that lacks a member named in a group fails to
 * compile instead of failing at run time.
 */
#pragma once

#include "cubedrv/channels/ChannelFields.h"

// Numeric field groups of the newer engines' records, shared by their list builders, list parsers and
// documents. Each takes any record that has the members named.

template <class Record>
auto PictureFields(Record& r)
{
    return std::array{ChannelField("Luminance", r.luminance), ChannelField("Contrast", r.contrast),
        ChannelField("Acutance", r.acutance), ChannelField("Saturation", r.saturation),
        ChannelField("Chrominance", r.chrominance)};
}

template <class Record>
auto PixelFields(Record& r)
{
    return std::array{ChannelField("V3.LPixels", r.lPixels), ChannelField("V3.FPixels", r.fPixels)};
}

template <class Record>
auto SigIndexField(Record& r)
{
    return std::array{ChannelField("V3.SigIndex", r.sigIndex)};
}

template <class Record>
auto TPOffsetField(Record& r)
{
    return std::array{ChannelField("TPOffsetPerline", r.tpOffsetPerline)};
}

template <class Record>
auto SamplingFields(Record& r)
{
    return std::array{ChannelField("SamplingClkPhase", r.samplingClkPhase), ChannelField("PumpCurrent", r.pumpCurrent)};
}

template <class Record>
auto DESpAbsFields(Record& r)
{
    return std::array{ChannelField("V3.LDESpAbs", r.lDESpAbs), ChannelField("V3.FDESpAbs", r.fDESpAbs)};
}

template <class Record>
auto TPAbsFields(Record& r)
{
    return std::array{ChannelField("V3.LTPAbsVal", r.lTPAbsVal), ChannelField("V3.FTPAbsVal", r.fTPAbsVal)};
}

// Takes the image-enhancement group itself rather than a record, so callers pass record.image.
template <class Image>
auto ImageOptimizeFields(Image& image)
{
    return std::array{ChannelField("ImageOptimize_DarkValue", image.darkValue),
        ChannelField("ImageOptimize_Defrogging", image.defrogging),
        ChannelField("ImageOptimize_Sharpen", image.sharpen)};
}
