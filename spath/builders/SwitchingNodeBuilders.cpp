/*
 * Builds the graph nodes of matrices and decoders from their records, choosing switch callbacks
 * and inport rules by model. A matrix is either the Bex5500 EP model, with split EP channels and
 * audio switch recording, or a plain matrix. A plain matrix records matrix switches; its release
 * callback depends on the model, and it takes a channel rule when the model carries the IP-video
 * mark. A decoder records its first switch on connect, and only KB04 and UQX07 decoders get rules
 * and accept/release reporting.
 */
#include "spath/builders/NodeBuilders.h"

#include "model/helpers/DecimalInt.h"
#include "spath/builders/BuilderModels.h"
#include "spath/builders/RecordNodes.h"
#include "spath/graph/SPathTexts.h"
#include "spath/graph/SwitchCallbacks.h"
#include "spath/rules/InportRuleFactories.h"

namespace {

// Installed where a release must not switch; an empty callback would keep the device's earlier one.
void SwitchNothing(const std::string&, int, int, int, SwitchPlan*) {}

// A matrix whose model ends with '*' switches on release too, as does the UQX-07.
bool SwitchesOnRelease(const std::string& model)
{
    // For example, "M*" switches on release. An empty model does not, and the emptiness check
    // guards back().
    return (!model.empty() && model.back() == '*') || ModelIs(model, kUQX07Model);
}

int ScreenCount(const NDECOLLATOR_RESOURCE& record)
{
    const auto screens = record.extra.find(std::string(kNScreenKey));
    // A missing entry means one screen; a present one is read as a decimal integer.
    return screens == record.extra.end() ? 1 : DecimalToInt32(screens->second);
}

} // namespace

void BuildMatrixNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<MATRIX_RESOURCE>(resource);
    if (!record)
        return;
    const bool epMatrix = ModelIs(record->model, kBex5500EPModel);
    auto node = epMatrix ? EpNodeOverRecord<MySPathDevice<SPathMatrix>>(*record)
                         : NodeOverRecord<MySPathDevice<SPathMatrix>>(*record);
    if (epMatrix) {
        // The EP matrix records audio switches, and its release always records.
        node->onConnect = &RecordAudioSwitch;
        node->onDisconnect = &RecordAudioSwitchAlways;
    } else {
        if (ModelContains(record->model, kIpVideoInMark)) {
            std::shared_ptr<CMWSChannelRule> rule;
            AcquireMWSChannelRule(record->model, CSPathFinder::GetInstance(), rule, record->oid);
            node->inportRule = rule;
        }
        node->onConnect = &RecordMatrixSwitch;
        node->onDisconnect = SwitchesOnRelease(record->model) ? &RecordMatrixSwitch : &SwitchNothing;
    }
    nodes.push_back(std::move(node));
}

void BuildDecoderNode(const ZOLT_RESOURCE_PTR& resource, SPathNodeList& nodes)
{
    const auto* record = RecordAs<NDECOLLATOR_RESOURCE>(resource);
    if (!record)
        return;
    auto node = NodeOverRecord<MySPathDevice<SPathNDecollator>>(*record);
    node->onConnect = &RecordFirstSwitch;
    node->onDisconnect = &RecordDecoderSwitch;
    CSPathFinder& finder = CSPathFinder::GetInstance();
    const bool kb04 = ModelIs(record->model, kKB04Model);
    const bool uqx07 = ModelIs(record->model, kUQX07Model);
    if (kb04) {
        std::shared_ptr<CKB04InportRule> rule;
        AcquireKB04InportRule(record->model, finder, rule, record->oid);
        node->inportRule = rule;
    } else if (uqx07) {
        const int screens = ScreenCount(*record);
        std::shared_ptr<CUQX07InportRule> rule;
        AcquireUQX07InportRule(record->model, finder, rule, record->oid);
        // The factory may leave the rule null. The screen count is set only on a rule it returned,
        // and the result is assigned either way.
        if (rule)
            rule->screenCount = screens;
        node->inportRule = rule;
    }
    // Reporting depends on the model alone, not on whether the factory returned a rule.
    if (kb04 || uqx07) {
        node->onConnected = &RecordRuleAccepted;
        node->onDisconnected = &RecordRuleReleased;
    }
    nodes.push_back(std::move(node));
}
