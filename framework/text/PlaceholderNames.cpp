#include "framework/text/PlaceholderNames.h"

#include "framework/text/KeyStrings.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"

#include <optional>

const PMString ProductNameString = MakeUntranslatable(kProductName);

namespace {

// Replaces each placeholder by the name that iNameOf gives at that moment, or removes it when there is
// none. The search goes on behind an inserted name, so a name holding the placeholder stays as it is.
template <class NameOf>
void ReplaceEachPlaceholder(PMString& ioText, const char16_t* iPlaceholder, NameOf iNameOf) {
    const PMString placeholder(iPlaceholder);
    int32 position = 0;
    while ((position = ioText.IndexOfString(placeholder, position)) >= 0) {
        ioText.Remove(position, placeholder.CharCount());
        const std::optional<PMString> name = iNameOf();
        if (!name)
            continue;
        ioText.Insert(*name, position);
        ioText.SetTranslatable(kFalse);
        position += name->CharCount();
    }
}

std::optional<PMString> ApplicationName() {
    ISession* sessionP = GetExecutionContextSession();
    if (!sessionP)
        return std::nullopt;
    const InterfacePtr<IApplication> application(sessionP->QueryApplication());
    if (!application)
        return std::nullopt;
    return application->GetApplicationName();
}

} // namespace

void ReplaceApplicationName(PMString& ioText) {
    ReplaceEachPlaceholder(ioText, u"^A", ApplicationName);
}

void ReplaceProductName(PMString& ioText) {
    ReplaceEachPlaceholder(ioText, u"^P", [] { return std::optional<PMString>(ProductNameString); });
}

void ReplaceNamePlaceholders(PMString& ioText) {
    ReplaceApplicationName(ioText);
    ReplaceProductName(ioText);
}

PMString MakeTemplateText(const char* iKey) {
    PMString text = MakeTranslated(iKey);
    ReplaceNamePlaceholders(text);
    return text;
}
