/// The level's number and outcome: created by stage set-up, held by Main, written by the play
/// loop and read by the result flow.
#pragma once

namespace HC {

class GameStatus {
  public:
    bool isClear() const { return _isClear; }
    void isClear(bool value) { _isClear = value; }
    int stageLevel() const { return _stageLevel; }
    void stageLevel(int value) { _stageLevel = value; }

  private:
    bool _isClear = false;
    int _stageLevel = 0;
};

}  // namespace HC
