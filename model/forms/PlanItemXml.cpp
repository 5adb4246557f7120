/*
 * Writes plan resources as XML items. The brief form is the resource base item plus the manual and
 * repeat flags. The detailed form puts the wall identifier before it and the schedule, weekdays
 * and steps after it, the last two through the archive's item-list writer with one callback per
 * element.
 */
#include "model/forms/PlanItemXml.h"

#include "model/forms/ItemValueForms.h"
#include "model/forms/ResourceBaseItemXml.h"
#include "model/vocabulary/Vocabulary.h"

namespace {

void SaveWeekdayItem(CXmlArchive& item, const int& day)
{
    AppendXmlNameAttribute(item, XmlTag::Day, static_cast<uint32_t>(day), WeekdayTable());
}

void SavePlanStepItem(CXmlArchive& item, const PLAN_STEP& step)
{
    AppendXmlNameAttribute(item, XmlTag::Action, static_cast<uint32_t>(step.action), PlanActionTable());
    // Only the field this action uses follows its name; any other action code, known or not,
    // writes the action name alone.
    switch (step.action) {
    case PLAN_ACTION_DELAY:
        AppendXmlUnsignedAttribute(item, XmlTag::Milliseconds, step.milliseconds);
        break;
    case PLAN_ACTION_APPLY_MODE:
        AppendXmlAttributeText(item, XmlTag::ModeId, step.id);
        break;
    case PLAN_ACTION_POWER_ON:
    case PLAN_ACTION_POWER_OFF:
        AppendXmlAttributeText(item, XmlTag::WallId, step.id);
        break;
    default:
        break;
    }
}

} // namespace

void SaveSchemeBriefItem(CXmlArchive& item, const BASE_PLAN_RESOURCE& scheme)
{
    SaveResourceBaseItem(item, scheme);
    AppendXmlBoolNameChild(item, XmlTag::Manual, scheme.manual);
    AppendXmlBoolNameChild(item, XmlTag::Repeat, scheme.repeat);
}

void SaveSchemeItem(CXmlArchive& item, const PLAN_RESOURCE& scheme)
{
    AppendXmlChildText(item, XmlTag::WallId, scheme.wallid);
    SaveSchemeBriefItem(item, scheme);
    AppendXmlChildText(item, XmlTag::Schedule, scheme.schedule);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Week, scheme.week), SaveWeekdayItem);
    item.SerializeChildItemList(MakeXmlNvp(XmlTag::Sequence, scheme.sequence), SavePlanStepItem);
}
