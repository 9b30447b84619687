#pragma once

#include <unicode/timezone.h>

#include <memory>

// The user's regional settings for one test: the host's locale and zone (win/WinRegionalSettings.h) and,
// together with that zone, ICU's default zone, which the formatters with time use. At the end the host is
// back at en_US and UTC, every Windows call works again and ICU has its previous default zone.
class RegionalSettingsScope {
public:
    // Throws std::invalid_argument for a locale or zone the host does not know.
    RegionalSettingsScope(const char* iLocaleName, const char* iZoneName);
    ~RegionalSettingsScope();
    RegionalSettingsScope(const RegionalSettingsScope&) = delete;
    RegionalSettingsScope& operator=(const RegionalSettingsScope&) = delete;

private:
    std::unique_ptr<icu::TimeZone> mPreviousDefaultZone;
};
