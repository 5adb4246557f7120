#pragma once

// The controller module's offline test: while it answers true (offline-debug on), device ports make no
// connection. It answers false until the host hooks up its own test.
using CONTROLLER_OFFLINE_TEST = bool (*)();

// Installs the test (null restores the one that answers false) and returns the previous one.
CONTROLLER_OFFLINE_TEST SetControllerOfflineTest(CONTROLLER_OFFLINE_TEST test);
bool ControllerIsOffline();
