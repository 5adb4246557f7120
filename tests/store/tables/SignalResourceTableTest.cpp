/*
 * Tests the columns that CSignalResourceTable adds, covering how output, model, audio settings and
 * extra parameters are written and read back. It also checks that insert and update refuse
 * duplicate names, case-folded duplicate OIDs and records that are not full signals. The
 * SignalTable fixture calls the table's Insert and Update directly as KOLM_CLIENT.admin, and
 * Update stores the reported group in currentGroup.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResourceDbFixture.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/SignalResourceTable.h"

#include <gmock/gmock.h>

namespace {

// output is given as a number and stored under a name. extra holds one parameter, so the round
// trip can compare maps.
SIGNAL_RESOURCE Signal(const std::string& oid, const std::string& name, int output)
{
    SIGNAL_RESOURCE signal;
    signal.oid = oid;
    signal.type = RT_SIGNAL;
    signal.name = name;
    signal.output = output;
    signal.model = "Camera X";
    signal.attachaudio = true;
    signal.soundchannels = 2;
    signal.extra = {{"url", "rtsp://10.0.0.5/live"}};
    return signal;
}

class SignalTable : public ResourceDbTest {
protected:
    // Signals land in KOLM_GROUP.cams unless a group is given.
    RESULT_STATUS Insert(const ZOLT_RESOURCE& signal, const std::string& group = "KOLM_GROUP.cams")
    {
        RESULT_STATUS status;
        signals.Insert(db, "KOLM_CLIENT.admin", group, signal, status);
        return status;
    }
    RESULT_STATUS Update(const ZOLT_RESOURCE& signal)
    {
        RESULT_STATUS status;
        signals.Update(db, signal, status, currentGroup);
        return status;
    }

    CSignalResourceTable signals;
    std::string currentGroup;
};

TEST_F(SignalTable, AnIpVideoSignalIsStoredByNameAndFoundByTheOutputFilter)
{
    ASSERT_EQ(Insert(Signal("KOLM_SIGNAL.1", "Gate", 3)), ResDbStatus(RESDB_OK));
    // Output 3 is stored as IPVIDEO and booleans as 'true' or 'false'.
    EXPECT_EQ(Raw("SELECT OUTPUT, MODEL, GROUPID, ATTACHAUDIO, SOUNDCHANNELS FROM KOLM_SIGNAL;"),
        (RAW_ROWS{{"IPVIDEO", "Camera X", "KOLM_GROUP.cams", "true", "2"}}));

    ZOLT_RESOURCE_LIST list;
    // Filter 4 selects the IPVIDEO row and returns it as a full SIGNAL_RESOURCE, extra included.
    EXPECT_EQ(signals.ListFiltered(db, 4, list), ResDbStatus(RESDB_OK));
    ASSERT_EQ(list.size(), 1u);
    const auto* read = dynamic_cast<SIGNAL_RESOURCE*>(list.front().get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, RT_SIGNAL);
    EXPECT_EQ(read->output, 3);
    EXPECT_EQ(read->model, "Camera X");
    EXPECT_TRUE(read->attachaudio);
    EXPECT_EQ(read->soundchannels, 2);
    EXPECT_EQ(read->extra, Signal("", "", 0).extra);
}

TEST_F(SignalTable, BriefRowsCarryEverythingButTheExtraParameters)
{
    // Written by hand with a lowercase output name, NULL extra and NULL sound channels, and no
    // ATTACHAUDIO.
    Exec("INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL, EXTRA, SOUNDCHANNELS) VALUES "
         "('KOLM_SIGNAL.1', 'Gate', 'ipvideo', 'Cam', NULL, NULL);");
    ZOLT_RESOURCE_LIST list;
    EXPECT_EQ(signals.ListAll(db, "KOLM_CLIENT.admin", false, list), ResDbStatus(RESDB_OK));
    ASSERT_EQ(list.size(), 1u);
    // This listing returns BASE_SIGNAL_RESOURCE, not SIGNAL_RESOURCE, so extra is not read.
    EXPECT_FALSE(dynamic_cast<SIGNAL_RESOURCE*>(list.front().get()));
    const auto* brief = dynamic_cast<BASE_SIGNAL_RESOURCE*>(list.front().get());
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->output, 3) << "the output name is read without regard to case";
    EXPECT_EQ(brief->model, "Cam");
    // ATTACHAUDIO was left unset in the insert and reads as false.
    EXPECT_FALSE(brief->attachaudio);
    EXPECT_EQ(brief->soundchannels, 0) << "a NULL column reads as 0, not the record's default";
}

TEST_F(SignalTable, AnUpdateRewritesTheRowAndKeepsItsGroup)
{
    ASSERT_EQ(Insert(Signal("KOLM_SIGNAL.1", "Gate", 3)), ResDbStatus(RESDB_OK));
    SIGNAL_RESOURCE changed = Signal("KOLM_SIGNAL.1", "Main gate", 17);
    changed.extra.clear();
    changed.attachaudio = false;
    ASSERT_EQ(Update(changed), ResDbStatus(RESDB_OK));
    // The group set at insert is kept and reported through currentGroup.
    EXPECT_EQ(currentGroup, "KOLM_GROUP.cams");
    // Output 17 is stored as VLINK. The emptied extra map is still written as a document with an
    // empty VData element, not as NULL.
    EXPECT_EQ(Raw("SELECT NAME, OUTPUT, GROUPID, ATTACHAUDIO, EXTRA FROM KOLM_SIGNAL;"),
        (RAW_ROWS{{"Main gate", "VLINK", "KOLM_GROUP.cams", "false", "<VResource version=\"1\"><VData/></VResource>"}}));
}

TEST_F(SignalTable, ChangesThatDoNotFitAreRefused)
{
    ASSERT_EQ(Insert(Signal("KOLM_SIGNAL.1", "Gate", 3)), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(Signal("KOLM_SIGNAL.2", "Yard", 3)), ResDbStatus(RESDB_OK));
    // Renaming signal 2 to Gate clashes with signal 1.
    EXPECT_EQ(Update(Signal("KOLM_SIGNAL.2", "Gate", 3)), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(Insert(Signal("KOLM_SIGNAL.3", "Gate", 3)), ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    // OID uniqueness ignores case.
    EXPECT_EQ(Insert(Signal("kolm_signal.1", "Other", 3)), ResDbStatus(RESDB_OID_NOT_UNIQUE));
    const BASE_SIGNAL_RESOURCE brief;
    // A default BASE_SIGNAL_RESOURCE lacks the full signal fields, so both insert and update
    // return RESDB_NOT_CHANGED.
    EXPECT_EQ(Insert(brief), ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(Update(brief), ResDbStatus(RESDB_NOT_CHANGED));
    // After every refusal, only the two rows inserted first remain.
    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_SIGNAL ORDER BY NAME;"), (std::vector<std::string>{"Gate", "Yard"}));
}

} // namespace
