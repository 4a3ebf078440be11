/// Whether the battle stands still: paused by the player (Space) or because the window lost
/// the focus. Getting the focus back resumes only the pause that losing it made, never the
/// player's own; the player's key resumes either.
#pragma once

namespace inkfront::client {

class PauseState {
  public:
    bool paused() const { return _byPlayer || _byFocus; }
    /// The pause key: pauses a running battle, resumes a paused one whatever paused it.
    void Toggle() {
        const bool resume = paused();
        _byPlayer = !resume;
        _byFocus = false;
    }
    void FocusLost() { _byFocus = true; }
    void FocusGained() { _byFocus = false; }

  private:
    bool _byPlayer = false;
    bool _byFocus = false;
};

}  // namespace inkfront::client
