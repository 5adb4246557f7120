#pragma once

#include <string>

struct CUBE_RESOURCE;

// Asks the cube SDK for the cube's channels and versions (by the wall identifier and the cube's place) and writes
// them into the record: its hardware texts, its outputs and its input ports in channel order, where a channel
// number the cube had before keeps that channel's sources. A failed query leaves the cube as it was; answers
// whether the query succeeded.
bool LoadCubeChannels(const std::string& wallId, CUBE_RESOURCE& cube);
