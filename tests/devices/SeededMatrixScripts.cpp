/*
 * Builds a map from model to matrix script by creating a resource database in a temporary folder
 * from the SQL resource and reading its MATRIX_SCRIPT table. The lambda runs on the first call
 * only, so later calls return the same map without touching the database again.
 */
#include "devices/SeededMatrixScripts.h"

#include "platform/CppSQLite3.h"
#include "resources/SqlResource.h"
#include "store/database/ResourceDatabaseCreator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

const std::map<std::string, std::string>& SeededScripts()
{
    static const std::map<std::string, std::string> scripts = [] {
        TempDir folder;
        std::string script;
        EXPECT_TRUE(LoadSqlResource(script));
        const std::string path = folder.File("Resource.db");
        EXPECT_TRUE(CreateResourceDatabase(path, script));
        CppSQLite3DB db;
        db.open(path);
        std::map<std::string, std::string> byModel;
        for (CppSQLite3Query query = db.execQuery("SELECT MODEL, SCRIPT FROM MATRIX_SCRIPT;"); !query.eof();
             query.nextRow())
            byModel[query.getStringField(0)] = query.getStringField(1);
        return byModel;
    }();
    return scripts;
}
