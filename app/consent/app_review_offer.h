/// Offers the review prompt from the success screen: placed on the success view, it asks the
/// prompt to open (ShowAppReview) with the number of the level just won, in the first frame
/// the view is on screen. The prompt itself decides whether that is the configured level.
#pragma once

#include "engine/core/object.h"

namespace HyperCasualTemplate {

class AppReview;

class AppReviewOffer : public engine::Component {
    INKFRONT_COMPONENT(AppReviewOffer)
  public:
    /// Settings: "appReview" (the prompt).
    void Configure(engine::Settings& settings) override;

    AppReview* appReview() const { return _appReview; }
    void appReview(AppReview* value) { _appReview = value; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    AppReview* _appReview = nullptr;
    // Set on enable, used by the first frame: the result screen turns the success view on and
    // off within one frame after a loss, which must offer nothing.
    bool _pending = false;
};

}  // namespace HyperCasualTemplate
