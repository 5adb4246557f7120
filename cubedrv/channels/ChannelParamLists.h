#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdint>

// Channel-parameter lists: the values of one input channel as (property name, value text) pairs.
//
// Builders append the record's pairs to the caller's list. The newer engines' builders refuse a record
// without a signal (index 0xFF) and then append nothing; pairs of protocol generation 1 and later are left
// out at generation 0.
bool BuildQOV3VideoParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_VIDEO_CHANNEL_PARAM& record);
bool BuildQOV3YCrCbParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_YCRCB_CHANNEL_PARAM& record);
bool BuildQOV3ARGBParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_ARGB_CHANNEL_PARAM& record);
bool BuildQOV3TimingParamList(CHANNEL_PARAM_LIST& list, int32_t generation, const QOV3_DRGB_CHANNEL_PARAM& record);
bool BuildQOV3HDMIParamList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_HDMI_CHANNEL_PARAM& record);
bool BuildQOV3SDIParamList(CHANNEL_PARAM_LIST& list, int32_t generation, uint32_t inputType,
    const QOV3_SDI_CHANNEL_PARAM& record);
bool BuildQYRLCDVideoParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool BuildQYRLCDYCrCbParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool BuildQYRLCDARGBParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool BuildQYRLCDDigitalParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_DIGITAL_CHANNEL_PARAM& record);
bool BuildQYRLCDHDMILevelParamList(CHANNEL_PARAM_LIST& list, const QYRLCD_HDMI_LEVEL_PARAM& record);

// Parsers walk the list in order and set the fields whose names they know (exact, case-sensitive); other
// names are skipped and fields not named keep their values. A later pair overwrites an earlier one. The
// newer engines' parsers answer false when the record is left without a signal, and at once, with what
// earlier pairs set kept, for an enumerated value outside its table where that is an error.
bool ParseQOV3VideoParams(const CHANNEL_PARAM_LIST& list, QOV3_VIDEO_CHANNEL_PARAM& record);
bool ParseQOV3YCrCbParams(const CHANNEL_PARAM_LIST& list, QOV3_YCRCB_CHANNEL_PARAM& record);
bool ParseQOV3ARGBParams(const CHANNEL_PARAM_LIST& list, QOV3_ARGB_CHANNEL_PARAM& record);
// Always true; "V3.3DMode" outside the first five names stores 5.
bool ParseQOV3TimingParams(const CHANNEL_PARAM_LIST& list, QOV3_DRGB_CHANNEL_PARAM& record);
bool ParseQOV3ColorSpaceParams(const CHANNEL_PARAM_LIST& list, QOV3_HDMI_CHANNEL_PARAM& record);
bool ParseQOV3SigIndexParams(const CHANNEL_PARAM_LIST& list, QOV3_SDI_CHANNEL_PARAM& record);
// Always true; the given mask says which offsets the list held.
bool ParseQOV3OffsetParams(const CHANNEL_PARAM_LIST& list, QOV3_OFFSET_CHANNEL_PARAM& record);
bool ParseQYRLCDVideoParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool ParseQYRLCDYCrCbParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool ParseQYRLCDARGBParams(const CHANNEL_PARAM_LIST& list, QYRLCD_ANALOG_CHANNEL_PARAM& record);
bool ParseQYRLCDDigitalParams(const CHANNEL_PARAM_LIST& list, QYRLCD_DIGITAL_CHANNEL_PARAM& record);
// The digital values, and the HDMI level marked as given.
bool ParseQYRLCDHDMIParams(const CHANNEL_PARAM_LIST& list, QYRLCD_DIGITAL_CHANNEL_PARAM& digital,
    QYRLCD_HDMI_LEVEL_PARAM& level);
