/*
 * Opens a plug-in module with dlopen, gets its plug-in object through the exported entry, sets its
 * ID, registers its implementations and loads its resources into the host, then marks it present.
 * Any failure after dlopen takes back the registrations and host records and closes the module
 * before rethrowing. Loaded plug-ins are kept in load order and unloaded in reverse by the
 * destructor, which stops and forgets each one in the host only if that host is still current.
 */
#include "runtime/loader/PlugInLoader.h"

#include "runtime/Host.h"
#include "runtime/base/HexID.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/session/PlugInRecords.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/plugin/IPlugIn.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace host {

namespace {

[[noreturn]] void Fail(const LoadedPlugIn& plugIn, const std::string& what) {
    throw std::runtime_error("plug-in " + HexID(plugIn.id) + " (" + plugIn.modulePath + "): " + what);
}

IPlugIn* EnterModule(const LoadedPlugIn& plugIn) {
    auto getPlugIn = reinterpret_cast<GetPlugInFn>(dlsym(plugIn.handle, kGetPlugInSymbol));
    if (!getPlugIn)
        Fail(plugIn, std::string("the module exports no ") + kGetPlugInSymbol);
    IPlugIn* answer = getPlugIn();
    if (!answer)
        Fail(plugIn, std::string(kGetPlugInSymbol) + " answered no plug-in object");
    return answer;
}

// The object model refuses what would make it ambiguous or unsound (an ID registered twice, a class
// defined twice, an interface paired with an implementation that does not serve it): the load fails with
// that reason.
template <class Step> void FailOnRefusal(const LoadedPlugIn& plugIn, Step step) {
    try {
        step();
    } catch (const std::invalid_argument& refusal) {
        Fail(plugIn, refusal.what());
    }
}

// Every registration that reaches interface 260 while the plug-in registers, in order, also when the
// plug-in throws, so that a failed load can take them back.
void RegisterImplementations(Host& host, LoadedPlugIn& plugIn) {
    // Records registered before this call stay below index before; every record from that index on
    // was added while this plug-in registered.
    const std::vector<FactoryRecord>& records = host.Objects().Implementations();
    const std::size_t before = records.size();
    auto collect = [&] {
        for (std::size_t i = before; i < records.size(); ++i)
            plugIn.registered.push_back(records[i].id);
    };
    try {
        plugIn.plugIn->RegisterImplementations(plugIn.id);
    } catch (...) {
        // Collected even when the plug-in throws, so Forget can take back a partial registration.
        collect();
        throw;
    }
    collect();
    for (std::size_t i = before; i < records.size(); ++i) {
        // A record under another plug-in's ID fails the load; it is already in registered, so
        // Forget removes it too.
        if (records[i].plugin != plugIn.id)
            Fail(plugIn, "implementation " + HexID(records[i].id) + " was registered under plug-in " +
                             HexID(records[i].plugin));
    }
}

void ReadResources(Host& host, LoadedPlugIn& plugIn) {
    IDFile file = plugIn.plugIn->GetResourceFile();
    if (file.IsEmpty())
        Fail(plugIn, "the plug-in names no resource file");
    plugIn.resourceFile = UTF16ToUTF8(file.GetTString());
    plugIn.resourcePath = ResourceSet::ResourcePathForModule(plugIn.resourceFile);
    FailOnRefusal(plugIn, [&] { RegisterImplementations(host, plugIn); });
    plugIn.resources = ResourceSet::FromFile(plugIn.resourcePath);
    // Resources naming another plug-in's ID fail the load before they reach the host.
    if (plugIn.resources.plugin != plugIn.id)
        Fail(plugIn, "the resources \"" + plugIn.resourcePath + "\" belong to plug-in " +
                         HexID(plugIn.resources.plugin));
    FailOnRefusal(plugIn, [&] { host.LoadResources(plugIn.resources); });
}

// Takes back what a failed load left in the host, while the module's code is still there.
void Forget(Host& host, const LoadedPlugIn& plugIn) {
    for (ImplementationID each : plugIn.registered)
        host.Objects().ForgetImplementation(each);
    host.ForgetPlugIn(plugIn.id);
}

} // namespace

PlugInLoader::PlugInLoader(Host& host) : mHost(host) {}

PlugInLoader::~PlugInLoader() {
    while (!mLoaded.empty()) {
        // Last loaded goes first, and it is out of mLoaded before any unloading call runs.
        std::unique_ptr<LoadedPlugIn> last = std::move(mLoaded.back());
        mLoaded.pop_back();
        // If this host is no longer current, only the module's own PrepareForUnload and dlclose
        // run.
        const bool hostLives = Host::Current() == &mHost;
        if (hostLives)
            mHost.StopPlugIn(last->id);
        last->plugIn->PrepareForUnload();
        if (hostLives)
            mHost.ForgetPlugIn(last->id);
        dlclose(last->handle);
    }
}

const LoadedPlugIn& PlugInLoader::Load(const std::string& modulePath, PluginID id) {
    auto plugIn = std::make_unique<LoadedPlugIn>();
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(modulePath, error);
    // Falls back to the path as given when it cannot be made absolute; both dlopen and the
    // messages use this path.
    plugIn->modulePath = error ? modulePath : absolute.string();
    plugIn->id = id;
    if (mHost.IsPlugInLoaded(id))
        Fail(*plugIn, "a plug-in with this ID is loaded already");

    // Clears any earlier error, so the reason read after a failed dlopen belongs to this call.
    dlerror();
    // RTLD_NOW resolves every symbol at open, so an unresolved symbol fails here rather than
    // later; RTLD_LOCAL keeps the module's symbols out of later lookups by other modules.
    plugIn->handle = dlopen(plugIn->modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugIn->handle) {
        const char* reason = dlerror();
        Fail(*plugIn, std::string("cannot load the module: ") + (reason ? reason : "unknown reason"));
    }
    try {
        plugIn->plugIn = EnterModule(*plugIn);
        plugIn->plugIn->SetPluginID(id);
        ReadResources(mHost, *plugIn);
        // The record is filled only after the resources have loaded.
        PlugInRecord& record = mHost.PlugIns().Present(id);
        record.name = UTF8ToUTF16(plugIn->resources.name);
        record.file = IDFile(UTF8ToUTF16(plugIn->modulePath));
        record.loaded = true;
        record.object = plugIn->plugIn;
        record.deinitialised = false;
    } catch (...) {
        // Forgotten while the module's code is still mapped, then closed; the original exception
        // goes on.
        Forget(mHost, *plugIn);
        dlclose(plugIn->handle);
        throw;
    }
    mLoaded.push_back(std::move(plugIn));
    // The object lives on the heap under its unique_ptr, so the reference stays valid as mLoaded
    // grows.
    return *mLoaded.back();
}

const std::vector<std::unique_ptr<LoadedPlugIn>>& PlugInLoader::Loaded() const {
    return mLoaded;
}

} // namespace host
