/*
 * Provides the processor driver service through an installable adapter. Until one is installed,
 * adding a processor fails with the no-driver status, removal does nothing and every input reports
 * one channel.
 */
#include "spath/builders/SPathProcessorDrivers.h"

#include "spath/graph/InstalledService.h"

namespace {

constexpr RESULT_STATUS kNoDriver(MODULE_SERVER, 0x1001);

class CNoProcessorDrivers : public ISPathProcessorDrivers {
public:
    RESULT_STATUS AddProcessor(const std::string&, const std::string&, const std::string&) override
    {
        return kNoDriver;
    }
    void RemoveProcessor(const std::string&) override {}
    // QueryProcessorChannelCount passes this 1 on as a port distributor's fan-out.
    int GetChannelCounts(const std::string&, int) override { return 1; }
};

using InstalledDrivers = InstalledService<ISPathProcessorDrivers, CNoProcessorDrivers>;

} // namespace

ISPathProcessorDrivers& SPathProcessorDrivers()
{
    return InstalledDrivers::Get();
}

void SetSPathProcessorDrivers(ISPathProcessorDrivers* drivers)
{
    InstalledDrivers::Install(drivers);
}
