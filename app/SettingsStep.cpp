/*
 * Applies the chosen locale and zone to the host's Windows regional settings, then makes the same
 * zone ICU's default so that ICU formatting agrees with the host, and prints the choice.
 */
#include "SettingsStep.h"

#include "DemoContext.h"

#include "runtime/win/WinRegionalSettings.h"

#include <unicode/timezone.h>

#include <stdexcept>

SettingsStep::SettingsStep(std::string locale, std::string zone)
    : mLocale(std::move(locale)), mZone(std::move(zone)) {}

void SettingsStep::Run(DemoContext& context) {
    if (!SetUserRegionalSettings(mLocale.c_str(), mZone.c_str()))
        throw std::runtime_error("locale \"" + mLocale + "\" with zone \"" + mZone +
                                 "\": one of them is unknown to the host (--help lists the known ones)");
    // ICU takes ownership of the created zone. This line runs only after the host has accepted the
    // pair, so a rejected zone never reaches ICU.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(mZone)));
    context.out << "locale:           " << mLocale << '\n'
                << "time zone:        " << mZone << '\n'
                << "file-system root: " << context.fileSystem.Root().string() << " (drive C: inside)\n";
}
