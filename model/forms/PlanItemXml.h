#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/PlanRecords.h"

// Brief scheme form: base item, "manual", "repeat".
void SaveSchemeBriefItem(CXmlArchive& item, const BASE_PLAN_RESOURCE& scheme);
// Detailed: "wallid" as the first element, the brief form, "schedule", the weekdays and the steps; each step
// carries only what its action uses.
void SaveSchemeItem(CXmlArchive& item, const PLAN_RESOURCE& scheme);
