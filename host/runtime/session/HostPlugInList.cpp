/*
 * Answers questions about installed plug-ins by looking each ID up in the current host's plug-in
 * records. With no current host, or an ID the records lack, every query answers as it would for an
 * absent plug-in. Names and descriptions are returned as PMStrings marked untranslatable.
 */
#include "runtime/session/HostPlugInList.h"

#include "runtime/Host.h"
#include "runtime/session/PlugInRecords.h"

namespace host {

namespace {

// Marked untranslatable so the plug-in's text is shown as recorded and is never looked up as a
// string-table key.
PMString Untranslatable(const std::u16string& text) {
    PMString answer(text.c_str());
    answer.SetTranslatable(kFalse);
    return answer;
}

} // namespace

const PlugInRecord* HostPlugInList::Find(PluginID plugin) {
    const Host* current = Host::Current();
    return current ? current->PlugIns().Find(plugin) : nullptr;
}

bool16 HostPlugInList::IsPluginPresent(PluginID plugin) const {
    return Find(plugin) ? kTrue : kFalse;
}

bool16 HostPlugInList::IsPluginLoaded(PluginID plugin) const {
    const PlugInRecord* record = Find(plugin);
    return record && record->loaded ? kTrue : kFalse;
}

bool16 HostPlugInList::GetPluginVersion(PluginID plugin, uint32& major, uint32& minor) const {
    const PlugInRecord* record = Find(plugin);
    if (!record || !record->version)
        return kFalse;
    major = record->version->major;
    minor = record->version->minor;
    return kTrue;
}

PMString HostPlugInList::GetPluginName(PluginID plugin) const {
    const PlugInRecord* record = Find(plugin);
    return Untranslatable(record ? record->name : u"");
}

bool16 HostPlugInList::GetPluginDescription(PluginID plugin, PMString& text) const {
    const PlugInRecord* record = Find(plugin);
    if (!record || !record->description)
        return kFalse;
    text = Untranslatable(*record->description);
    return kTrue;
}

bool16 HostPlugInList::GetPluginFile(PluginID plugin, IDFile& file) const {
    const PlugInRecord* record = Find(plugin);
    // A file is answered only while the plug-in is loaded, even when one is recorded.
    if (!record || !record->loaded || !record->file)
        return kFalse;
    file = *record->file;
    return kTrue;
}

} // namespace host
