/*
 * Checks GetSourceHostChannel, which looks a headwater's source up in the store and answers a host
 * and a channel. A signal needs both a host and a channel. A DVS, a unit with a HostIp extra and a
 * processor whose control string holds an address each give a host and keep the headwater's
 * channel of 7. Each failure empties the host. Only a stored signal record that lacks a host or a
 * channel sets the channel to -1.
 */
#include "spath/FakeHeadwater.h"
#include "spath/rules/DeviceRule.h"
#include "spath/rules/DeviceRuleSources.h"

namespace {

using SourceHostChannelTest = DeviceRuleSources;

TEST_F(SourceHostChannelTest, HostAndChannelComeFromTheStoredSource)
{
    PutSignal("S.FULL", "10.1.1.1", "3");
    PutSignal("S.NOCHANNEL", "10.1.1.1", "");
    PutSignal("S.NOHOST", "", "3");
    PutBox("DVS.1", RT_DVS, "10.2.2.2");
    auto cube = std::make_shared<CUBE_RESOURCE>();
    cube->oid = "CUBE.1";
    cube->type = RT_UNIT;
    cube->extra["HostIp"] = "10.3.3.3";
    store.Put(cube);
    auto processor = std::make_shared<PROCESSOR_RESOURCE>();
    processor->oid = "PROC.1";
    processor->type = RT_PROCESSOR;
    processor->ctrlstring = "Bex://10.4.4.4:5000/slot=1";
    store.Put(processor);
    auto noHost = std::make_shared<PROCESSOR_RESOURCE>();
    noHost->oid = "PROC.2";
    noHost->type = RT_PROCESSOR;
    store.Put(noHost);
    // A record of another class under a signal's type carries no extra values.
    store.Put(std::make_shared<ZOLT_RESOURCE>("S.PLAIN", RT_SIGNAL, "plain"));

    // found is the expected return value, and host and channel are the expected outputs after the
    // call.
    struct Case {
        const char* oid;
        int type;
        bool found;
        const char* host;
        int channel;
    };
    const Case cases[] = {
        {"S.FULL", RT_SIGNAL, true, "10.1.1.1", 3},
        {"S.NOCHANNEL", RT_SIGNAL, false, "", -1},
        {"S.NOHOST", RT_SIGNAL, false, "", -1},
        {"S.PLAIN", RT_SIGNAL, false, "", 7},
        {"S.MISSING", RT_SIGNAL, false, "", 7},
        {"DVS.1", RT_DVS, true, "10.2.2.2", 7},
        {"CUBE.1", RT_UNIT, true, "10.3.3.3", 7},
        {"PROC.1", RT_PROCESSOR, true, "10.4.4.4", 7},
        {"PROC.2", RT_PROCESSOR, false, "", 7},
        {"DVS.1", RT_MATRIX, false, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oid) + " as type " + std::to_string(c.type));
        // Every headwater carries channel 7, which is why each non-signal case, found or not,
        // expects 7.
        CFakeHeadwater source(c.oid, c.type, 7);
        // These start values differ from every expected result, so each check shows the call wrote
        // that output.
        std::string host = "old";
        int channel = 0;
        EXPECT_EQ(GetSourceHostChannel(source, host, channel), c.found);
        EXPECT_EQ(host, c.host);
        EXPECT_EQ(channel, c.channel) << "a device keeps the headwater's channel";
    }
}

} // namespace
