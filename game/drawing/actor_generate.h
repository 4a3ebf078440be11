/// The model behind one generate button: whether its kind may be placed now (the gauge covers
/// its cost and its field limit leaves room), and what the button shows of that.
///
/// Owned by the ActorGenerateManager; the status and the view are components of the button's
/// object and outlive the model's use within the scene.
#pragma once

namespace HC {

class ActorGenerateStatus;
class IGenerateActorViewEvents;

class ActorGenerate {
  public:
    /// Keeps both; the kind may be placed from now on.
    void Init(ActorGenerateStatus* generateStatus,
              IGenerateActorViewEvents* generateActorViewEvents);
    /// Shows or hides the button's selection frame.
    void SetDisplayFrame(bool isDisplay);
    /// The kind's field limit: false makes it unplaceable and freezes the affordability update
    /// until a true flag comes; true makes it placeable at once. The limit mark shows the
    /// negation.
    void SetLimitBattleField(bool canGenerate);
    /// Affordability: placeable when the cost is at most the gauge value; the view hears of
    /// changes only. Nothing while the field limit is reached.
    void UpdateGenerateIconState(float curDrawGauge);

    bool canGenerate() const { return _canGenerate; }
    ActorGenerateStatus* actorGenerateStatus() const { return _actorGenerateStatus; }

  private:
    bool _canGenerate = false;
    bool _maxGenerateActor = false;
    bool _previousGenerate = false;
    IGenerateActorViewEvents* _generateActorViewEvents = nullptr;
    ActorGenerateStatus* _actorGenerateStatus = nullptr;
};

}  // namespace HC
