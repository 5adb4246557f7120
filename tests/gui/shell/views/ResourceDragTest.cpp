/*
 * Round-trips resources through the drag MIME data: signals come back with oid, name, type and
 * signal type, a truncated payload yields nothing, and data under any other format name is
 * refused. A drag begun from the list saves the selected resources in list order.
 */
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/ResourceDrag.h"
#include "gui/shell/views/ResourceDragFormat.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/ResourceRecord.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<SIGNAL_RESOURCE> Signal(const std::string& oid, const std::string& name, int signalType)
{
    auto signal = Record<SIGNAL_RESOURCE>(oid, RT_SIGNAL, name);
    signal->output = signalType;
    return signal;
}

} // namespace

TEST(ResourceDrag, DraggedSignalsComeBackWithTheirIdentifiersNamesAndTypes)
{
    const std::unique_ptr<QMimeData> data =
        MakeResourceMimeData({Signal("KOLM_SIGNAL.a", "Cam 1", 7), Signal("KOLM_SIGNAL.b", "Desk <2> & co", 1)});

    ASSERT_TRUE(AcceptsResourceDrag(*data));
    const ZOLT_RESOURCE_LIST read = ReadResourceDragPayload(*data);
    ASSERT_EQ(read.size(), 2u);
    const struct {
        std::string oid;
        std::string name;
        int signalType;
    } expected[] = {{"KOLM_SIGNAL.a", "Cam 1", 7}, {"KOLM_SIGNAL.b", "Desk <2> & co", 1}};
    auto resource = read.begin();
    for (const auto& e : expected) {
        const auto* signal = dynamic_cast<const BASE_SIGNAL_RESOURCE*>(resource->get());
        ASSERT_TRUE(signal);
        EXPECT_EQ(signal->oid, e.oid);
        EXPECT_EQ(signal->name, e.name);
        EXPECT_EQ(signal->type, RT_SIGNAL);
        EXPECT_EQ(signal->output, e.signalType);
        ++resource;
    }
}

TEST(ResourceDrag, ATextThatDoesNotParseGivesNothing)
{
    QMimeData data;
    // The text breaks off inside an element.
    data.setData(ResourceDragMimeType(), "<VResource version=\"1\"><list><item oid=\"KOLM_SIGNAL.a\"/><item");

    EXPECT_TRUE(ReadResourceDragPayload(data).empty());
}

TEST(ResourceDrag, DragsOfOtherKindsOrOtherInstancesAreRefused)
{
    const std::unique_ptr<QMimeData> ours = MakeResourceMimeData({Signal("KOLM_SIGNAL.a", "Cam 1", 7)});
    QMimeData foreign;
    foreign.setText("KOLM_SIGNAL.a");
    QMimeData otherInstance;
    // The same bytes under another format name are refused, so acceptance rests on the format name
    // and not on the content.
    otherInstance.setData("application/x-korvanel-vresource-1", ours->data(ResourceDragMimeType()));

    for (const QMimeData* data : {&foreign, &otherInstance}) {
        EXPECT_FALSE(AcceptsResourceDrag(*data));
        EXPECT_TRUE(ReadResourceDragPayload(*data).empty());
    }
}

TEST(ResourceDrag, ADragFromTheListSavesTheSelectedResources)
{
    CKOLMResourceListView list;
    list.SetItems({Signal("KOLM_SIGNAL.a", "A", 7), Signal("KOLM_SIGNAL.b", "B", 7), Signal("KOLM_SIGNAL.c", "C", 7)});
    // Selected out of order; the saved list is still A then C, in list order.
    list.item(2)->setSelected(true);
    list.item(0)->setSelected(true);

    list.BeginDrag();

    ASSERT_EQ(list.SavedSelection().size(), 2u);
    EXPECT_EQ(list.SavedSelection().front()->name, "A");
    EXPECT_EQ(list.SavedSelection().back()->name, "C");
}
