/*
 * Checks that host::ActiveSelection::Changed calls SelectionChanged on observers attached to the
 * active selection. Each is told once, however many times it attached, and never after a detach.
 * An observer is also not told again after it has been released, or after it detached itself while
 * being told. Watcher counts its calls and can detach from inside one, and the fixture registers
 * it as a boss class before each test.
 */
#include "runtime/selection/ActiveSelection.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/ActiveSelectionObserver.h"
#include "tests/host/selection/ObserverClass.h"
#include "tests/support/HostOnlyFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr ClassID kWatcherBoss{0x9700};
constexpr ImplementationID kWatcherImpl{0x9701};

class Watcher : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    // The second test depends on this detach during the notification so that the observer is told
    // only once.
    void SelectionChanged() override {
        ++heard;
        if (detachWhenTold)
            AutoDetach();
    }

    int heard = 0;
    bool detachWhenTold = false;
};

class ActiveSelectionTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        DefineObserverClass<Watcher>(TheHost().Objects(), kWatcherBoss, kWatcherImpl);
    }

    InterfacePtr<Watcher> MakeWatcher() { return NewObserver<Watcher>(kWatcherBoss); }
};

TEST_F(ActiveSelectionTest, OnlyObserversBetweenAttachAndDetachHearAChangeOnce) {
    const auto attached = MakeWatcher();
    const auto twice = MakeWatcher();
    const auto detached = MakeWatcher();
    attached->AutoAttach();
    twice->AutoAttach();
    // A second attach adds no second call.
    twice->AutoAttach();
    detached->AutoAttach();
    detached->AutoDetach();

    host::ActiveSelection::Changed();

    EXPECT_EQ(attached->heard, 1);
    EXPECT_EQ(twice->heard, 1);
    EXPECT_EQ(detached->heard, 0);
    attached->AutoDetach();
    twice->AutoDetach();
}

TEST_F(ActiveSelectionTest, AnObserverThatGoesOrDetachesWhileToldIsNotToldAgain) {
    auto first = MakeWatcher();
    first->detachWhenTold = true;
    first->AutoAttach();
    {
        // gone is released at the end of this block while still attached, and both Changed calls
        // below must pass over it.
        const auto gone = MakeWatcher();
        gone->AutoAttach();
    }

    host::ActiveSelection::Changed();
    host::ActiveSelection::Changed();

    EXPECT_EQ(first->heard, 1);
    EXPECT_FALSE(host::ActiveSelection::IsAttached(first.get()));
}

} // namespace
