/// The star-rating prompt: opened at the configured level, it lets the player choose one to
/// five stars and sends satisfied players to the store page. Shown and hidden through its
/// group's alpha and input blocking; the rating is not stored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace HyperCasualTemplate {

class AppReview : public engine::Component {
    INKFRONT_COMPONENT(AppReview)
  public:
    /// The least rating that shows the submit button unless set on the component.
    static constexpr int kDefaultMinStarForSubmit = 3;

    /// Settings: "canvasGroup" (the prompt's group; this object's when absent), "starButtons"
    /// (Images in order; a Button on a star's object calls StarClick with its 1-based number),
    /// "starReview", "starReviewBG" (sprite names of a filled and an empty star),
    /// "buttonNotNow", "buttonCancel" (call Close), "buttonSubmit" (calls OpenStore),
    /// "minStarForSubmit", "appURL" (the app settings' store page when absent).
    void Configure(engine::Settings& settings) override;

    /// Opens the prompt when `level` is the configured ShowAppReviewMission; else nothing.
    void ShowAppReview(int level);
    /// Shows the prompt and its stars.
    void Open();
    /// Hides the prompt and lets input through.
    void Close();
    /// Chooses `starIndex` stars (1-based) and shows them.
    void StarClick(int starIndex);
    /// Closes the prompt, then opens the store page when an address is set.
    void OpenStore();

    /// The level at which the prompt opens: the configuration's ShowAppReviewMission (3 by
    /// default).
    static int ShowAppReviewMission();

    int appRating() const { return _appRating; }
    int minStarForSubmit() const { return _minStarForSubmit; }
    const std::string& appURL() const { return _appURL; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void UpdateStars();

    engine::CanvasGroup* _canvasGroup = nullptr;
    std::vector<engine::Image*> _starButtons;
    std::string _starReview;
    std::string _starReviewBG;
    engine::Button* _buttonNotNow = nullptr;
    engine::Button* _buttonCancel = nullptr;
    engine::Button* _buttonSubmit = nullptr;
    int _minStarForSubmit = kDefaultMinStarForSubmit;
    std::string _appURL;
    int _appRating = 0;
};

}  // namespace HyperCasualTemplate
