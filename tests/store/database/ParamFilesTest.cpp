/*
 * Tests parameter files in the resource database. It covers storing a file for a signal across
 * PARAM_TABLE and SIGNAL_PARAM_FILE, and looking parameters up by a device key, widened by handle.
 * It also covers the default document used with the usedefault flag, listing and removing files,
 * undoing a half-done store, and the round trip of the parameter document text. KeyOf builds every
 * key for one processor model with the HDMI output.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/database/ParamDocument.h"
#include "store/rows/ResDbStatus.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The output number that the store writes as HDMI.
constexpr int HDMI = 7;

PARAM_FILE_KEY KeyOf(const std::string& device, int channel, int handle = 0)
{
    PARAM_FILE_KEY key;
    key.deviceid = device;
    key.type = RT_PROCESSOR;
    key.channel = channel;
    key.output = HDMI;
    key.handle = handle;
    key.model = "P-100";
    return key;
}

class ParamFiles : public ResDbProviderTest {
protected:
    RESULT_STATUS Store(const std::string& file, const std::string& signal, const PARAM_FILE_KEY& key,
        const PARAM_LIST& params)
    {
        RESULT_STATUS status;
        functions.StoreParamFile(nullptr, file, signal, key, params, status);
        return status;
    }
    // The parameters that apply, with the file name that the look-up settled on.
    std::pair<std::string, PARAM_LIST> Lookup(const std::string& signal, const PARAM_FILE_KEY& key)
    {
        std::pair<std::string, PARAM_LIST> found;
        EXPECT_EQ(functions.GetParamXml(nullptr, signal, key, found.first, found.second), ResDbStatus(RESDB_OK));
        return found;
    }
    std::list<std::string> FileNames()
    {
        std::list<std::string> names;
        EXPECT_EQ(functions.ListParamFiles(nullptr, names), ResDbStatus(RESDB_OK));
        return names;
    }
};

TEST_F(ParamFiles, AStoredFileIsTheSignalsAndALookUpWidensToAnyChannelOnlyForHandlesOneAndTwo)
{
    const PARAM_LIST params{{"bright", "50"}, {"contrast", "40"}};
    // An empty file name is refused with this status and writes nothing.
    EXPECT_EQ(Store("", "KOLM_SIGNAL.S", KeyOf("D", 2), params).Value(), 1125904201814017u);
    EXPECT_THAT(RawValues("SELECT count(*) FROM PARAM_TABLE;"), ElementsAre("0"));

    ASSERT_EQ(Store("F1", "KOLM_SIGNAL.S", KeyOf("D", 2), params), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Raw("SELECT PARAM_FILE, DEVICE_ID, DEVICE_TYPE, CHANNEL, SIGNAL_OUTPUT, MODEL FROM PARAM_TABLE;"),
        (RAW_ROWS{{"F1", "D", "KOLM_PROCESSOR", "2", "HDMI", "P-100"}}));
    EXPECT_EQ(Raw("SELECT SIGNAL_ID, PARAM_FILE FROM SIGNAL_PARAM_FILE;"), (RAW_ROWS{{"KOLM_SIGNAL.S", "F1"}}));

    struct CASE {
        PARAM_FILE_KEY key;
        bool found;
    };
    // Handle 0 needs the same device and channel; handles 1 and 2 accept any channel and then any
    // device; handle 3 widens to nothing.
    const CASE cases[] = {
        {KeyOf("D", 2, 0), true},
        {KeyOf("D", 5, 0), false},
        {KeyOf("D", 5, 1), true},
        {KeyOf("D", 5, 2), true},
        {KeyOf("E", 5, 1), true}, // then any device
        {KeyOf("E", 2, 0), false},
        {KeyOf("D", 5, 3), false},
    };
    for (const CASE& each : cases) {
        const auto [file, found] = Lookup("KOLM_SIGNAL.S", each.key);
        // The signal's file name is returned even when no row matches the key, together with an
        // empty list.
        EXPECT_EQ(file, "F1");
        EXPECT_EQ(found, each.found ? params : PARAM_LIST()) << each.key.deviceid << " channel " << each.key.channel
                                                              << " handle " << each.key.handle;
    }
}

TEST_F(ParamFiles, WithTheUseDefaultFlagASignalWithoutFileGetsTheDefaultDocumentOfItsKey)
{
    std::string document;
    BuildParamDocument({{"gamma", "2.2"}}, document);
    // A default row: empty device, channel -1 and the __default__ name; the built document is
    // bound to the ? parameter.
    ExecuteBound(db,
        "INSERT INTO PARAM_TABLE (PARAM_FILE, DEVICE_ID, DEVICE_TYPE, CHANNEL, SIGNAL_OUTPUT, PARAM_XML, MODEL) "
        "VALUES ('__default__', '', 'KOLM_PROCESSOR', -1, 'HDMI', ?, 'P-100');",
        document);
    PARAM_FILE_KEY key = KeyOf("D", 2);
    key.usedefault = true;

    // With usedefault set, a signal with no file gets the default row matching the key's model,
    // with an empty file name.
    EXPECT_EQ(Lookup("KOLM_SIGNAL.none", key), std::make_pair(std::string(), PARAM_LIST{{"gamma", "2.2"}}));
    key.model = "P-200";
    // Another model finds no default, and without the flag none is used; the default row is never
    // listed as a file.
    EXPECT_EQ(Lookup("KOLM_SIGNAL.none", key).second, PARAM_LIST());
    key.model = "P-100";
    key.usedefault = false;
    EXPECT_EQ(Lookup("KOLM_SIGNAL.none", key).second, PARAM_LIST());
    EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(ParamFiles, FilesAreListedWithoutTheDefaultsAndRemovedFromBothTables)
{
    Exec("INSERT INTO PARAM_TABLE (PARAM_FILE, DEVICE_ID) VALUES ('__default__', 'D');");
    // F1 serves two signals; the listing shows it once and leaves out the __default__ row.
    ASSERT_EQ(Store("F1", "KOLM_SIGNAL.S", KeyOf("D", 2), {}), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Store("F1", "KOLM_SIGNAL.T", KeyOf("D", 3), {}), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Store("F2", "KOLM_SIGNAL.U", KeyOf("D", 2), {}), ResDbStatus(RESDB_OK));
    EXPECT_THAT(FileNames(), ElementsAre("F1", "F2"));

    RESULT_STATUS status;
    // Removing F1 deletes both its PARAM_TABLE rows and both signal links, while the default row
    // and F2 stay.
    functions.RemoveParamFile(nullptr, "F1", status);

    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT PARAM_FILE FROM PARAM_TABLE ORDER BY PARAM_FILE;"), ElementsAre("__default__", "F2"));
    EXPECT_THAT(RawValues("SELECT SIGNAL_ID FROM SIGNAL_PARAM_FILE;"), ElementsAre("KOLM_SIGNAL.U"));
    EXPECT_THAT(FileNames(), ElementsAre("F2"));
}

// The two rows of a file go in together or not at all.
TEST_F(ParamFiles, AFailingSecondRowUndoesTheFirst)
{
    // The trigger makes the link row fail after the PARAM_TABLE row went in; the count of 0 shows
    // that row was undone too.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON SIGNAL_PARAM_FILE BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_EQ(Store("F1", "KOLM_SIGNAL.S", KeyOf("D", 2), {{"a", "1"}}), ResDbStatus(RESDB_FAILED));
    EXPECT_THAT(RawValues("SELECT count(*) FROM PARAM_TABLE;"), ElementsAre("0"));
}

TEST(ParamDocument, AnEmptyListIsAnEmptyVDataAndListsRoundTripInOrder)
{
    std::string text;
    // An empty list still gives a VData element inside VResource.
    BuildParamDocument({}, text);
    EXPECT_EQ(text, "<VResource version=\"1\"><VData/></VResource>");
    PARAM_LIST read;
    ReadParamDocument(text, read);
    EXPECT_THAT(read, IsEmpty());

    // Characters special to XML must survive the round trip, and order is kept.
    const PARAM_LIST two{{"z", "1"}, {"a", "<&\""}};
    BuildParamDocument(two, text);
    ReadParamDocument(text, read);
    EXPECT_EQ(read, two);
}

} // namespace
