/*
 * Records every call that reaches a wall or the matrix-device side into one shared journal, so
 * tests can read the order of the calls and the lock state afterwards. Hold maps a device to wall
 * names. CollectWallsWithDevice turns those names into recording walls, creating each wall once
 * per name and reusing it afterwards, so a wall keeps the same lock across calls. Each wall
 * handler writes a line with the wall's name, the handler, the processor and the state of its own
 * lock as seen at that moment. The journal's mutex lets drivers on several threads add lines
 * concurrently.
 */
#include "devices/processors/RecordingEventWalls.h"

#include "devices/processors/ProSdkMsg.h"

#include <thread>

namespace {

// Asked from another thread: a thread may not ask its own lock.
std::string LockState(std::shared_mutex& lock)
{
    std::string state;
    std::thread([&] {
        // The exclusive try comes first. If it succeeds, nobody held the lock. If it fails but a
        // shared try succeeds, others hold the lock shared. If both tries fail, the lock is held
        // exclusively. Each successful try is released at once, so the probe leaves the lock as it
        // found it.
        if (lock.try_lock()) {
            lock.unlock();
            state = "free";
        } else if (lock.try_lock_shared()) {
            lock.unlock_shared();
            state = "shared";
        } else {
            state = "exclusive";
        }
    }).join();
    return state;
}

class CRecordingWall : public IProcessorEventWall {
public:
    CRecordingWall(std::string name, std::shared_ptr<CRecordingEventWalls::CJournal> journal)
        : name_(std::move(name)), journal_(std::move(journal))
    {
    }

    std::shared_mutex& Lock() override { return lock_; }

    void OnDisplayDeviceOnline(const std::string& p, CProSdkMsg&) override { Note("OnDisplayDeviceOnline", p); }
    void OnDisplayDeviceOffline(const std::string& p, CProSdkMsg&) override { Note("OnDisplayDeviceOffline", p); }
    void ReopenWindowsOfKey(const std::string& p, CProSdkMsg&) override { Note("ReopenWindowsOfKey", p); }
    void FlagWindowsOfChannelGroup(const std::string& p, CProSdkMsg&) override
    {
        Note("FlagWindowsOfChannelGroup", p);
    }
    void ReopenWindowsOfProcessor(const std::string& p, CProSdkMsg&) override { Note("ReopenWindowsOfProcessor", p); }
    void FlagWindowsOfProcessor(const std::string& p, CProSdkMsg&) override { Note("FlagWindowsOfProcessor", p); }
    void ForgetProcessorKey(const std::string& p, CProSdkMsg&) override { Note("ForgetProcessorKey", p); }
    void OnProcessorWindowOpened(const std::string& p, CProSdkMsg&) override { Note("OnProcessorWindowOpened", p); }
    void OnProcessorWindowChanged(const std::string& p, CProSdkMsg&) override { Note("OnProcessorWindowChanged", p); }
    void OnProcessorWindowStyle(const std::string& p, CProSdkMsg&) override { Note("OnProcessorWindowStyle", p); }
    void OnProcessorWindowClosed(const std::string& p, CProSdkMsg&) override { Note("OnProcessorWindowClosed", p); }
    void OnProcessorAudioVolume(const std::string& p, CProSdkMsg&) override { Note("OnProcessorAudioVolume", p); }

private:
    void Note(const char* handler, const std::string& processor)
    {
        // The state is probed while the handler is still running, so the line shows whether the
        // caller held this wall's lock around the call.
        journal_->Add(name_ + " " + handler + " " + processor + " " + LockState(lock_));
    }

    std::string name_;
    std::shared_ptr<CRecordingEventWalls::CJournal> journal_;
    std::shared_mutex lock_;
};

} // namespace

void CRecordingEventWalls::CJournal::Add(std::string line)
{
    std::lock_guard guard(lock_);
    lines_.push_back(std::move(line));
}

std::vector<std::string> CRecordingEventWalls::CJournal::Lines()
{
    std::lock_guard guard(lock_);
    // The copy is taken under the lock, so a test can read the lines while other threads keep
    // adding to them.
    return lines_;
}

CRecordingEventWalls::CRecordingEventWalls() = default;

void CRecordingEventWalls::Hold(const std::string& device, const std::vector<std::string>& wallNames)
{
    std::lock_guard guard(lock_);
    holders_[device] = wallNames;
}

std::shared_ptr<IProcessorEventWall> CRecordingEventWalls::Wall(const std::string& name)
{
    // Wall is only called from CollectWallsWithDevice, which already holds lock_. operator[]
    // inserts an empty pointer the first time a name is seen, and the next line fills it, so every
    // later call for that name returns the same wall object.
    std::shared_ptr<IProcessorEventWall>& wall = walls_[name];
    if (!wall)
        wall = std::make_shared<CRecordingWall>(name, journal);
    return wall;
}

std::list<std::shared_ptr<IProcessorEventWall>> CRecordingEventWalls::CollectWallsWithDevice(const std::string& device)
{
    std::lock_guard guard(lock_);
    std::list<std::shared_ptr<IProcessorEventWall>> walls;
    // operator[] inserts an empty list for a device that nobody holds, so such a device yields no
    // walls rather than an error.
    for (const std::string& name : holders_[device])
        walls.push_back(Wall(name));
    return walls;
}

void CRecordingEventWalls::AddEventDevice(const std::string& device, CProSdkMsg&)
{
    // Matrix-device steps go into the same journal as the wall lines, so their order relative to
    // the wall handlers can be checked.
    journal->Add("matrix AddEventDevice " + device);
}

void CRecordingEventWalls::RemoveEventDevice(CProEventMsg& event)
{
    journal->Add("matrix RemoveEventDevice " + event.DeviceText());
}

void CRecordingEventWalls::RemoveDevice(const std::string& device)
{
    journal->Add("matrix RemoveDevice " + device);
}

void CRecordingEventWalls::AddKeyForSignal(const std::string& device)
{
    journal->Add("matrix AddKeyForSignal " + device);
}
