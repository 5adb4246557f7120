#pragma once

// Installs the SDK's own answers to what the cube drivers read: the SDK option table, the OSD key table, the
// cube model registry and the configuration folder. The tables are read as they stand at each call.
void InstallCubeSdkDriverHost();
