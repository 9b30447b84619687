/*
 * Each database keeps two maps in step through Hold and Drop: UID to object, and boss to UID. A
 * static registry of live databases lets Holding search them all. Host bosses carry their holder
 * and UID, so lookups for them skip the maps; any other boss is found only through mUIDs.
 */
#include "runtime/database/DataBase.h"

#include "runtime/Host.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"

#include <algorithm>

namespace host {

namespace {

// Every database alive, so that an object's database can be found from the object. There are few: the
// session's, the user interface's and one per open document.
std::vector<const DataBase*>& LiveDataBases() {
    static std::vector<const DataBase*> live;
    return live;
}

const IPMUnknown* BossOf(const IPMUnknown* object) {
    // Any interface of a boss answers IID_IUNKNOWN with the boss itself, so every face of one
    // object maps to one key.
    InterfacePtr<IPMUnknown> boss(object ? object->QueryInterface(IID_IUNKNOWN) : nullptr);
    return boss.get();
}

// The host's own boss, which knows its holder; null for a boss of another kind (a test's).
const Boss* HostBoss(const IPMUnknown* boss) {
    return dynamic_cast<const Boss*>(boss);
}

} // namespace

DataBase::DataBase() {
    LiveDataBases().push_back(this);
}

DataBase::~DataBase() {
    // Leaves the registry before dropping, so a search by Holding during the drops no longer
    // reaches this database.
    std::erase(LiveDataBases(), this);
    // Each object leaves the lookups before it goes, so what it reaches while it goes is still here.
    for (UID uid : NewestFirst())
        Drop(uid);
}

std::vector<UID> DataBase::NewestFirst() const {
    std::vector<UID> uids;
    uids.reserve(mObjects.size());
    for (const auto& [uid, object] : mObjects)
        uids.push_back(uid);
    // UIDs are given in increasing order, so a descending sort puts the newest first: held 1, 2, 5
    // gives 5, 2, 1.
    std::sort(uids.begin(), uids.end(), std::greater<>());
    return uids;
}

IPMUnknown* DataBase::Instantiate(UID uid, PMIID iid) const {
    auto found = mObjects.find(uid);
    return found != mObjects.end() ? found->second.boss->QueryInterface(iid) : nullptr;
}

UID DataBase::UIDOfBoss(const IPMUnknown* boss) const {
    // The quick path applies only to a host boss whose holder is this database. A host boss that
    // another database took first is found through mUIDs.
    if (const Boss* hostBoss = HostBoss(boss); hostBoss && hostBoss->Holder() == this)
        return hostBoss->HeldUID();
    auto found = mUIDs.find(boss);
    return found != mUIDs.end() ? found->second : kInvalidUID;
}

UID DataBase::GetUID(const IPMUnknown* object) const {
    return UIDOfBoss(BossOf(object));
}

ClassID DataBase::GetClass(UID uid) const {
    auto found = mObjects.find(uid);
    return found != mObjects.end() ? found->second.bossClass : ClassID{};
}

IPMUnknown* DataBase::NewObject(ClassID boss, PMIID iid) {
    Host* current = Host::Current();
    // Without a current host nothing is built and no UID is used.
    IPMUnknown* answer = current ? current->Objects().CreateBoss(boss, iid) : nullptr;
    if (!answer)
        return nullptr;
    // The boss's IUnknown is what is held, so GetUID finds it from any of its interfaces. The
    // caller keeps answer's reference, and Hold adds the database's own.
    InterfacePtr<IPMUnknown> made(answer->QueryInterface(IID_IUNKNOWN));
    Hold(made.get(), boss);
    return answer;
}

UID DataBase::Hold(IPMUnknown* boss, ClassID bossClass) {
    // Only an unseen boss takes mNextUID. Holding A gives 1, holding A again gives 1 and no new
    // reference, and holding B then gives 2.
    auto [held, isNew] = mUIDs.try_emplace(boss, mNextUID);
    if (!isNew)
        return held->second;
    boss->AddRef();
    mObjects.emplace(mNextUID, Object{bossClass, boss});
    // Only the first database to hold a host boss becomes its holder.
    if (const Boss* hostBoss = HostBoss(boss); hostBoss && !hostBoss->Holder())
        hostBoss->SetHolder(this, mNextUID);
    // Returns the UID just used and advances the counter, so a dropped UID is never given again.
    return mNextUID++;
}

void DataBase::Drop(UID uid) {
    auto found = mObjects.find(uid);
    if (found == mObjects.end())
        return;
    IPMUnknown* boss = found->second.boss;
    // The object leaves both maps before Release, so nothing that runs while it goes finds it
    // here.
    mObjects.erase(found);
    mUIDs.erase(boss);
    // Clears the holder only when it is this database, leaving another database's record as it is.
    if (const Boss* hostBoss = HostBoss(boss); hostBoss && hostBoss->Holder() == this)
        hostBoss->SetHolder(nullptr, kInvalidUID);
    boss->Release();
}

DataBase* DataBase::Holding(const IPMUnknown* object) {
    const IPMUnknown* boss = BossOf(object);
    if (!boss)
        return nullptr;
    // A host boss names its holder directly; any other boss is searched in each live database in
    // creation order, and the first match wins.
    if (const Boss* hostBoss = HostBoss(boss); hostBoss && hostBoss->Holder())
        return static_cast<DataBase*>(hostBoss->Holder());
    for (const DataBase* each : LiveDataBases()) {
        if (each->UIDOfBoss(boss) != kInvalidUID)
            return const_cast<DataBase*>(each);
    }
    return nullptr;
}

} // namespace host
