#pragma once

#include "model/records/ChannelRecords.h"
#include "model/records/ResourceRecords.h"

#include <memory>
#include <string>
#include <vector>

// Resources that the finder reads through the host look-up; each answers false (or nothing found) when the
// look-up is missing or finds no record of the expected class.

bool HasResourceLookup();

// The signal's output signal type and model; outputs untouched when not found.
bool GetSignalTypeAndModel(const std::string& oid, int& signalType, std::string& model);
bool GetSignalModel(const std::string& oid, std::string& model);
// The detailed signal record.
bool GetSignalResource(const std::string& oid, std::shared_ptr<BASE_SIGNAL_RESOURCE>& signal);

// The two processor models that take the audio out of a signal (compared ignoring case).
bool IsBex5800Or5000Model(const std::string& model);
// A processor of one of those models.
bool IsAudioProcessorName(const std::string& name);
// A processor of one of those models with an AUDIO input.
bool HasAudioProcessorPort(const std::string& name);
// The first port that carries AUDIO, or the end.
std::vector<SPATH_INPUT_DYNAMIC>::const_iterator FindAudioPort(const std::vector<SPATH_INPUT_DYNAMIC>& ports);
