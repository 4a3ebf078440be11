/*
 * Covers the path from CSV records to typed master tables, first on single tables with records
 * written in the test, then through the manager that loads the resource files. A table takes its
 * resource path from its row type and is filled by Build, which either replaces the content as a
 * whole or throws and changes nothing. The manager's tables stay empty until SetupMasterGroup is
 * called.
 */
#include <gtest/gtest.h>

#include "app/master/master_data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "support/temp_assets.h"

namespace HC {
namespace {

// Returns the error text, or an empty string when the table accepted the records, so a wrongly
// accepted case shows up as a mismatch with the expected message.
std::string BuildError(auto& table, const std::vector<CSVRecord>& records) {
    try {
        table.Build(records);
    } catch (const engine::GameError& e) {
        return e.what();
    }
    return "";
}

// The paths are static and need no table object. The file name is the row type in snake case, so
// renaming a row type also changes the file it is read from.
TEST(MasterDataTableTest, NamesAndPathsComeFromTheRowTypes) {
    EXPECT_EQ(MasterStealMission::resourcePath(), "Master/steal/steal_mission");
    EXPECT_EQ(MasterStealStage::resourcePath(), "Master/steal/steal_stage");
    EXPECT_EQ(MasterStealStageExplantion::resourcePath(), "Master/steal/steal_stage_explantion");
    EXPECT_EQ(MasterStealResidentTimeline::resourcePath(), "Master/steal/steal_resident_timeline");
    EXPECT_EQ(MasterStealResidentChara::resourcePath(), "Master/steal/steal_resident_chara");
}

// Records carry no title row here, so only the position tells which column a field belongs to. A
// leading minus or plus is accepted: "+15" is read as 15.
TEST(MasterDataTableTest, BuildsRowsByColumnPositionKeyedByTheFirstColumn) {
    MasterStealResidentTimeline table;
    EXPECT_FALSE(table.preloaded());
    table.Build({{"7", "101", "3", "-2", "+15", "Gate", "Patrol"}});
    ASSERT_TRUE(table.preloaded());
    // Checked first because at() would throw for a missing key.
    ASSERT_EQ(table.dictionary().count(7), 1u);
    const StealResidentTimeline& row = table.dictionary().at(7);
    EXPECT_EQ(row.stageId, 101);
    EXPECT_EQ(row.charaId, 3);
    EXPECT_EQ(row.startSec, -2);
    EXPECT_EQ(row.endSec, 15);
    EXPECT_EQ(row.stageAreaName, "Gate");
    EXPECT_EQ(row.areaMotionName, "Patrol");
}

// Rows are counted from 1. An empty field is present but not a number, while a row that is too
// short gets its own message. 3000000000 is rejected because a signed 32-bit integer ends at
// 2147483647, and "1.5" because the whole field must be a number.
TEST(MasterDataTableTest, BadRowsFailNamingTableAndRowAndKeepTheOldContent) {
    struct Case {
        std::vector<CSVRecord> records;
        std::string message;
    };
    const Case cases[] = {
        {{{"1", "10"}, {"1", "11"}},
         "master table steal_mission, row 2: key 1 is already used by row 1"},
        {{{"1", "10"}, {"x", "11"}},
         "master table steal_mission, row 2: column missionId: \"x\" is not a 32-bit integer"},
        {{{"1", "1.5"}},
         "master table steal_mission, row 1: column stageId: \"1.5\" is not a 32-bit integer"},
        {{{"1", "3000000000"}},
         "master table steal_mission, row 1: column stageId: \"3000000000\" is not a 32-bit "
         "integer"},
        {{{"1", ""}},
         "master table steal_mission, row 1: column stageId: \"\" is not a 32-bit integer"},
        {{{"1", "+-2"}},
         "master table steal_mission, row 1: column stageId: \"+-2\" is not a 32-bit integer"},
        {{{"1"}},
         "master table steal_mission, row 1: column stageId is missing (the row has 1 fields)"},
    };
    // Filled once with a valid row, which must survive each failed Build. In the first two cases
    // row 1 is good and row 2 is not, so this also shows that no partial result is kept.
    MasterStealMission table;
    table.Build({{"5", "50"}});
    for (const Case& c : cases) {
        EXPECT_EQ(BuildError(table, c.records), c.message);
        ASSERT_EQ(table.dictionary().size(), 1u);
        EXPECT_EQ(table.dictionary().at(5).stageId, 50);
    }
}

// Runs on the shipped files, as no temporary assets are set up. Adding the component loads nothing
// by itself.
TEST(MasterDataManagerTest, ReadsTheShippedSampleTables) {
    engine::Engine eng{engine::EngineOptions{}};
    auto* manager = eng.CreateObject("Master")->AddComponent<MasterDataManager>();
    EXPECT_FALSE(manager->masterStealMission().preloaded());
    manager->SetupMasterGroup();
    EXPECT_TRUE(manager->masterStealMission().preloaded());
    EXPECT_TRUE(manager->masterStealStage().preloaded());
    EXPECT_TRUE(manager->masterStealStageExplantion().preloaded());
    EXPECT_TRUE(manager->masterStealResidentTimeline().preloaded());
    EXPECT_TRUE(manager->masterStealResidentChara().preloaded());
    // Every mission names a stage that exists, and every stage an explanation.
    for (const auto& [id, mission] : manager->masterStealMission().dictionary()) {
        ASSERT_EQ(manager->masterStealStage().dictionary().count(mission.stageId), 1u) << id;
        int explantion = manager->masterStealStage().dictionary().at(mission.stageId).explantionId;
        EXPECT_EQ(manager->masterStealStageExplantion().dictionary().count(explantion), 1u);
    }
    // The text contains a comma, so it arrives whole only if the file puts the field in quotes.
    EXPECT_EQ(manager->masterStealStageExplantion().dictionary().at(1).explantion,
              "Slip past the guards, take the banner.");
}

// The temporary asset folder starts out empty, so setup fails and has to name the table it could
// not find.
TEST(MasterDataManagerTest, MissingOrMalformedResourceFailsClearly) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    auto* manager = eng.CreateObject("Master")->AddComponent<MasterDataManager>();
    try {
        manager->SetupMasterGroup();
        ADD_FAILURE() << "no error without resources";
    } catch (const engine::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Master/steal/steal_mission"), std::string::npos);
    }
    // Text after a closing quote makes the file invalid. The resource name leaves out the
    // Resources folder and the extension.
    assets.Write("Resources/Master/steal/steal_mission.csv", "missionId,stageId\n1,\"2\"x\n");
    EXPECT_THROW(manager->ParseCSVFromTextAsset("Master/steal/steal_mission"), engine::GameError);
    // The same path is read again with new content: the byte order mark, the title row and the
    // CRLF breaks must all be gone from the result.
    assets.Write("Resources/Master/steal/steal_mission.csv",
                 "\xEF\xBB\xBFmissionId,stageId\r\n4,5\r\n");
    EXPECT_EQ(manager->ParseCSVFromTextAsset("Master/steal/steal_mission"),
              (std::vector<CSVRecord>{{"4", "5"}}));
}

}  // namespace
}  // namespace HC
