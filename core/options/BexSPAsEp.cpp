#include "core/options/BexSPAsEp.h"

std::atomic<bool>& SPAsEpFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

CBexSPAsEp::CBexSPAsEp() : CBoolOption("SP-As-EP", "false")
{
    // The base constructors called the base OnChanged, so the loaded flag is copied here by hand.
    SPAsEpFlag() = GetFlag();
}

void CBexSPAsEp::OnChanged(bool flag)
{
    SPAsEpFlag() = flag;
}
