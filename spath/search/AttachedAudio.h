#pragma once

#include "spath/SPathApi.h"

class CSPathVistor;

// Search of a signal that carries audio (the working source: the signal itself) for a window whose targets are
// given in Form: the one device that takes the audio out, the window's targets grouped by where their audio
// comes from, and per group the audio roads, joined with the video roads. No audio device: the given source is
// searched plainly; two: 0x80001:0x1003. Every failure leaves no road and no hold.
template <class Form>
RESULT_STATUS SearchAttachedAudio(CSPathVistor& visitor, SPATH_ROAD_LIST& routes, const SPATH_SOURCE& source,
                                  const SPATH_SOURCE& working, int signalType, const typename Form::Targets& targets,
                                  bool audioWindow);

// An empty road list after a successful search counts as a failure.
bool FoundRoads(RESULT_STATUS status, const SPATH_ROAD_LIST& roads);
// Empties the routes: 0x80001:0x1003.
RESULT_STATUS FailRoutes(SPATH_ROAD_LIST& routes);
