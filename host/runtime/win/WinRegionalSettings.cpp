/*
 * Keeps the user's regional choices in one settings object made on first use: the known locales
 * (the built-in ones, then custom ones), the chosen locale by name, a pointer to the chosen zone's
 * information and the user's per-field overrides. Lookups answer pointers into the locale list or
 * null. SetUserRegionalSettings switches locale and zone together and drops the overrides, and
 * DefineCustomLocale adds or replaces a locale by name.
 */
#include "runtime/win/WinRegionalSettings.h"

#include "runtime/win/locale/BuiltInLocales.h"
#include "runtime/win/locale/BuiltInZones.h"
#include "runtime/win/locale/RegionalSettingsState.h"

#include <algorithm>
#include <map>

namespace host::win {

namespace {

struct RegionalSettings {
    std::vector<WinLocaleDefinition> locales = BuiltInLocales();
    std::string userLocale = "en_US";
    // Points into the built-in zone list, and SetUserRegionalSettings only ever moves it to
    // another entry of that list.
    const TIME_ZONE_INFORMATION* userZone = &BuiltInZones().front().information;
    // Per-field replacements for the user locale's answers, emptied whenever the locale and zone
    // are chosen again.
    std::map<LCTYPE, std::u16string> overrides;
};

RegionalSettings& Settings() {
    static RegionalSettings settings;
    return settings;
}

template <typename Predicate> WinLocaleDefinition* FindLocale(Predicate iMatches) {
    auto& locales = Settings().locales;
    const auto found = std::find_if(locales.begin(), locales.end(), iMatches);
    return found == locales.end() ? nullptr : &*found;
}

WinLocaleDefinition* FindLocaleByName(const std::string& iName) {
    return FindLocale([&](const WinLocaleDefinition& iLocale) { return iLocale.name == iName; });
}

} // namespace

const WinLocaleDefinition& UserLocale() {
    // Locales are never removed, so the chosen one is always there.
    return *FindLocaleByName(Settings().userLocale);
}

const WinLocaleDefinition* FindLocaleByID(LCID iLocale) {
    // Both default IDs stand for the user's locale, and any other ID is matched against each
    // definition's lcid, the first match winning.
    if (iLocale == LOCALE_USER_DEFAULT || iLocale == LOCALE_SYSTEM_DEFAULT) {
        return &UserLocale();
    }
    return FindLocale([&](const WinLocaleDefinition& iDefinition) { return iDefinition.lcid == iLocale; });
}

const WinLocaleDefinition* FindLocaleByWindowsName(std::u16string_view iWindowsName) {
    return FindLocale(
        [&](const WinLocaleDefinition& iDefinition) { return iDefinition.windowsName == iWindowsName; });
}

const TIME_ZONE_INFORMATION& UserZone() {
    return *Settings().userZone;
}

const std::u16string* UserOverride(LCTYPE iField) {
    const auto& overrides = Settings().overrides;
    const auto found = overrides.find(iField);
    return found == overrides.end() ? nullptr : &found->second;
}

void SetUserOverride(LCTYPE iField, std::u16string iValue) {
    Settings().overrides[iField] = std::move(iValue);
}

} // namespace host::win

BOOL SetUserRegionalSettings(const char* localeName, const char* zoneName) {
    using namespace host::win;
    // Both names are checked before anything is written, so a FALSE answer leaves locale, zone and
    // overrides as they were.
    if (localeName == nullptr || zoneName == nullptr || FindLocaleByName(localeName) == nullptr) {
        return FALSE;
    }
    const auto& zones = BuiltInZones();
    const auto zone = std::find_if(zones.begin(), zones.end(), [&](const NamedZone& iZone) {
        return std::string_view{iZone.name} == zoneName;
    });
    if (zone == zones.end()) {
        return FALSE;
    }
    Settings().userLocale = localeName;
    Settings().userZone = &zone->information;
    Settings().overrides.clear();
    return TRUE;
}

void DefineCustomLocale(const WinLocaleDefinition& definition) {
    using namespace host::win;
    // A definition whose name exists overwrites that entry in place, so when it is the user's
    // locale, lookups by name now answer the new values.
    if (WinLocaleDefinition* existing = FindLocaleByName(definition.name)) {
        *existing = definition;
    } else {
        Settings().locales.push_back(definition);
    }
}
