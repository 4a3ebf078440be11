/// The holder of the mission-mode master data: five tables read from CSV text resources.
/// The battle never sets them up, so they stay empty unless SetupMasterGroup is called.
#pragma once

#include <string_view>
#include <vector>

#include "app/master/csv_utility.h"
#include "app/master/steal_tables.h"
#include "game/frame/singleton_component.h"

namespace HC {

class MasterDataManager : public SingletonComponent<MasterDataManager> {
    INKFRONT_COMPONENT(MasterDataManager)
  public:
    /// Loads and builds the five tables, in the order mission, stage, stage explanation,
    /// resident timeline, resident character. A missing resource, a malformed text or a bad
    /// row throws engine::GameError; the tables built before it stay built.
    void SetupMasterGroup();
    /// The records of the text resource `csvName`, its title line removed.
    std::vector<CSVRecord> ParseCSVFromTextAsset(std::string_view csvName) const;

    const MasterStealMission& masterStealMission() const { return _masterStealMission; }
    const MasterStealStage& masterStealStage() const { return _masterStealStage; }
    const MasterStealStageExplantion& masterStealStageExplantion() const {
        return _masterStealStageExplantion;
    }
    const MasterStealResidentTimeline& masterStealResidentTimeline() const {
        return _masterStealResidentTimeline;
    }
    const MasterStealResidentChara& masterStealResidentChara() const {
        return _masterStealResidentChara;
    }

  private:
    template <class Table>
    void Setup(Table& table) {
        table.Build(ParseCSVFromTextAsset(Table::resourcePath()));
    }

    MasterStealMission _masterStealMission;
    MasterStealStage _masterStealStage;
    MasterStealStageExplantion _masterStealStageExplantion;
    MasterStealResidentTimeline _masterStealResidentTimeline;
    MasterStealResidentChara _masterStealResidentChara;
};

}  // namespace HC
