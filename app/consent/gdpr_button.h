/// A button of the consent dialog: a click calls one operation of the dialog (change page,
/// agree, open the privacy policy). Put on the button's object.
#pragma once

#include "engine/core/object.h"

namespace HyperCasualTemplate {

class GDPR_UI;

class GdprButton : public engine::Component {
    INKFRONT_COMPONENT(GdprButton)
  public:
    enum class Action { ChangeActivePage, SupportThat, OpenPrivacyPolicy };

    /// Settings: "dialog" (the GDPR_UI; the nearest one up the hierarchy when absent),
    /// "action" ("ChangeActivePage", "SupportThat" or "OpenPrivacyPolicy"), "page" (the page
    /// index for ChangeActivePage). Needs a Button on the same object.
    void Configure(engine::Settings& settings) override;

    Action action() const { return _action; }
    int page() const { return _page; }

  protected:
    void Awake() override;

  private:
    void Click();

    GDPR_UI* _dialog = nullptr;
    Action _action = Action::SupportThat;
    int _page = 0;
};

}  // namespace HyperCasualTemplate
