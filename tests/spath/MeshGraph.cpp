/*
 * Builds a layered mesh of matrix nodes and imports them into the visitor. Each layer holds
 * `width` matrices named by MeshMatrix, each with 16 ports. From the second layer on, each input
 * lists the same-numbered output of every matrix in the layer before as a feeder, unless its layer
 * is fed through the hub. FedThroughHub picks those hub-fed layers, whose inputs take IP-video
 * with no feeders, and the layer before them then emits IP-video.
 */
#include "spath/MeshGraph.h"

#include "spath/RouteNodes.h"
#include "spath/graph/SignalTypes.h"

namespace {

constexpr int kPorts = 16;
constexpr int kMeshHdmi = 7;

// True only for even layers of a ThroughHub mesh; with ThroughHub, layer 2 gives true and layer 3
// gives false.
bool FedThroughHub(int layer, SPathMeshKind kind)
{
    return kind == SPathMeshKind::ThroughHub && layer % 2 == 0;
}

} // namespace

std::string MeshMatrix(int layer, int index)
{
    return "L" + std::to_string(layer) + "M" + std::to_string(index);
}

void AddMesh(CSPathVistor& visitor, int layers, int width, SPathMeshKind kind)
{
    std::set<int> allInputs;
    for (int port = 1; port <= kPorts; ++port)
        allInputs.insert(port);
    SPathNodeList nodes;
    for (int layer = 1; layer <= layers; ++layer) {
        const bool hubInputs = FedThroughHub(layer, kind);
        // For a ThroughHub mesh of 3 layers, layer 1 outputs IP-video because layer 2 is hub-fed,
        // while layers 2 and 3 output kMeshHdmi; the last layer never looks past itself.
        const int outputType = layer < layers && FedThroughHub(layer + 1, kind) ? ST_IPVIDEO : kMeshHdmi;
        for (int index = 1; index <= width; ++index) {
            std::vector<SPATH_INPUT_DYNAMIC> inputs;
            std::vector<SPATH_OUTPUT_STATIC> outputs;
            for (int port = 1; port <= kPorts; ++port) {
                std::list<SPATH_HEADWATER> feeders;
                // The loop condition gives layer 1 and hub-fed layers no feeders; any other input
                // gets `width` feeders, all on the same port number.
                for (int upstream = 1; layer > 1 && !hubInputs && upstream <= width; ++upstream)
                    feeders.push_back({MeshMatrix(layer - 1, upstream), RT_MATRIX, port});
                inputs.push_back(Input(port, {hubInputs ? ST_IPVIDEO : kMeshHdmi}, std::move(feeders)));
                // Restricted outputs list all 16 inputs as available; the other kinds leave the
                // set empty.
                outputs.push_back(
                    Output(port, {outputType}, kind == SPathMeshKind::Restricted ? allInputs : std::set<int>{}));
            }
            nodes.push_back(MatrixNode(MeshMatrix(layer, index), std::move(inputs), std::move(outputs)));
        }
    }
    // All matrices reach the visitor in one call, after every layer is built.
    visitor.AddNodes(nodes);
}
