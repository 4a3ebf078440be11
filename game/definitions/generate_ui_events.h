/// Reports of the generate buttons to the battle (received by the play controller).
#pragma once

namespace HC {

class ActorGenerate;

class IGenerateUIEvents {
  public:
    virtual ~IGenerateUIEvents() = default;
    /// A generate button was clicked; the argument is the button's generator.
    virtual void OnClickGenarete(ActorGenerate* actorGenerate) = 0;
    /// The pointer entered a generate button.
    virtual void OnEnterGenerate() = 0;
    /// The pointer went down on a generate button.
    virtual void OnDownGenerate() = 0;
    /// The pointer left a generate button.
    virtual void OnExitGenerate() = 0;
};

}  // namespace HC
