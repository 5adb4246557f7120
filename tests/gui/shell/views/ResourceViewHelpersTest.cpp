/*
 * Tests the helpers shared by the resource views: making new oids, choosing an image index per
 * resource, giving a type's display text, and moving a popup position onto a screen's work area.
 * Most cases are tables checked in a loop. The popup test builds its cases from the primary
 * screen's available geometry, so it adapts to the machine it runs on.
 */
#include "gui/shell/views/ResourceCommands.h"
#include "gui/shell/views/ResourceViewHelpers.h"
#include "model/vocabulary/ResourceTypes.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <regex>

namespace {

// Builds a signal record whose output field holds the signal type. The image lookup reads that
// field for signals.
std::shared_ptr<BASE_SIGNAL_RESOURCE> SignalOfType(int signalType)
{
    auto signal = std::make_shared<BASE_SIGNAL_RESOURCE>();
    signal->type = RT_SIGNAL;
    signal->output = signalType;
    return signal;
}

} // namespace

TEST(ResourceViewHelpers, NewIdentifiersNameTheTableAndSortInCallOrder)
{
    // Two calls in a row must compare in call order, so oids sort by creation. The form is the
    // type's table name, a dot, then a lowercase hex id in 8-4-4-4-12 groups. A type with no table
    // name gets the prefix "RT_NOTSUPPORTED.".
    const std::string first = NewResourceOid(RT_SIGNAL);
    const std::string second = NewResourceOid(RT_SIGNAL);

    const std::regex form("^KOLM_SIGNAL\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_LT(first, second);
    EXPECT_EQ(NewResourceOid(0x7777).rfind("RT_NOTSUPPORTED.", 0), 0u);
}

TEST(ResourceViewHelpers, ImageIndicesFollowTheTypeAndASignalsSignalType)
{
    // A plain ZOLT_RESOURCE of type RT_SIGNAL gets 0, so signal images need the signal record and
    // its output. An unknown signal type such as 99, and a type with no image such as RT_VWALL,
    // also give 0.
    const struct {
        const char* what;
        ZOLT_RESOURCE_PTR resource;
        int image;
    } cases[] = {
        {"group", std::make_shared<ZOLT_RESOURCE>("g", RT_GROUP, ""), 1},
        {"scene", std::make_shared<ZOLT_RESOURCE>("s", RT_SCENE, ""), 3},
        {"scheme", std::make_shared<ZOLT_RESOURCE>("p", RT_SCHEME, ""), 18},
        {"matrix", std::make_shared<ZOLT_RESOURCE>("m", RT_MATRIX, ""), 2},
        {"HDMI signal", SignalOfType(7), 10},
        {"VIDEO signal", SignalOfType(1), 15},
        {"IPVIDEO-4K signal", SignalOfType(129), 11},
        {"signal of an unknown type", SignalOfType(99), 0},
        {"type 3 that is no signal record", std::make_shared<ZOLT_RESOURCE>("x", RT_SIGNAL, ""), 0},
        {"wall", std::make_shared<ZOLT_RESOURCE>("w", RT_VWALL, ""), 0},
    };
    // Each failure is tagged with the case's description, so a table row that fails can be told
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(GetResourceImageIndex(*c.resource), c.image) << c.what;
}

TEST(ResourceViewHelpers, TypeTexts)
{
    EXPECT_EQ(GetResourceTypeText(RT_SIGNAL), "Signal");
    EXPECT_EQ(GetResourceTypeText(RT_SCENE), "Scene");
    EXPECT_EQ(GetResourceTypeText(RT_SCHEME), "Scheme");
    EXPECT_EQ(GetResourceTypeText(RT_MATRIX), "Matrix");
    // RT_UNIT shows as "Cube". A type with no text, such as RT_VWALL, shows "Unknown".
    EXPECT_EQ(GetResourceTypeText(RT_UNIT), "Cube");
    EXPECT_EQ(GetResourceTypeText(RT_VWALL), "Unknown");
}

TEST(ResourceViewHelpers, APopupOffEveryScreenMovesSidewaysOntoTheNearestWorkArea)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // A cursor inside the work area is kept as is. A cursor 500 pixels past either side is pulled
    // to that edge, and y is kept even when it lies 900 pixels below the bottom, so only the
    // horizontal position is corrected.
    const struct {
        QPoint cursor;
        QPoint popup;
    } cases[] = {
        {work.center(), work.center()},
        {QPoint(work.right() + 500, work.top() + 10), QPoint(work.right(), work.top() + 10)},
        {QPoint(work.left() - 500, work.bottom() + 900), QPoint(work.left(), work.bottom() + 900)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepPopupOnScreen(c.cursor), c.popup);
}
