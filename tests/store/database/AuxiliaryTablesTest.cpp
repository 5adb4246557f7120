/*
 * Tests the auxiliary tables of the resource database through its function table: UI descriptions
 * per type and model, matrix scripts, pixel data, and the model list built from both. It also
 * covers empty and failing reads, and the splitting of long request lists under the 999-parameter
 * limit that the fixture's statement log imposes. The helpers turn out-parameter statuses into
 * return values, so each step can be asserted in one line.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/rows/ResDbStatus.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AuxiliaryTables : public ResDbProviderTest {
protected:
    RESULT_STATUS ReplaceXmlUi(int type, const std::string& model, const std::string& xml)
    {
        RESULT_STATUS status;
        functions.ReplaceXmlUi(nullptr, type, model, xml, status);
        return status;
    }
    RESULT_STATUS ReplaceScript(const std::string& model, const std::string& script)
    {
        RESULT_STATUS status;
        functions.ReplaceMatrixScript(nullptr, model, script, status);
        return status;
    }
    RESULT_STATUS ReplacePixelData(const std::string& oid, const std::string& data)
    {
        RESULT_STATUS status;
        functions.ReplacePixelData(nullptr, oid, data, status);
        return status;
    }
    // Asks for each oid with an empty value. The function rewrites the list with the rows it
    // finds, and the sort makes the comparison independent of the order it returns them in.
    TEXT_PAIR_LIST PixelData(std::initializer_list<std::string> oids, bool exact)
    {
        TEXT_PAIR_LIST rows;
        for (const std::string& oid : oids)
            rows.emplace_back(oid, "");
        EXPECT_EQ(functions.GetPixelData(nullptr, rows, exact), ResDbStatus(RESDB_OK));
        rows.sort();
        return rows;
    }
};

TEST_F(AuxiliaryTables, AUiDescriptionIsReplacedPerModelAndTypeAndDeletedAlone)
{
    // Writing M1 twice leaves one row holding the later text, and the same model under another
    // type is a separate row.
    ASSERT_EQ(ReplaceXmlUi(RT_MATRIX, "M1", "<a/>"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(ReplaceXmlUi(RT_MATRIX, "M1", "<b/>"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(ReplaceXmlUi(RT_MATRIX, "M2", "<c/>"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(ReplaceXmlUi(RT_PROCESSOR, "M1", "<d/>"), ResDbStatus(RESDB_OK));
    EXPECT_EQ(Raw("SELECT TYPE, MODEL, XML FROM XML_UI ORDER BY TYPE, MODEL;"),
        (RAW_ROWS{{"KOLM_MATRIX", "M1", "<b/>"}, {"KOLM_MATRIX", "M2", "<c/>"}, {"KOLM_PROCESSOR", "M1", "<d/>"}}));

    MODEL_XML_MAP rows;
    // A request with no row, like none here, is left out of the map instead of mapping to an empty
    // text.
    EXPECT_EQ(functions.GetXmlUiRows(nullptr, {{RT_MATRIX, "M2"}, {RT_PROCESSOR, "M1"}, {RT_MATRIX, "none"}}, rows),
        ResDbStatus(RESDB_OK));
    EXPECT_EQ(rows, (MODEL_XML_MAP{{RT_MATRIX, {{"M2", "<c/>"}}}, {RT_PROCESSOR, {{"M1", "<d/>"}}}}));

    RESULT_STATUS status;
    // Deleting matrix M1 leaves processor M1 untouched.
    functions.DeleteXmlUi(nullptr, RT_MATRIX, "M1", status);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(Raw("SELECT TYPE, MODEL FROM XML_UI ORDER BY TYPE, MODEL;"),
        (RAW_ROWS{{"KOLM_MATRIX", "M2"}, {"KOLM_PROCESSOR", "M1"}}));
}

TEST_F(AuxiliaryTables, MatrixModelsAreTheScriptModelsFollowedByTheMatrixDescriptions)
{
    ASSERT_EQ(ReplaceXmlUi(RT_MATRIX, "AD", "<ui/>"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(ReplaceXmlUi(RT_MATRIX, "Own", "<ui/>"), ResDbStatus(RESDB_OK));
    ASSERT_EQ(ReplaceXmlUi(RT_PROCESSOR, "Proc", "<ui/>"), ResDbStatus(RESDB_OK));
    // The database's creation seeds MATRIX_SCRIPT with 25 models, AD among them.
    const std::vector<std::string> scriptModels = RawValues("SELECT MODEL FROM MATRIX_SCRIPT;");
    ASSERT_EQ(scriptModels.size(), 25u);

    MODEL_NAME_MAP models;
    EXPECT_EQ(functions.ListXmlUiModels(nullptr, {RT_MATRIX}, models), ResDbStatus(RESDB_OK));

    // Script models come first in table order, then the matrix descriptions. AD is in both, so it
    // appears twice: the list keeps duplicates.
    std::list<std::string> expected(scriptModels.begin(), scriptModels.end());
    expected.insert(expected.end(), {"AD", "Own"});
    EXPECT_EQ(models, (MODEL_NAME_MAP{{RT_MATRIX, expected}}));
    EXPECT_EQ(std::count(models[RT_MATRIX].begin(), models[RT_MATRIX].end(), "AD"), 2);

    models.clear();
    // The processor model comes only from its description. RT_SIGNAL has no descriptions and gets
    // no map entry at all.
    EXPECT_EQ(functions.ListXmlUiModels(nullptr, {RT_PROCESSOR, RT_SIGNAL}, models), ResDbStatus(RESDB_OK));
    EXPECT_EQ(models, (MODEL_NAME_MAP{{RT_PROCESSOR, {"Proc"}}}));
}

// Empty requests are answered without SQL: a statement over no value would end in "WHERE ".
TEST_F(AuxiliaryTables, EmptyRequestsAreAnsweredWithoutAStatement)
{
    MODEL_NAME_MAP models;
    MODEL_XML_MAP rows;
    TEXT_PAIR_LIST pairs;
    EXPECT_EQ(functions.ListXmlUiModels(nullptr, {}, models), ResDbStatus(RESDB_OK));
    EXPECT_EQ(functions.GetXmlUiRows(nullptr, {}, rows), ResDbStatus(RESDB_OK));
    EXPECT_EQ(functions.GetMatrixScripts(nullptr, pairs), ResDbStatus(RESDB_OK));
    EXPECT_EQ(functions.GetPixelData(nullptr, pairs, true), ResDbStatus(RESDB_OK));
    EXPECT_THAT(log.Statements(), IsEmpty());
    EXPECT_THAT(models, IsEmpty());
    EXPECT_THAT(rows, IsEmpty());
}

TEST_F(AuxiliaryTables, MatrixScriptsAreReadForTheModelsThatHaveOneAndQuotesAreJustText)
{
    const std::string seeded = RawValues("SELECT SCRIPT FROM MATRIX_SCRIPT WHERE MODEL = 'AD';").at(0);
    // NOPE has no script and is removed from the list, while AD's empty value is filled with the
    // seeded script.
    TEXT_PAIR_LIST scripts{{"AD", ""}, {"NOPE", ""}};
    EXPECT_EQ(functions.GetMatrixScripts(nullptr, scripts), ResDbStatus(RESDB_OK));
    EXPECT_THAT(scripts, ElementsAre(TEXT_PAIR{"AD", seeded}));

    // The single quote in the model and the double quotes in the script are stored and returned as
    // plain text.
    ASSERT_EQ(ReplaceScript("O'Brien", "code = \"1\";"), ResDbStatus(RESDB_OK));
    scripts = {{"O'Brien", ""}};
    EXPECT_EQ(functions.GetMatrixScripts(nullptr, scripts), ResDbStatus(RESDB_OK));
    EXPECT_THAT(scripts, ElementsAre(TEXT_PAIR{"O'Brien", "code = \"1\";"}));

    RESULT_STATUS status;
    functions.DeleteMatrixScript(nullptr, "O'Brien", status);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    // Back to the 25 seeded rows, so only the O'Brien script was deleted.
    EXPECT_EQ(RawValues("SELECT count(*) FROM MATRIX_SCRIPT;"), std::vector<std::string>{"25"});
}

TEST_F(AuxiliaryTables, PixelDataIsFoundByContainedOrByEqualIdentifiers)
{
    for (const std::string oid : {"ABC", "xabcx", "zz-1", "other"})
        ASSERT_EQ(ReplacePixelData(oid, "data of " + oid), ResDbStatus(RESDB_OK));

    // Without exact matching, an identifier matches any stored oid containing it, ignoring case:
    // abc finds ABC and xabcx, zz finds zz-1, and other is not requested.
    EXPECT_EQ(PixelData({"abc", "zz"}, false),
        (TEXT_PAIR_LIST{{"ABC", "data of ABC"}, {"xabcx", "data of xabcx"}, {"zz-1", "data of zz-1"}}));
    // With exact matching only an equal oid counts, case included: ABC is found, abc and zz are
    // not.
    EXPECT_EQ(PixelData({"abc", "ABC", "zz"}, true), (TEXT_PAIR_LIST{{"ABC", "data of ABC"}}));
    EXPECT_THAT(PixelData({"abc"}, true), IsEmpty());

    RESULT_STATUS status;
    functions.DeletePixelData(nullptr, "ABC", status);
    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_THAT(PixelData({"ABC"}, true), IsEmpty());
}

TEST_F(AuxiliaryTables, AFailedReadIsReportedAndKeepsWhatItRead)
{
    // With XML_UI gone, the matrix model list fails after its script part, and the 25 script
    // models already read stay in the result.
    Exec("DROP TABLE XML_UI;");
    MODEL_NAME_MAP models;
    EXPECT_EQ(functions.ListXmlUiModels(nullptr, {RT_MATRIX}, models), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(models[RT_MATRIX].size(), 25u);

    // A never-opened connection makes each remaining read fail.
    CppSQLite3DB closed;
    MODEL_XML_MAP rows;
    TEXT_PAIR_LIST scripts{{"AD", ""}};
    TEXT_PAIR_LIST pixels{{"P", ""}};
    std::string fileName = "F1";
    PARAM_LIST params;
    std::list<std::string> files;
    EXPECT_EQ(functions.GetXmlUiRows(&closed, {{RT_MATRIX, "AD"}}, rows), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(functions.GetMatrixScripts(&closed, scripts), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(functions.GetPixelData(&closed, pixels, false), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(functions.GetParamXml(&closed, "", PARAM_FILE_KEY(), fileName, params), ResDbStatus(RESDB_FAILED));
    EXPECT_EQ(functions.ListParamFiles(&closed, files), ResDbStatus(RESDB_FAILED));
}

TEST_F(AuxiliaryTables, LongRequestListsAreSplitIntoStatementsOfAtMost999Parameters)
{
    TEXT_PAIR_LIST scripts;
    TYPE_MODEL_LIST requests;
    // 1200 generated models with no script and no description, plus AD, which has a script.
    for (int i = 0; i < 1200; ++i) {
        scripts.emplace_back("model " + std::to_string(i), "");
        requests.emplace_back(RT_MATRIX, "model " + std::to_string(i));
    }
    scripts.emplace_back("AD", "");
    MODEL_XML_MAP rows;

    EXPECT_EQ(functions.GetMatrixScripts(nullptr, scripts), ResDbStatus(RESDB_OK));
    EXPECT_EQ(functions.GetXmlUiRows(nullptr, requests, rows), ResDbStatus(RESDB_OK));

    // Only AD is left, so every generated model was dropped across both statements.
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts.front().first, "AD");
    // 1201 script values at no more than 999 per statement take two statements; the 1200
    // type-and-model requests are expected in three.
    EXPECT_EQ(log.Containing("FROM MATRIX_SCRIPT").size(), 2u);
    EXPECT_EQ(log.Containing("FROM XML_UI").size(), 3u);
    // The log's limit would already fail a larger statement; this also checks each recorded text.
    for (const std::string& sql : log.Statements())
        EXPECT_LE(ParameterCount(sql), 999u);
}

} // namespace
