#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The message port of the Marrow cube-management service: messages travel as a u32 big-endian length followed
// by the message, over a blocking socket. Only the registration of a wall's cubes reaches the service.

// One connect to the host at the message port of MarrowServiceAddress(): a 10 ms look at the SDK's cancel
// event (reset: give up), then at most 200 ms for the connection. The socket comes back blocking; -1 on failure.
bool ConnectMarrowMsgPort(const std::string& host, int& socket);
// Each send or receive gives up after the exchange bound and answers false.
bool SendMarrowMessage(const std::vector<uint8_t>& message, int socket);
// A reply of 1 to 5242879 bytes; a length outside that fails without reading on.
bool ReceiveMarrowMessage(int socket, std::vector<uint8_t>& reply);
// True only when the service answers status 0 in the first four reply bytes.
bool RegisterMarrowCubes(int socket, uint32_t systemId, const std::vector<uint16_t>& cubeAddresses);

// How long one send or receive may take (5000 ms unless changed); returns the previous bound.
std::chrono::milliseconds SetMarrowExchangeBound(std::chrono::milliseconds bound);
