#pragma once

#include "engine/core/Fields.h"
#include "online/protocol/Protocol.h"

/// Where the servers are: assets/online.json.
struct NetSettings : Asset {
    /// Region code to "HOST:PORT". With no address here, play goes through a server on this machine.
    std::map<std::string, std::string> regions;
    std::string fixedRegion;                 ///< empty for the region that answers first
    std::string server;                      ///< "HOST:PORT"; when set, it serves every region
    int localPort = Protocol::kDefaultPort;  ///< of the server on this machine, which the game hosts if nobody does
    float timeout = 10;                      ///< seconds of silence after which a connection is given up
    /// Keeps the connection alive from a thread of its own whenever frames stop coming, as during a scene load.
    bool keepAliveInStalls = true;

    FIELDS(regions, fixedRegion, server, localPort, timeout, keepAliveInStalls)
};
