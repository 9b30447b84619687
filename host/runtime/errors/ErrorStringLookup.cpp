/*
 * Answers the SDK's error-string lookups, by code through the registered services or from a
 * plug-in's table in the current Host, translated.
 */
#include "runtime/Host.h"
#include "runtime/errors/ErrorStringServices.h"
#include "sdk/errors/ErrorUtils.h"

namespace ErrorUtils {

PMString PMGetErrorString(ErrorCode code, IPMUnknown* errorInfo) {
    return host::ErrorStringServices::TextFor(code, errorInfo);
}

PMString PMLoadErrorStringFromRsrc(ErrorCode code, PluginID plugin, uint32 tableID) {
    const host::Host* current = host::Host::Current();
    // With no current Host, or no entry for the plug-in, table and code, the answer is an empty
    // PMString.
    if (!current)
        return PMString();
    const std::string* entry = current->FindErrorString(plugin, tableID, code);
    if (!entry)
        return PMString();
    PMString text(entry->c_str());
    text.Translate();
    return text;
}

} // namespace ErrorUtils
