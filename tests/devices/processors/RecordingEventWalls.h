#pragma once

#include "devices/processors/ProcessorEventWalls.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

// Walls and a matrix-device wall that write what reaches them into one journal, shared with whoever else
// records into it. A wall's line: "<wall> <handler> <processor> <lock state>", the lock state as another thread
// finds the wall's lock ("shared", "exclusive" or "free"). Matrix-device lines: "matrix <step> <name>".
class CRecordingEventWalls : public IProcessorEventWalls {
public:
    class CJournal {
    public:
        void Add(std::string line);
        std::vector<std::string> Lines();

    private:
        std::mutex lock_;
        std::vector<std::string> lines_;
    };

    CRecordingEventWalls();

    // The walls that hold the device, by name.
    void Hold(const std::string& device, const std::vector<std::string>& wallNames);

    std::list<std::shared_ptr<IProcessorEventWall>> CollectWallsWithDevice(const std::string& device) override;
    void AddEventDevice(const std::string& device, CProSdkMsg& event) override;
    void RemoveEventDevice(CProEventMsg& event) override;
    void RemoveDevice(const std::string& device) override;
    void AddKeyForSignal(const std::string& device) override;

    std::shared_ptr<CJournal> journal = std::make_shared<CJournal>();

private:
    std::shared_ptr<IProcessorEventWall> Wall(const std::string& name);

    std::mutex lock_;
    std::map<std::string, std::shared_ptr<IProcessorEventWall>> walls_;
    std::map<std::string, std::vector<std::string>> holders_;
};
