#include "runtime/objectmodel/Boss.h"

#include "runtime/errors/HostCallFaults.h"
#include "runtime/observer/ObserverLedger.h"

#include <algorithm>

namespace host {

namespace {

// The host calls on one thread, as the real one does with its object model.
int gLiveBosses = 0;

} // namespace

Boss::Boss(ClassID bossClass) : mClass(bossClass) {
    ++gLiveBosses;
}

Boss::~Boss() {
    --gLiveBosses;
}

int Boss::LiveCount() {
    return gLiveBosses;
}

bool Boss::RunsCodeOf(PluginID plugin) const {
    return std::any_of(mImplementations.begin(), mImplementations.end(),
                       [&](const Implementation& each) { return each.record.plugin == plugin; });
}

bool Boss::Add(PMIID iid, const FactoryRecord& record) {
    auto made = std::find_if(mImplementations.begin(), mImplementations.end(),
                             [&](const Implementation& each) { return each.record.id == record.id; });
    IPMUnknown* object = nullptr;
    if (made != mImplementations.end()) {
        object = made->object;
    } else {
        object = record.create(this);
        if (!object)
            return false;
        mImplementations.push_back({record, object});
    }
    mFaces.push_back({iid, object});
    return true;
}

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
    IPMUnknown* answer = nullptr;
    if (iid == IID_IUNKNOWN) {
        answer = const_cast<Boss*>(this);
    } else {
        // Tests may make this lookup fail (HostCallFaults); the boss itself is never missing.
        const HostCallFaults::Call call(HostCallKind::kInterfaceLookup);
        if (call.Fails())
            return nullptr;
        auto face =
            std::find_if(mFaces.begin(), mFaces.end(), [&](const Face& each) { return each.iid == iid; });
        if (face != mFaces.end())
            answer = face->object;
    }
    if (answer)
        AddRef();
    return answer;
}

void Boss::AddRef() const {
    ++mReferences;
}

void Boss::Release() const {
    if (--mReferences > 0 || mGoing)
        return;
    mGoing = true;
    Boss* self = const_cast<Boss*>(this);
    // Each implementation leaves the lookup just before it goes, so the ones still there stay reachable
    // from a destructor.
    while (!self->mImplementations.empty()) {
        Implementation last = self->mImplementations.back();
        self->mImplementations.pop_back();
        std::erase_if(self->mFaces, [&](const Face& each) { return each.object == last.object; });
        last.record.destroy(last.object);
    }
    ObserverLedger::BossGone(*self);
    delete self;
}

} // namespace host
