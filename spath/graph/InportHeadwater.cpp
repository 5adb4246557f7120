/*
 * Implements a road element's headwater with lazy look-ups: the device comes from the visitor
 * singleton, the key and output signal type from the signal resource or the device, each kept in
 * members after the first call. GetUpstream hands the search back to the generator with this
 * element's record and input.
 */
#include "spath/graph/InportHeadwater.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/GenSPathHeadwater.h"
#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathVistor.h"

CInportHeadwater::CInportHeadwater(const std::string& record, int type, int inport, int outport,
                                   int inportSignalType, int outportSignalType, IGenSPathHeadwater* generator)
    : upstreamRecord(&record), type(type), outport(outport), inport(inport), outportSignalType(outportSignalType),
      inportSignalType(inportSignalType), generator(generator)
{
}

std::shared_ptr<CSPathDevice> CInportHeadwater::GetDevice()
{
    if (!device)
        device = CSPathVistor::GetInstance().FindDevice(*upstreamRecord);
    return device;
}

const std::string* CInportHeadwater::GetKey()
{
    // key stays null when no device is found, so the look-up is tried again on the next call.
    if (key)
        return key;
    if (type == RT_SIGNAL) {
        GetSignalModel(*upstreamRecord, keyBuffer);
        key = &keyBuffer;
    } else if (const std::shared_ptr<CSPathDevice> found = GetDevice()) {
        key = &found->model;
    }
    return key;
}

int CInportHeadwater::GetOutportSignalType()
{
    // Zero means not known yet, so a looked-up type of 0 is looked up again on every call.
    if (outportSignalType != 0)
        return outportSignalType;
    if (type == RT_SIGNAL) {
        // The same look-up fills the model, so a later GetKey needs none.
        if (GetSignalTypeAndModel(*upstreamRecord, outportSignalType, keyBuffer))
            key = &keyBuffer;
    } else if (const std::shared_ptr<CSPathDevice> found = GetDevice()) {
        const std::shared_ptr<dynamic_outport_link> link = found->GetOutportLink(outport);
        outportSignalType = link ? link->SmallestSignalType() : 0;
    }
    return outportSignalType;
}

ISPathHeadwater* CInportHeadwater::GetUpstream()
{
    return generator ? generator->Get(*upstreamRecord, inport) : nullptr;
}
