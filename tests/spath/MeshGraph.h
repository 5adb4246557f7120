#pragma once

#include "spath/graph/SPathVistor.h"

#include <string>

// A layered mesh of 16x16 matrices: `width` matrices per layer, output o of every matrix of a layer feeding input
// o of every matrix of the next layer. No signal is attached anywhere.
enum class SPathMeshKind {
    // Outputs free for any input.
    Free,
    // Every output lists the inputs that may be switched to it.
    Restricted,
    // Every second layer takes its inputs from the IP-video hub, which the layer before feeds.
    ThroughHub,
};

void AddMesh(CSPathVistor& visitor, int layers, int width, SPathMeshKind kind);
// The name of matrix `index` of layer `layer` (both from 1).
std::string MeshMatrix(int layer, int index);
