/*
 * Keeps each plug-in's recorded file in one program-wide map shared by all callers; a second
 * Record for a plug-in replaces its file.
 */
#include "runtime/session/PlugInFiles.h"

#include <map>

namespace host::PlugInFiles {

namespace {

std::map<PluginID, IDFile>& Files() {
    static std::map<PluginID, IDFile> files;
    return files;
}

} // namespace

void Record(PluginID plugin, const IDFile& file) {
    Files()[plugin] = file;
}

const IDFile* Find(PluginID plugin) {
    const auto found = Files().find(plugin);
    return found == Files().end() ? nullptr : &found->second;
}

} // namespace host::PlugInFiles
