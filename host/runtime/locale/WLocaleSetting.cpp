#include "sdk/text/WLocaleSetting.h"

#include "runtime/Host.h"

namespace {

// Without a host the UI is English: group 9.
constexpr uint8 kEnglishGroup = 9;
constexpr uint8 kRegion = 0x09;

} // namespace

PMLocaleId WLocaleSetting::GetLocale() {
    const host::Host* current = host::Host::Current();
    uint8 group = current ? current->GetUILanguageGroup() : kEnglishGroup;
    return PMLocaleId{static_cast<uint16>(group << 8 | kRegion), 0};
}
