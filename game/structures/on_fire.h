/// The fire's burning behaviour: 420 frames, the last 140 of them shrinking to half size.
#pragma once

#include <functional>

#include "game/structures/burning_events.h"

namespace HC {

class OnFire final : public IBurningState {
  public:
    /// `callback` runs when the fire goes out; `burningViewEvents` gets the sizes.
    void Init(std::function<void()> callback, IBurningViewEvents* burningViewEvents);
    /// Full size and a fresh burning time.
    void BeginOnFire();
    bool isUpdate() const override { return _isUpdate; }
    /// One frame of burning; the frame after the last one puts the fire out.
    void UpdateState() override;

    int restOnFireFramePerSec() const { return _restOnFireFramePerSec; }
    float curScale() const { return _curScale; }

  private:
    bool _isUpdate = false;
    int _restOnFireFramePerSec = 0;
    int _onFireScaleDownFrame = 0;
    float _curScale = 1;
    float _scaleDownFramePerSec = 0;
    std::function<void()> _callback;
    IBurningViewEvents* _burningViewEvents = nullptr;
};

}  // namespace HC
