#pragma once

#include "model/records/DeviceRecords.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "store/manager/ResourceDelegate.h"

#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>

class CMDeviceWall;
class CMultiWall;
class CPreviewWall;

// The model of the IP-video input devices, compared ignoring case.
inline constexpr char kBexDRW7100Model[] = "BEX-DRW7100";

// The processors' IP-video inputs: every managed device and DVS of the model is registered as a processor whose
// parameter text is its input URL. When a device's picture count changes or it goes, its windows on the
// matrix-device and preview walls close.
class CBexDRW7100Mgr : public CSingleton<CBexDRW7100Mgr> {
public:
    // Over the process's walls, or the given ones.
    CBexDRW7100Mgr();
    CBexDRW7100Mgr(CMultiWall& multiWall, CMDeviceWall& matrixWall, CPreviewWall& previewWall);

    // The add, modify and delete observers of DVS devices, then of managed devices; 0x10001:0.
    RESULT_STATUS Init();

    void OnDevicesAdded(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnDevicesModified(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnDevicesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);
    // On the matrix-device wall, then on the preview wall.
    void CloseWindowsOfDevices(const std::set<std::string>& oids);

    // The input URL of the device; the picture count (1, 4 or 9) keeps the caller's value without "N-Screen".
    static std::string BuildInputUrl(const ZOLT_DEVICE_RESOURCE& device, int& pictures);

    struct INPUT {
        std::string url;
        int pictures = 4;
    };
    // A copy of the known devices.
    std::map<std::string, INPUT> Inputs();

private:
    void OnDevicesChanged(const std::list<ZOLT_RESOURCE_PTR>& resources);

    CMultiWall& multiWall_;
    CMDeviceWall& matrixWall_;
    CPreviewWall& previewWall_;
    // Guards only the input map; never held while walls close windows.
    std::mutex lock_;
    std::map<std::string, INPUT> inputs_;
};
