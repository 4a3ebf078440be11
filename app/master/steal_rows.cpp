/*
 * Builds each row struct from its CSV record by column position, counted from 0. The index decides
 * which column is read; the name beside it only serves the error message. Braced initialisers run
 * from left to right, so the first bad column is the one reported.
 */
#include "app/master/steal_rows.h"

namespace HC {

StealMission StealMission::Read(const MasterRowReader& r) {
    return {.missionId = r.Int(0, "missionId"), .stageId = r.Int(1, "stageId")};
}

StealStage StealStage::Read(const MasterRowReader& r) {
    return {.stageId = r.Int(0, "stageId"),
            .isBonus = r.Int(1, "isBonus"),
            .explantionId = r.Int(2, "explantionId"),
            .scoreRating1 = r.Int(3, "scoreRating1"),
            .scoreRating2 = r.Int(4, "scoreRating2"),
            .scoreRating3 = r.Int(5, "scoreRating3")};
}

StealStageExplantion StealStageExplantion::Read(const MasterRowReader& r) {
    return {.explantionId = r.Int(0, "explantionId"),
            .sceneName = r.String(1, "sceneName"),
            .explantion = r.String(2, "explantion")};
}

StealResidentTimeline StealResidentTimeline::Read(const MasterRowReader& r) {
    return {.timelineId = r.Int(0, "timelineId"),
            .stageId = r.Int(1, "stageId"),
            .charaId = r.Int(2, "charaId"),
            .startSec = r.Int(3, "startSec"),
            .endSec = r.Int(4, "endSec"),
            .stageAreaName = r.String(5, "stageAreaName"),
            .areaMotionName = r.String(6, "areaMotionName")};
}

StealResidentChara StealResidentChara::Read(const MasterRowReader& r) {
    return {.charaId = r.Int(0, "charaId"),
            .name = r.String(1, "name"),
            .charaType = r.String(2, "charaType")};
}

}  // namespace HC
