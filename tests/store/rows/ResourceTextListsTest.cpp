/*
 * Tests text helpers: signal-type and number sets are written with a slash after each element and
 * read back, and MapConstraintError turns SQLite error texts into ResDB status codes.
 */
#include "store/rows/ConstraintError.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/ResourceTextLists.h"

#include <gtest/gtest.h>

TEST(ResourceTextLists, SignalTypesAreWrittenAsNamesEachFollowedByASlash)
{
    EXPECT_EQ(SignalTypesToText({}), "");
    // Names come out in ascending numeric order, not input order, and a number with no name is
    // written as UNKNOWN.
    EXPECT_EQ(SignalTypesToText({17, 3, 1}), "VIDEO/IPVIDEO/VLINK/");
    EXPECT_EQ(SignalTypesToText({200}), "UNKNOWN/");
}

TEST(ResourceTextLists, SignalTypesAreReadIgnoringCaseAndEmptySegments)
{
    EXPECT_EQ(TextToSignalTypes("video//IPVIDEO/"), (std::set<int>{1, 3}));
    // An unknown name reads as 0 rather than being dropped.
    EXPECT_EQ(TextToSignalTypes("NoSuchType/"), (std::set<int>{0}));
    EXPECT_TRUE(TextToSignalTypes("").empty());
    EXPECT_TRUE(TextToSignalTypes("///").empty());
}

TEST(ResourceTextLists, NumbersRoundTripInAscendingOrder)
{
    EXPECT_EQ(NumbersToText({12, -1, 3}), "-1/3/12/");
    EXPECT_EQ(TextToNumbers("-1/3/12/"), (std::set<int>{-1, 3, 12}));
    EXPECT_EQ(TextToNumbers("7"), (std::set<int>{7}));
}

TEST(MapConstraintError, NamesTheColumnAndTheKindOfConstraint)
{
    struct Case {
        const char* text;
        uint32_t code;
    };
    // A composite UNIQUE failure listing NAME first counts as a name clash, a lowercase column
    // name still maps to the name code, and any non-constraint error falls back to RESDB_FAILED.
    const Case cases[] = {
        {"SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: KOLM_SIGNAL.NAME", RESDB_NAME_NOT_UNIQUE},
        {"SQLITE_CONSTRAINT[19]: column NAME is not unique", RESDB_NAME_NOT_UNIQUE},
        {"SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: KOLM_SIGNAL.OID", RESDB_OID_NOT_UNIQUE},
        {"SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: KOLM_GROUP.NAME, KOLM_GROUP.GROUPID", RESDB_NAME_NOT_UNIQUE},
        {"SQLITE_CONSTRAINT[19]: NOT NULL constraint failed: KOLM_SIGNAL.name", RESDB_NAME_CONSTRAINT},
        {"SQLITE_CONSTRAINT[19]: NOT NULL constraint failed: KOLM_SIGNAL.OID", RESDB_OID_CONSTRAINT},
        {"SQLITE_BUSY[5]: database is locked", RESDB_FAILED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapConstraintError(c.text), ResDbStatus(c.code)) << c.text;
}
