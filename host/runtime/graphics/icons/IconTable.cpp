/*
 * Keeps one process-wide map from plug-in ID and resource ID to icon. It is filled from each
 * plug-in's resources and emptied per plug-in or all at once.
 */
#include "runtime/graphics/icons/IconTable.h"

#include "runtime/resources/ResourceSet.h"

#include <map>
#include <utility>

namespace host {

namespace {

std::map<std::pair<PluginID, uint32>, IconResource> gIcons;

} // namespace

void IconTable::Load(const ResourceSet& resources) {
    // insert_or_assign replaces an icon already held under the same ID; the plug-in's other icons
    // stay.
    for (const auto& [id, icon] : resources.icons)
        gIcons.insert_or_assign({resources.plugin, id}, icon);
}

void IconTable::Forget(PluginID plugin) {
    // Removes every entry of the plug-in, whatever its resource ID.
    std::erase_if(gIcons, [&](const auto& each) { return each.first.first == plugin; });
}

void IconTable::Clear() {
    gIcons.clear();
}

const IconResource* IconTable::Find(PluginID plugin, uint32 resourceID) {
    const auto found = gIcons.find({plugin, resourceID});
    return found == gIcons.end() ? nullptr : &found->second;
}

} // namespace host
