#include "runtime/database/DataBase.h"

#include "runtime/Host.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"

#include <algorithm>

namespace host {

namespace {

// Every database alive, so that an object's database can be found from the object.
std::vector<const DataBase*>& LiveDataBases() {
    static std::vector<const DataBase*> live;
    return live;
}

const IPMUnknown* BossOf(const IPMUnknown* object) {
    InterfacePtr<IPMUnknown> boss(object ? object->QueryInterface(IID_IUNKNOWN) : nullptr);
    return boss.get();
}

} // namespace

DataBase::DataBase() {
    LiveDataBases().push_back(this);
}

DataBase::~DataBase() {
    std::erase(LiveDataBases(), this);
    // Each object leaves the lookup before it goes, so what it reaches while it goes is still here.
    while (!mObjects.empty()) {
        IPMUnknown* last = mObjects.back().boss;
        mObjects.pop_back();
        last->Release();
    }
}

const DataBase::Object* DataBase::Find(UID uid) const {
    auto found =
        std::find_if(mObjects.begin(), mObjects.end(), [&](const Object& each) { return each.uid == uid; });
    return found != mObjects.end() ? &*found : nullptr;
}

IPMUnknown* DataBase::Instantiate(UID uid, PMIID iid) const {
    const Object* object = Find(uid);
    return object ? object->boss->QueryInterface(iid) : nullptr;
}

UID DataBase::GetUID(const IPMUnknown* object) const {
    const IPMUnknown* boss = BossOf(object);
    auto found = std::find_if(mObjects.begin(), mObjects.end(),
                              [&](const Object& each) { return boss && each.boss == boss; });
    return found != mObjects.end() ? found->uid : kInvalidUID;
}

ClassID DataBase::GetClass(UID uid) const {
    const Object* object = Find(uid);
    return object ? object->bossClass : ClassID{};
}

IPMUnknown* DataBase::NewObject(ClassID boss, PMIID iid) {
    Host* current = Host::Current();
    IPMUnknown* answer = current ? current->Objects().CreateBoss(boss, iid) : nullptr;
    if (!answer)
        return nullptr;
    InterfacePtr<IPMUnknown> made(answer->QueryInterface(IID_IUNKNOWN));
    Hold(made.get(), boss);
    return answer;
}

UID DataBase::Hold(IPMUnknown* boss, ClassID bossClass) {
    boss->AddRef();
    mObjects.push_back({mNextUID, bossClass, boss});
    return mNextUID++;
}

DataBase* DataBase::Holding(const IPMUnknown* object) {
    for (const DataBase* each : LiveDataBases()) {
        if (each->GetUID(object) != kInvalidUID)
            return const_cast<DataBase*>(each);
    }
    return nullptr;
}

} // namespace host
