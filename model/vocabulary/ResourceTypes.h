/*
 * Integer codes that tag each resource record and choose its record class. Small codes are logical
 * resources, the 0x1000 range holds devices, 0x9001 external servers, and the 0xF000 range
 * sub-units.
 */
#pragma once

// Resource type codes; their names in the resource-type table are the database table names.
inline constexpr int RT_NOTSUPPORTED = 0;
inline constexpr int RT_GROUP = 1;
// Operator accounts and logged-in operators carry this code.
inline constexpr int RT_CLIENT = 2;
inline constexpr int RT_SIGNAL = 3;
inline constexpr int RT_SCENE = 4;
inline constexpr int RT_SCHEME = 5;
inline constexpr int RT_SIGNALPOOL = 6;
// Walls. A USER_RIGHT of this type holds wall areas, where other kinds hold identifier sets.
inline constexpr int RT_VWALL = 7;
inline constexpr int RT_MATRIX = 0x1001;
inline constexpr int RT_MDEVICE = 0x1002;
inline constexpr int RT_DVS = 0x1003;
inline constexpr int RT_NDECOLLATOR = 0x1004;
inline constexpr int RT_DISTRIBUTOR = 0x1005;
inline constexpr int RT_PROCESSOR = 0x1006;
inline constexpr int RT_UNIT = 0x1007;
// Preview devices use the managed-device record MDEVICE_RESOURCE, as 0x1002 does.
inline constexpr int RT_PREVIEW = 0x1008;
inline constexpr int RT_LEDUNIT = 0x1009;
inline constexpr int RT_DVR = 0x100A;
inline constexpr int RT_LABEL_BOX = 0x100B;
inline constexpr int RT_MDEVICE_LAYOUT = 0x100C;
inline constexpr int RT_THIRDRESOURCESERVER = 0x9001;
// Sub-units of cubes and processors.
inline constexpr int RT_UNITLOOP = 0xF001;
inline constexpr int RT_UNITINTERFACE = 0xF002;
inline constexpr int RT_UNITWND = 0xF003;
inline constexpr int RT_BHPROCDISTRIBUTOR = 0xF004;
inline constexpr int RT_BHPROCDISPLAY = 0xF005;
inline constexpr int RT_UNITNDECOLLATOR = 0xF006;
inline constexpr int RT_BHPROCNDECOLLATOR = 0xF007;
