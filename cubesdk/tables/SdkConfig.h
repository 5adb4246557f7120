#pragma once

// Loads the SDK's settings at start, after the operation, model and OSD key tables were built: the option table
// from "LCDSDKConfig.xml" (exactly the five defaults when the file does not load), the screen-protection table
// from "AutoScreenProtects.xml" with its actions. Then the drivers read these tables.
void LoadSdkConfig();
