#pragma once

#include "spath/graph/SPathDevice.h"
#include "spath/graph/SPathRoads.h"

#include <string>

// Edits of the roads that the single-source searches put together.

void CopyRoad(const SPATH_ROAD& road, SPATH_ROAD& copy);
// One road per road X: a copy of the head followed by X's hops and dest. Outside an audio window X's first hop
// (and the hop after it) first take the signal type at the head's dest.
void JoinRoads(SPATH_ROAD_LIST& roads, const SPATH_ROAD& head, SPATH_ROAD_LIST& joined, bool audioWindow);
// Every road of the list starts with each head road in turn: the head's source and hops, its first hop fed at the
// head's dest.
void PrefixRoads(const SPATH_ROAD_LIST& heads, SPATH_ROAD_LIST& roads);
// A processor distributor's hop in front of every road: it puts out the old first hop's input (or the dest's
// channel), and takes the low 16 bits of it.
void InsertDistributorHop(SPATH_ROAD_LIST& roads, const std::string& name, const SPATH_CHANNEL_TABLE::value_type& entry);

// The AUDIO entry of a channel table, and its first entry of another signal type; end() when none.
SPATH_CHANNEL_TABLE::const_iterator FindAudioEntry(const SPATH_CHANNEL_TABLE& channels);
SPATH_CHANNEL_TABLE::const_iterator FindVideoEntry(const SPATH_CHANNEL_TABLE& channels);
