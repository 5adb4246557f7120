/*
 * Implements the IP-video input rules: a model check against the accepted list, then one stream
 * per input, tracked in a map from input port to stream use counts. The shared CheckInput,
 * OccupyInput and ReleaseInput take the map to work on. This lets UQX07 keep audio and video
 * apart, while the others use videoInputs only. The Tarn and preview rules override Check and make
 * no busy test.
 */
#include "spath/rules/IpVideoRules.h"

#include "core/options/ServerConfig.h"
#include "platform/Text.h"
#include "spath/graph/SPathHeadwater.h"
#include "spath/graph/SignalTypes.h"
#include "spath/rules/ModelLists.h"

namespace {

SPATH_STREAM_KEY StreamOf(ISPathHeadwater& source)
{
    // The source's inport serves as its channel, so two channels of one source are different
    // streams.
    return {source.GetInport(), source.GetRecord()};
}

} // namespace

void CIpVideoRule::Configure(const std::string& name)
{
    LoadAcceptedModels(name, acceptedModels);
    std::string matrix;
    GetServerConfigString(name, "EnableIpVideoMatrix", matrix);
    // An empty setting leaves matrixEnabled as it was.
    if (!matrix.empty())
        matrixEnabled = EqualsNoCase(matrix, "true");
    // The -1 guard reads the source limit only once, although Configure runs at every acquisition.
    if (sourceLimit == -1)
        sourceLimit = GetServerConfigInt(name, 1);
}

int CIpVideoRule::GetSourceLimit(int, const std::set<int>& signalTypes)
{
    // An input without IP video carries one source.
    return signalTypes.count(ST_IPVIDEO) > 0 ? sourceLimit : 1;
}

int CIpVideoRule::GetSourceCount(int port)
{
    const auto streams = videoInputs.find(port);
    return streams == videoInputs.end() ? 0 : static_cast<int>(streams->second.size());
}

bool CIpVideoRule::AcceptsModel(const std::string& model)
{
    return HasModel(acceptedModels.get(), model);
}

void CIpVideoRule::ListModels(SPATH_MODEL_SET& models, int)
{
    if (acceptedModels)
        models.insert(acceptedModels->begin(), acceptedModels->end());
}

bool CIpVideoRule::IsAccepted(ISPathHeadwater& source)
{
    const std::string* model = source.GetKey();
    return model && HasModel(acceptedModels.get(), *model);
}

RESULT_STATUS CIpVideoRule::CheckInput(const SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal,
                                       ISPathHeadwater& source)
{
    if (inportSignal != ST_IPVIDEO)
        return kRuleAllowed;
    if (!IsAccepted(source))
        return kRuleModelRefused;
    const auto streams = inputs.find(inport);
    // For example, with input 3 carrying (1, A), (1, A) again passes, while (2, A) or (1, B) gets
    // the busy answer.
    if (streams != inputs.end() && !streams->second.empty() && streams->second.count(StreamOf(source)) == 0)
        return busyAnswer_;
    return kRuleAllowed;
}

int CIpVideoRule::OccupyInput(SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal, ISPathHeadwater& source)
{
    // Answers the new count: a stream's first use answers 1, its second answers 2.
    return inportSignal == ST_IPVIDEO ? ++inputs[inport][StreamOf(source)] : -1;
}

int CIpVideoRule::ReleaseInput(SPATH_INPUT_STREAMS& inputs, int inport, int inportSignal, ISPathHeadwater& source,
                               bool dropEmptyInput)
{
    if (inportSignal != ST_IPVIDEO)
        return -1;
    const auto streams = inputs.find(inport);
    if (streams == inputs.end())
        return -1;
    const auto stream = streams->second.find(StreamOf(source));
    if (stream == streams->second.end())
        return -1;
    // A stream used twice answers 1 on its first release, and 0 on its second, when it is erased.
    if (--stream->second > 0)
        return stream->second;
    streams->second.erase(stream);
    if (dropEmptyInput && streams->second.empty())
        inputs.erase(streams);
    return 0;
}

RESULT_STATUS CIpVideoRule::Check(int inport, int inportSignal, int, int, ISPathHeadwater& source)
{
    return CheckInput(videoInputs, inport, inportSignal, source);
}

int CIpVideoRule::Occupy(int inport, int inportSignal, int, int, ISPathHeadwater& source)
{
    return OccupyInput(videoInputs, inport, inportSignal, source);
}

int CIpVideoRule::Release(int inport, int inportSignal, int, int, ISPathHeadwater& source)
{
    // Empty inputs stay listed here, and GetSourceCount counts them as 0.
    return ReleaseInput(videoInputs, inport, inportSignal, source, false);
}

RESULT_STATUS CTarnIpVideoRule::Check(int, int inportSignal, int, int, ISPathHeadwater& source)
{
    return inportSignal == ST_IPVIDEO && !IsAccepted(source) ? kRuleModelRefused : kRuleAllowed;
}

RESULT_STATUS CIPVideoPreviewRule::Check(int, int inportSignal, int, int, ISPathHeadwater& source)
{
    // An absent or empty accepted list lets every model in. No busy test is made, so an input
    // takes any number of streams.
    if (inportSignal != ST_IPVIDEO || !acceptedModels || acceptedModels->empty())
        return kRuleAllowed;
    return IsAccepted(source) ? kRuleAllowed : kRuleModelRefused;
}

SPATH_INPUT_STREAMS& CUQX07InportRule::Inputs(int outportSignal)
{
    // Only an output signal of AUDIO picks the audio map.
    return outportSignal == ST_AUDIO ? audioInputs : videoInputs;
}

RESULT_STATUS CUQX07InportRule::Check(int inport, int inportSignal, int, int outportSignal, ISPathHeadwater& source)
{
    return CheckInput(Inputs(outportSignal), inport, inportSignal, source);
}

int CUQX07InportRule::Occupy(int inport, int inportSignal, int, int outportSignal, ISPathHeadwater& source)
{
    return OccupyInput(Inputs(outportSignal), inport, inportSignal, source);
}

int CUQX07InportRule::Release(int inport, int inportSignal, int, int outportSignal, ISPathHeadwater& source)
{
    return ReleaseInput(Inputs(outportSignal), inport, inportSignal, source, true);
}
