/*
 * Fills the master-data tables one after another: each Setup call loads the table's CSV resource,
 * parses it without its title line and builds the rows from the records.
 */
#include "app/master/master_data_manager.h"

#include "app/master/text_resource.h"
#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(MasterDataManager);

void MasterDataManager::SetupMasterGroup() {
    Setup(_masterStealMission);
    Setup(_masterStealStage);
    Setup(_masterStealStageExplantion);
    Setup(_masterStealResidentTimeline);
    Setup(_masterStealResidentChara);
}

std::vector<CSVRecord> MasterDataManager::ParseCSVFromTextAsset(std::string_view csvName) const {
    return Utility::ConvertCSV(LoadTextResource(csvName), true);
}

}  // namespace HC
