/*
 * Writes the given items as a SERVERCONFIG.xml and initialises the manager from them. On
 * destruction it drops the wall and clears the process-wide options, and its helpers read back the
 * journal and the posted codes.
 */
#include "wall/support/ConfiguredWallBed.h"

#include "core/options/SysOptMgr.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/walls/WallOptions.h"

CConfiguredWallBed::CConfiguredWallBed(const std::string& configItems)
{
    // Written before Init, so the manager's options come from these items.
    WriteFileBytes(config_.File(), "<serverconfig><config>" + configItems + "</config></serverconfig>");
    bed.multiWall.Init();
}

CConfiguredWallBed::~CConfiguredWallBed()
{
    // The wall goes first, while the options it was set up with still exist.
    wall.reset();
    CSysOptMgr::GetInstance().Clear();
    APShareProtocolOption().reset();
}

std::string CConfiguredWallBed::Item(const std::string& oid, const std::string& value)
{
    return "<item oid=\"" + oid + "\" value=\"" + value + "\"/>";
}

void CConfiguredWallBed::ForgetSetUp()
{
    bed.fakes.journal.clear();
    // The broadcaster's running flag and onPost hook are left as set.
    bed.fakes.broadcaster->posted.clear();
    bed.fakes.broadcaster->postCalls = 0;
}

std::vector<std::string> CConfiguredWallBed::Calls(std::initializer_list<std::string> words) const
{
    return JournalCalls(bed.fakes.journal, words);
}

std::vector<uint32_t> CConfiguredWallBed::MessageCodes() const
{
    std::vector<uint32_t> codes;
    for (const auto& message : bed.fakes.broadcaster->posted)
        codes.push_back(message->code);
    return codes;
}
