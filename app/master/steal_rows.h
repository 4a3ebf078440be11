/// The row types of the mission-mode master data, one per table, columns in file order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/master/master_row_reader.h"

namespace HC {

// Ties a mission to a stage. Only missionId has to be unique, so several missions may name the
// same stage.
struct StealMission {
    // The resource path is derived from this text, so changing it changes which file the table is
    // read from.
    static constexpr std::string_view kTypeName = "StealMission";
    int32_t missionId = 0;
    int32_t stageId = 0;

    static StealMission Read(const MasterRowReader& r);
    int32_t Key() const { return missionId; }
};

// Six integer columns keyed by stageId. Building the table does not check that explantionId exists
// in the explanation table.
struct StealStage {
    static constexpr std::string_view kTypeName = "StealStage";
    int32_t stageId = 0;
    int32_t isBonus = 0;
    int32_t explantionId = 0;
    int32_t scoreRating1 = 0;
    int32_t scoreRating2 = 0;
    int32_t scoreRating3 = 0;

    static StealStage Read(const MasterRowReader& r);
    int32_t Key() const { return stageId; }
};

struct StealStageExplantion {
    // The spelling counts: it leads to the resource "steal_stage_explantion", and a changed letter
    // would look for another file.
    static constexpr std::string_view kTypeName = "StealStageExplantion";
    int32_t explantionId = 0;
    std::string sceneName;
    std::string explantion;

    static StealStageExplantion Read(const MasterRowReader& r);
    int32_t Key() const { return explantionId; }
};

// Keyed by timelineId, so one stage or character may appear in several rows.
struct StealResidentTimeline {
    static constexpr std::string_view kTypeName = "StealResidentTimeline";
    int32_t timelineId = 0;
    int32_t stageId = 0;
    int32_t charaId = 0;
    int32_t startSec = 0;
    int32_t endSec = 0;
    std::string stageAreaName;
    std::string areaMotionName;

    static StealResidentTimeline Read(const MasterRowReader& r);
    int32_t Key() const { return timelineId; }
};

// Keyed by charaId; charaType is kept as free text and not compared with a list.
struct StealResidentChara {
    static constexpr std::string_view kTypeName = "StealResidentChara";
    int32_t charaId = 0;
    std::string name;
    std::string charaType;

    static StealResidentChara Read(const MasterRowReader& r);
    int32_t Key() const { return charaId; }
};

}  // namespace HC
