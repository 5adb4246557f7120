#pragma once

#include "model/records/RoadRecords.h"

#include <string>
#include <tuple>

// A device channel from which a route search starts: a hop's input or output, or a road's end point. Two points
// are the same when their oid and channel are.
struct SOURCE_POINT {
    std::string oid;
    int channel = -1;
    // True for an input channel of the device, false for an output or source channel.
    bool input = false;
    int type = 0;

    friend bool operator==(const SOURCE_POINT& a, const SOURCE_POINT& b)
    {
        return a.oid == b.oid && a.channel == b.channel;
    }
    friend bool operator<(const SOURCE_POINT& a, const SOURCE_POINT& b)
    {
        return std::tie(a.oid, a.channel) < std::tie(b.oid, b.channel);
    }
};

// End points keyed the way sources are told apart: by oid (ordinal), then channel.
struct ENDPOINT_LESS {
    bool operator()(const SPATH_ENDPOINT& a, const SPATH_ENDPOINT& b) const
    {
        return std::tie(a.oid, a.channel) < std::tie(b.oid, b.channel);
    }
};

inline bool SameSource(const SPATH_ENDPOINT& a, const SPATH_ENDPOINT& b)
{
    return a.oid == b.oid && a.channel == b.channel;
}

inline SPATH_ENDPOINT MakeEndpoint(const std::string& oid, int type, int channel, int channeloutput = 0)
{
    SPATH_ENDPOINT endpoint;
    endpoint.oid = oid;
    endpoint.type = type;
    endpoint.channel = channel;
    endpoint.channeloutput = channeloutput;
    return endpoint;
}
