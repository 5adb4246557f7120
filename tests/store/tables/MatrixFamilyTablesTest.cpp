/*
 * Drives the device-family tables, the matrix table, the managed-device table and the tables the
 * factory creates for other device types, through insert, read, update and delete, checking the
 * channel rows in INCHANNELPORT and OUTCHANNELPORT. The Device template builds a full record of a
 * chosen class with two inputs, plus two outputs for classes derived from MATRIX_RESOURCE. The
 * fixture snapshots a device table with its side tables to prove that refused or failing writes
 * change nothing. The last test deletes a matrix group through the group table to check that
 * channels go with their devices.
 */
#include "support/DeviceChannels.h"
#include "store/ResourceDbFixture.h"
#include "TableCalls.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/GroupResourceTable.h"
#include "store/tables/MDeviceResourceTable.h"
#include "store/tables/MatrixResourceTable.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/ResourceTableFactory.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Family codes for ports; Describe prints them in brackets, so FAMILY_DRGB shows as [6].
constexpr int FAMILY_ARGB = 5;
constexpr int FAMILY_DRGB = 6;

// A full device record of the given class with two inputs, two outputs (where the class has outputs) and parameters.
template <class Record>
std::shared_ptr<Record> Device(const std::string& oid, int type, const std::string& name)
{
    auto device = std::make_shared<Record>();
    device->oid = oid;
    device->type = type;
    device->name = name;
    device->model = "model of " + name;
    device->ctrlstring = "tcp://10.0.0.5:4001";
    device->extra = {{"baud", "9600"}, {"note", "rack 2"}};
    // Input 1 carries one linked signal and input 2 none; the trailing 3 on input 2 shows as x3 in
    // Describe, while input 1 shows x1.
    device->inport = {Input(1, {FAMILY_DRGB}, {{"KOLM_SIGNAL.a", RT_SIGNAL, 0}}, "in one"),
                      Input(2, {FAMILY_ARGB}, {}, "in two", 3)};
    // Only classes derived from MATRIX_RESOURCE have outport, and if constexpr keeps the
    // assignment from being compiled for the others.
    if constexpr (std::is_base_of_v<MATRIX_RESOURCE, Record>)
        device->outport = {Output(1, {FAMILY_DRGB}, {1, 2}), Output(2, {FAMILY_ARGB, FAMILY_DRGB}, {2})};
    return device;
}

class MatrixFamily : public ResourceDbTest {
protected:
    RESULT_STATUS Insert(CZOLTResourceTable& table, const ZOLT_RESOURCE& device)
    {
        // Each table inserts under its own root group.
        return InsertResource(table, db, ADMIN, table.RootGroup(), device);
    }
    RAW_ROWS Snapshot(const std::string& table) const
    {
        return RawTables({table, "INCHANNELPORT", "OUTCHANNELPORT", "NDECOLLATOR", "NDECOLLATOR_WINDOW"});
    }
    size_t ChannelRows(const std::string& oid) const
    {
        // Both channel tables are counted together, so a fresh matrix from Device counts 2 inputs
        // plus 2 outputs, giving 4.
        return RawValues("SELECT OID FROM INCHANNELPORT WHERE OID = '" + oid + "' UNION ALL "
                         "SELECT OID FROM OUTCHANNELPORT WHERE OID = '" + oid + "';")
            .size();
    }

    CMatrixResourceTable matrices;
    CMDeviceResourceTable managed;
};

// Each type must come back from a detailed read in the exact class it was written as, with
// identical fields and ports. Brief lists return the base ZOLT_DEVICE_RESOURCE and keep the type.
TEST_F(MatrixFamily, EveryDeviceKindReadsBackInItsOwnClass)
{
    struct KindCase {
        int type;
        ZOLT_RESOURCE_PTR written;
        bool hasOutputs;
    };
    const KindCase cases[] = {
        {RT_MATRIX, Device<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Matrix"), true},
        {RT_MDEVICE, Device<MDEVICE_RESOURCE>("KOLM_MDEVICE.1", RT_MDEVICE, "Managed"), false},
        {RT_DVS, Device<DVS_RESOURCE>("KOLM_DVS.1", RT_DVS, "Dvs"), true},
        {RT_NDECOLLATOR, Device<NDECOLLATOR_RESOURCE>("KOLM_NDECOLLATOR.1", RT_NDECOLLATOR, "Decoder"), true},
        {RT_DISTRIBUTOR, Device<DISTRIBUTOR_RESOURCE>("KOLM_DISTRIBUTOR.1", RT_DISTRIBUTOR, "Distributor"), true},
        {RT_PREVIEW, Device<MDEVICE_RESOURCE>("KOLM_PREVIEW.1", RT_PREVIEW, "Preview"), false},
        {RT_LABEL_BOX, Device<MARK_BOX_RESOURCE>("KOLM_LABEL_BOX.1", RT_LABEL_BOX, "Label box"), true},
    };
    for (const KindCase& kind : cases) {
        const auto table = CreateResourceTable(kind.type);
        const auto& written = dynamic_cast<const MDEVICE_RESOURCE&>(*kind.written);
        ASSERT_EQ(Insert(*table, written), ResDbStatus(RESDB_OK)) << written.name;

        const ZOLT_RESOURCE_PTR read = ReadDetailed<ZOLT_RESOURCE>(*table, db, written.oid);
        ASSERT_TRUE(read) << written.name;
        EXPECT_EQ(typeid(*read), typeid(*kind.written)) << written.name;
        const auto& device = dynamic_cast<const MDEVICE_RESOURCE&>(*read);
        EXPECT_EQ(device.type, kind.type) << written.name;
        EXPECT_EQ(std::tie(device.name, device.model, device.ctrlstring, device.extra),
            std::tie(written.name, written.model, written.ctrlstring, written.extra))
            << written.name;
        EXPECT_EQ(Describe(device.inport), "1 [6] 'in one' x1 <KOLM_SIGNAL.a 3:0> | 2 [5] 'in two' x3") << written.name;
        EXPECT_EQ(device.output, 255) << written.name;
        EXPECT_EQ(device.inportcount, 2) << written.name;
        if (const auto* matrix = dynamic_cast<const MATRIX_RESOURCE*>(&device)) {
            EXPECT_EQ(Describe(matrix->outport), "1 [6] from {1 2} | 2 [5 6] from {2}") << written.name;
        }
        // Managed devices and previews read back with 0 outputs; every other kind has the 2
        // written.
        EXPECT_EQ(device.outportcount, kind.hasOutputs ? 2 : 0) << written.name;

        ZOLT_RESOURCE_LIST brief;
        ASSERT_EQ(table->ListAll(db, ADMIN, false, brief), ResDbStatus(RESDB_OK));
        ASSERT_EQ(brief.size(), 1u) << written.name;
        EXPECT_EQ(typeid(*brief.front()), typeid(ZOLT_DEVICE_RESOURCE)) << written.name;
        EXPECT_EQ(brief.front()->type, kind.type) << written.name;
    }
}

TEST_F(MatrixFamily, ADuplicateNameWritesNoChannelRows)
{
    ASSERT_EQ(Insert(matrices, *Device<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Main")), ResDbStatus(RESDB_OK));
    CapturedDebugOutput output;
    // The name Main is taken by KOLM_MATRIX.1. The exact status value is checked, none of the new
    // matrix's channel rows is written, and the first matrix keeps its 4.
    const RESULT_STATUS status = Insert(matrices, *Device<MATRIX_RESOURCE>("KOLM_MATRIX.2", RT_MATRIX, "Main"));
    EXPECT_EQ(status, ResDbStatus(RESDB_NAME_NOT_UNIQUE));
    EXPECT_EQ(status.Value(), 1125904201814018u);
    EXPECT_EQ(ChannelRows("KOLM_MATRIX.2"), 0u);
    EXPECT_EQ(ChannelRows("KOLM_MATRIX.1"), 4u);
}

TEST_F(MatrixFamily, AModifyRewritesTheNormalOutputsAndDropsOtherOutputTypes)
{
    auto matrix = Device<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Main");
    ASSERT_EQ(Insert(matrices, *matrix), ResDbStatus(RESDB_OK));
    // A hand-written output whose channel type is Signal, and a GROUPID set outside the table.
    Exec("INSERT INTO OUTCHANNELPORT VALUES ('KOLM_MATRIX.1', 7, 'ARGB/', '', 'Signal');");
    Exec("UPDATE KOLM_MATRIX SET GROUPID = 'KOLM_GROUP.racks';");

    matrix->name = "Renamed";
    matrix->outport = {Output(3, {FAMILY_ARGB}, {1})};
    matrix->inport.pop_back();
    // The update rewrites the outputs, leaving only channel 3 typed NORMAL and dropping the Signal
    // row. It also drops the removed second input and reports the group that was set by hand.
    const UPDATE_RESULT result = UpdateResourceInGroup(matrices, db, *matrix);

    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(result.group, "KOLM_GROUP.racks");
    EXPECT_THAT(Raw("SELECT NAME, GROUPID FROM KOLM_MATRIX;"), ElementsAre(ElementsAre("Renamed", "KOLM_GROUP.racks")));
    EXPECT_THAT(Raw("SELECT CHANNEL, CHANNEL_TYPE FROM OUTCHANNELPORT;"), ElementsAre(ElementsAre("3", "NORMAL")));
    EXPECT_THAT(RawValues("SELECT CHANNEL FROM INCHANNELPORT;"), ElementsAre("1"));
}

TEST_F(MatrixFamily, AManagedDeviceKeepsNoOutputs)
{
    ASSERT_EQ(Insert(managed, *Device<MDEVICE_RESOURCE>("KOLM_MDEVICE.1", RT_MDEVICE, "Camera")), ResDbStatus(RESDB_OK));
    // This output row is neither read back (outportcount 0) nor removed with the device, while the
    // input rows are removed.
    Exec("INSERT INTO OUTCHANNELPORT VALUES ('KOLM_MDEVICE.1', 1, 'ARGB/', '', 'NORMAL');");

    const auto read = ReadDetailed<MDEVICE_RESOURCE>(managed, db, "KOLM_MDEVICE.1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outportcount, 0);

    EXPECT_EQ(DeleteResource(managed, db, ADMIN, *read).status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(Raw("SELECT * FROM KOLM_MDEVICE;"), IsEmpty());
    EXPECT_THAT(Raw("SELECT * FROM INCHANNELPORT;"), IsEmpty());
    EXPECT_THAT(RawValues("SELECT OID FROM OUTCHANNELPORT;"), ElementsAre("KOLM_MDEVICE.1"));
}

TEST_F(MatrixFamily, AModifyOfAMissingDeviceWritesNoChannelRows)
{
    const auto missing = Device<MATRIX_RESOURCE>("KOLM_MATRIX.missing", RT_MATRIX, "Ghost");
    // A missing matrix gives RESDB_NOT_CHANGED, reports the matrix root as its group and writes no
    // channel rows.
    const UPDATE_RESULT result = UpdateResourceInGroup(matrices, db, *missing);
    EXPECT_EQ(result.status, ResDbStatus(RESDB_NOT_CHANGED));
    EXPECT_EQ(result.group, "KOLM_MATRIX.ROOT.ID");
    EXPECT_EQ(ChannelRows("KOLM_MATRIX.missing"), 0u);
}

TEST_F(MatrixFamily, AFailingSideRowLeavesTheDeviceAsItWas)
{
    auto matrix = Device<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Main");
    ASSERT_EQ(Insert(matrices, *matrix), ResDbStatus(RESDB_OK));
    const RAW_ROWS before = Snapshot("KOLM_MATRIX");
    // Only the changed record has input channel 9. Both the update and a fresh insert of it must
    // fail, leave the snapshot unchanged and put the trigger's message into the debug output.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON INCHANNELPORT WHEN NEW.CHANNEL = 9 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    CapturedDebugOutput output;
    matrix->name = "Renamed";
    matrix->outport.clear();
    matrix->inport.push_back(Input(9, {FAMILY_ARGB}));
    EXPECT_EQ(UpdateResource(matrices, db, *matrix), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot("KOLM_MATRIX"), before);

    matrix->oid = "KOLM_MATRIX.2";
    EXPECT_EQ(Insert(matrices, *matrix), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot("KOLM_MATRIX"), before);
    EXPECT_THAT(output.Text(), testing::HasSubstr("refused"));
}

TEST_F(MatrixFamily, ADeleteWhoseRowStaysKeepsItsChannels)
{
    ASSERT_EQ(Insert(matrices, *Device<MATRIX_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Main")), ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(matrices, *Device<MATRIX_RESOURCE>("KOLM_MATRIX.2", RT_MATRIX, "Spare")), ResDbStatus(RESDB_OK));
    // KOLM_MATRIX.1's delete is refused, so its 4 channel rows must stay. KOLM_MATRIX.2's delete
    // removes its row and every channel row, including the Signal output added by hand.
    Exec("INSERT INTO OUTCHANNELPORT VALUES ('KOLM_MATRIX.2', 7, 'ARGB/', '', 'Signal');");
    Exec("CREATE TRIGGER refuse BEFORE DELETE ON KOLM_MATRIX WHEN OLD.OID = 'KOLM_MATRIX.1' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const RAW_ROWS before = Snapshot("KOLM_MATRIX");

    CapturedDebugOutput output;
    EXPECT_EQ(DeleteResource(matrices, db, ADMIN, ZOLT_RESOURCE("KOLM_MATRIX.1", RT_MATRIX, "")).status,
        ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(Snapshot("KOLM_MATRIX"), before);

    EXPECT_EQ(DeleteResource(matrices, db, ADMIN, ZOLT_RESOURCE("KOLM_MATRIX.2", RT_MATRIX, "")).status,
        ResDbStatus(RESDB_OK));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_MATRIX;"), ElementsAre("KOLM_MATRIX.1"));
    EXPECT_EQ(ChannelRows("KOLM_MATRIX.2"), 0u);
    EXPECT_EQ(ChannelRows("KOLM_MATRIX.1"), 4u);
}

TEST_F(MatrixFamily, ARecordOfAnotherClassIsRefused)
{
    struct RefusedCase {
        int type;
        ZOLT_RESOURCE_PTR record;
    };
    // A bare device record, a managed-device record under the matrix type, a matrix record under
    // the decoder type and a plain record under the label-box type. Each table gives
    // RESDB_NOT_CHANGED for insert and update and writes no rows.
    const RefusedCase cases[] = {
        {RT_MDEVICE, std::make_shared<ZOLT_DEVICE_RESOURCE>()},
        {RT_MATRIX, Device<MDEVICE_RESOURCE>("KOLM_MATRIX.1", RT_MATRIX, "Managed")},
        {RT_NDECOLLATOR, Device<MATRIX_RESOURCE>("KOLM_NDECOLLATOR.1", RT_NDECOLLATOR, "Matrix")},
        {RT_LABEL_BOX, std::make_shared<ZOLT_RESOURCE>("KOLM_LABEL_BOX.1", RT_LABEL_BOX, "Plain")},
    };
    for (const RefusedCase& refused : cases) {
        const auto table = CreateResourceTable(refused.type);
        EXPECT_EQ(Insert(*table, *refused.record), ResDbStatus(RESDB_NOT_CHANGED)) << refused.type;
        EXPECT_EQ(UpdateResource(*table, db, *refused.record), ResDbStatus(RESDB_NOT_CHANGED)) << refused.type;
        EXPECT_THAT(Raw("SELECT * FROM " + table->TableName() + ";"), IsEmpty()) << refused.type;
    }
    EXPECT_THAT(Raw("SELECT * FROM INCHANNELPORT;"), IsEmpty());
}

TEST_F(MatrixFamily, DeletingAGroupOfMatricesDeletesThemWithTheirChannels)
{
    // The group row is written directly, with leaf KOLM_MATRIX under the matrix root, so the group
    // table treats matrices as its members.
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) "
         "VALUES ('KOLM_GROUP.racks', 'Racks', 'KOLM_MATRIX', 'KOLM_MATRIX.ROOT.ID');");
    for (const char* oid : {"KOLM_MATRIX.1", "KOLM_MATRIX.2"})
        ASSERT_EQ(InsertResource(matrices, db, ADMIN, "KOLM_GROUP.racks", *Device<MATRIX_RESOURCE>(oid, RT_MATRIX, oid)),
            ResDbStatus(RESDB_OK));
    ASSERT_EQ(Insert(matrices, *Device<MATRIX_RESOURCE>("KOLM_MATRIX.kept", RT_MATRIX, "Kept")), ResDbStatus(RESDB_OK));

    CGroupResourceTable groups;
    const DELETE_RESULT result = DeleteResource(groups, db, ADMIN, ZOLT_RESOURCE("KOLM_GROUP.racks", RT_GROUP, ""));

    EXPECT_EQ(result.status, ResDbStatus(RESDB_OK));
    // Names can be compared with oids because these two matrices were created with name equal to
    // oid.
    EXPECT_THAT(Names(result.furtherDeleted), testing::UnorderedElementsAre("KOLM_MATRIX.1", "KOLM_MATRIX.2"));
    EXPECT_THAT(RawValues("SELECT OID FROM KOLM_MATRIX;"), ElementsAre("KOLM_MATRIX.kept"));
    EXPECT_THAT(RawValues("SELECT DISTINCT OID FROM INCHANNELPORT UNION SELECT DISTINCT OID FROM OUTCHANNELPORT;"),
        ElementsAre("KOLM_MATRIX.kept"));
}

} // namespace
