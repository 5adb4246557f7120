#pragma once

#include <QPoint>

class CModalDriver;
class QWidget;

// The pointer of the X server and its keyboard's modifier keys, worked through xdotool as a person works them; the
// program gets its events from the X server as it gets a person's. Each gesture returns once xdotool has sent it and
// the program has taken its last event (the last button's release, for a move the pointer's arrival) with its handler
// of it run to the end, or fails the test after a bound; what the program posted to itself meanwhile may still be
// waiting. Points are in the widget's coordinates.

// The pointer must be elsewhere: a pointer already at the point makes no event to wait for.
void XMoveTo(const QWidget& widget, const QPoint& point);
// Presses the button at the point, holds it as a person does (150 ms) and lets it go. Like a double click it begins
// once the program holds no button: a click in a menu or dialog that a press opened waits for that press's release.
void XClick(const QWidget& widget, const QPoint& point, int button = 1);
// Two clicks 80 ms apart, well within the platform's double-click time.
void XDoubleClick(const QWidget& widget, const QPoint& point);
// Presses the left button at the first point, moves the pointer in eight steps to the second and lets it go there;
// the points lie at least eight pixels apart.
void XDrag(const QWidget& from, const QPoint& fromPoint, const QWidget& to, const QPoint& toPoint);

// Holds the modifier key (Qt::Key_Control or Qt::Key_Shift) down, or lets it go: returns once the program's query
// of the keyboard tells it so.
void XHoldModifier(Qt::Key key, bool down);

// The next popup menu that the program opens: once it is on the screen, the command's item is clicked in it
// through the X server.
void ExpectMenuClickThroughX(CModalDriver& driver, int command);
