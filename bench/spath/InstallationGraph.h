#pragma once

#include "model/records/ResourceRecords.h"
#include "spath/graph/SPathResourceStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A control room at a scale given in percent of the named installation (100: 500 signals, a 288 x 288 and a
// 96 x 96 matrix with 16 trunks from the small one into the big one, 180 IP cameras whose encoders feed the
// IP-video hub, 8 decoders that take four streams each from the hub into the big matrix, and 4 walls of 32 cubes,
// each cube fed by its own output of the big matrix and by the cube before it through loop-through). Signals
// beyond the matrices' inputs stand unconnected.
class CInstallation : public ISPathResourceStore {
public:
    explicit CInstallation(int percent);
    ~CInstallation() override;
    CInstallation(const CInstallation&) = delete;
    CInstallation& operator=(const CInstallation&) = delete;

    // Empties the route graph and imports every device of the installation through the node builders.
    void BuildGraph() const;

    const std::vector<ZOLT_RESOURCE_PTR>& Records() const { return records_; }
    // Signals on a matrix input, and signals that reach nothing.
    const std::vector<std::string>& ConnectedSignals() const { return connected_; }
    const std::vector<std::string>& LooseSignals() const { return loose_; }
    const std::vector<std::vector<std::string>>& Walls() const { return walls_; }

    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) override;
    ZOLT_RESOURCE_PTR GetResourceByProvider(int type, const std::string& oid) override;

private:
    void Put(ZOLT_RESOURCE_PTR record);
    void AddSignals(int count, int cameras);
    void AddMatrices(int bigPorts, int smallPorts, int trunks, int decoders);
    void AddCameras(int cameras);
    void AddDecoders(int decoders);
    void AddWalls(int walls);

    std::vector<ZOLT_RESOURCE_PTR> records_;
    std::map<std::pair<int, std::string>, ZOLT_RESOURCE_PTR> byKey_;
    std::vector<std::string> connected_, loose_;
    std::vector<std::vector<std::string>> walls_;
};
