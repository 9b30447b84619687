/*
 * Present inserts a default record through the map's operator[], while Find only looks and never
 * inserts.
 */
#include "runtime/session/PlugInRecords.h"

namespace host {

PlugInRecord& PlugInRecords::Present(PluginID plugin) {
    return mRecords[plugin];
}

const PlugInRecord* PlugInRecords::Find(PluginID plugin) const {
    auto found = mRecords.find(plugin);
    return found != mRecords.end() ? &found->second : nullptr;
}

} // namespace host
