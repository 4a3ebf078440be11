/// Holds the pooled fires, updates them each frame and hands out one that is not burning.
#pragma once

#include <memory>
#include <vector>

namespace HC {

class Burning;

/// One per level, held by the model holder; owns its fires. `burningList` is shared read-only
/// with the play loop.
class BurningManager {
  public:
    /// The limit is the level's tuning fire count ("BurningMaxGenerateCount"); throws
    /// engine::GameError when the scene has no TuningOptionManager.
    BurningManager();
    explicit BurningManager(int maxBurningGenerateCount);
    ~BurningManager();
    BurningManager(const BurningManager&) = delete;
    BurningManager& operator=(const BurningManager&) = delete;

    /// Appends and takes ownership; returns the fire.
    Burning* AddBurning(std::unique_ptr<Burning> burning);
    /// Every fire, in list order.
    void UpdateFromController();
    /// Fewer fires burn than the limit.
    bool CanGenerateBurning() const;
    /// The first fire that is not burning (the type is not compared); throws engine::GameError
    /// when every fire burns.
    Burning* GetBurning(int type) const;

    const std::vector<Burning*>& burningList() const { return _burningList; }
    int maxBurningGenerateCount() const { return _maxBurningGenerateCount; }

  private:
    std::vector<std::unique_ptr<Burning>> _burnings;
    std::vector<Burning*> _burningList;
    int _maxBurningGenerateCount;
};

}  // namespace HC
