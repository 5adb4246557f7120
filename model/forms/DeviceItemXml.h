#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/DeviceRecords.h"
#include "model/records/ResourceRecords.h"

// Item forms of the matrix family, the external resource servers and the device layouts.

// Brief form of managed devices, previews, DVS, decoders, distributors and label boxes: base item,
// "model", "ctrlstring".
void SaveDeviceBaseItem(CXmlArchive& item, const BASE_DEVICE_RESOURCE& device);
// Brief form of matrices: the device base, the summary signal type, the port counts and "extra".
void SaveMatrixBriefItem(CXmlArchive& item, const ZOLT_DEVICE_RESOURCE& device);
// Detailed managed device and preview: the matrix brief form and the input channels.
void SaveMDeviceItem(CXmlArchive& item, const MDEVICE_RESOURCE& device);
// Detailed matrix, DVS, distributor and label box: the managed-device form and the output channels.
void SaveMatrixItem(CXmlArchive& item, const MATRIX_RESOURCE& device);
// Detailed decoder: the matrix form and the split grid and windows of each output.
void SaveDecoderItem(CXmlArchive& item, const NDECOLLATOR_RESOURCE& device);

// External resource server: base item and "model"; detailed adds "extra".
void SaveResourceServerBriefItem(CXmlArchive& item, const BASE_3RD_RESOURCE_SERVER& server);
void SaveResourceServerItem(CXmlArchive& item, const V3RD_RESOURCE_SERVER& server);

// Detailed device layout: base item, the grid and the placed devices (its brief form is the base item).
void SaveDeviceLayoutItem(CXmlArchive& item, const MDEVICE_LAYOUT_RESOURCE& layout);
