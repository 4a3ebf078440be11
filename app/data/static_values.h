/// The app's shared values: the registered service manager, the language in use, and values
/// with preference keys of their own, among them the per-level play records. Main thread.
#pragma once

#include <string>

#include "services/analytics/play_data.h"
#include "services/manager/third_party_manager.h"
#include "services/platform/system_language.h"

namespace HyperCasualTemplate {

using ThirdParty::PlayData;
using ThirdParty::PlayDataDetail;
using ThirdParty::SystemLanguage;

class StaticValues {
  public:
    /// The registered service manager; null until the service object exists.
    static ThirdParty::ThirdPartyManager* ThirdPartyManager() {
        return ThirdParty::ThirdPartyManager::Instance();
    }

    /// The player's chosen language (player data `CurrentLanguage`); the device's when none.
    static SystemLanguage CurrentLanguage();
    static void CurrentLanguage(SystemLanguage language);

    /// Preference "seed", default "0". Written without a save.
    static std::string Seed();
    static void Seed(const std::string& value);
    /// Preference "current_level", default 1. Written without a save.
    static int CurrentLevel();
    static void CurrentLevel(int value);

    /// A fresh copy of the play records ("VUD.PlayData"); changes reach the store only through
    /// the setter. A stored text that is not the record shape reads as no records, with a
    /// warning, and is replaced by the next set.
    static ThirdParty::PlayData PlayData();
    /// Stores the records as JSON and saves at once.
    static void PlayData(const ThirdParty::PlayData& data);
};

}  // namespace HyperCasualTemplate
