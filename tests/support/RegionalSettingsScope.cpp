/*
 * Sets the host's locale and zone, then ICU's default zone, having saved ICU's previous default
 * before either so the destructor can put it back.
 */
#include "tests/support/RegionalSettingsScope.h"

#include "runtime/win/WinCallFailures.h"
#include "runtime/win/WinRegionalSettings.h"

#include <stdexcept>
#include <string>

RegionalSettingsScope::RegionalSettingsScope(const char* iLocaleName, const char* iZoneName)
    : mPreviousDefaultZone(icu::TimeZone::createDefault()) {
    if (SetUserRegionalSettings(iLocaleName, iZoneName) == FALSE) {
        throw std::invalid_argument(std::string("unknown regional settings ") + iLocaleName + " " +
                                    iZoneName);
    }
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(iZoneName)));
}

RegionalSettingsScope::~RegionalSettingsScope() {
    SetUserRegionalSettings("en_US", "UTC");
    ClearWinCallFailures();
    // adoptDefault takes ownership, so release hands the saved zone over rather than deleting it.
    icu::TimeZone::adoptDefault(mPreviousDefaultZone.release());
}
