#pragma once

#include "model/records/CubeRecords.h"
#include "model/records/ProcessorRecords.h"
#include "spath/FakeResourceStore.h"

#include <gtest/gtest.h>

#include <string>

// A resource store with the IP-video sources that device rules look up, installed while the test runs.
class DeviceRuleSources : public ::testing::Test {
protected:
    // A signal decoded by the box at host, on the box's channel; an empty text leaves that value out.
    void PutSignal(const std::string& oid, const std::string& host, const std::string& channel)
    {
        auto signal = std::make_shared<SIGNAL_RESOURCE>();
        signal->oid = oid;
        signal->type = RT_SIGNAL;
        if (!host.empty())
            signal->extra["HostIp"] = host;
        if (!channel.empty())
            signal->extra["channel"] = channel;
        store.Put(signal);
    }

    // A device of the matrix family with its "HostIp".
    void PutBox(const std::string& oid, int type, const std::string& host)
    {
        auto box = std::make_shared<ZOLT_DEVICE_RESOURCE>();
        box->oid = oid;
        box->type = type;
        box->extra["HostIp"] = host;
        store.Put(box);
    }

    CFakeResourceStore store;
    CInstalledResourceStore installed{store};
};
