#pragma once

#include <QPixmap>

// Korvanel's own 16x16 resource bitmaps 204 to 222 on a transparent ground: an unknown resource, a group, a
// matrix, a scene, the signal types (APP, ARGB, DP, DRGB, Dual-Link, HDMI-4K, HDMI, IPVIDEO-4K, IPVIDEO, SDI,
// SVIDEO, VIDEO, VLINK, YPbPr) and a scheme. A null pixmap for any other id.
QPixmap DrawResourceBitmap(int bitmapId);
