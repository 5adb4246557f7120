#pragma once

// The widgets need an application; without a display it runs on Qt's offscreen platform.
void EnsureApplication();
