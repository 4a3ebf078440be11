/// The five master-data tables of the mission mode.
#pragma once

#include "app/master/master_data_table.h"
#include "app/master/steal_rows.h"

namespace HC {

// Each of these tables takes everything from its base: the row type alone settles key, columns and
// path, so MasterStealResidentChara reads "Master/steal/steal_resident_chara".
class MasterStealMission final : public MasterDataTable<StealMission> {};
class MasterStealStage final : public MasterDataTable<StealStage> {};
class MasterStealStageExplantion final : public MasterDataTable<StealStageExplantion> {};
class MasterStealResidentTimeline final : public MasterDataTable<StealResidentTimeline> {};
class MasterStealResidentChara final : public MasterDataTable<StealResidentChara> {};

}  // namespace HC
