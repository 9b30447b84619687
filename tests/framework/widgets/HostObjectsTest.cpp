/*
 * Tests the HostObjects helpers GetFrontDocument, QueryDocumentSelectionTarget, QueryMenuManager
 * and NotifyAppOfViewChange against the host fixture. Each test changes the host by opening
 * documents, switching a utility off, or removing an interface from a boss and restarting the
 * session. It then checks that the helper returns the host's own object, nullptr, or no calls at
 * all. The selection-target test also counts live bosses, to show that the caller's reference is
 * the only extra one.
 */
#include "framework/widgets/HostObjects.h"
#include "runtime/HostClasses.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/database/Documents.h"
#include "runtime/selection/IDocumentSelection.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/IDocumentContextUtils.h"
#include "sdk/selection/ISelectionUtils.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IHandleUtils.h"
#include "sdk/widgets/IViewGeometryNotifier.h"
#include "sdk/widgets/IViewUtils.h"
#include "tests/support/HostFixture.h"

namespace {

class HostObjectsTest : public HostFixture {
protected:
    host::Documents& Documents() { return TheHost().OpenDocuments(); }

    // The document's selection target as the host's utilities give it.
    static InterfacePtr<IPMUnknown> HostsSelectionTarget(const IDocument* iDocumentP) {
        // Reaches the target through the same two utilities, document context first and then
        // selection target, so the helper can be compared with the host's own answer.
        const InterfacePtr<IPMUnknown> context(
            UtilsBoss::Query<IDocumentContextUtils>()->QueryDocumentContext(iDocumentP->GetDocDataBase()));
        return InterfacePtr<IPMUnknown>(
            UtilsBoss::Query<ISelectionUtils>()->QuerySelectionTarget(context.get()));
    }

    // Takes the interface off the boss and rebuilds the session.
    void TakeAway(ClassID iBoss, PMIID iIID) {
        TheHost().Objects().RemoveInterface(iBoss, iIID);
        // The restart lets the removal show in objects queried afterwards.
        TheHost().StartSession();
    }
};

TEST_F(HostObjectsTest, TheFrontDocumentIsTheHostsWhileItOffersItsViewUtilities) {
    EXPECT_EQ(GetFrontDocument(), nullptr);
    Documents().Open();
    // Two documents are open, and the one opened last is expected to be the front.
    IDocument* front = Documents().Open();
    EXPECT_EQ(GetFrontDocument(), front);
    // With the view utilities off, the helper answers nullptr even though a document is open.
    TheHost().SetUtilityAvailable(IViewUtils::kDefaultIID, false);
    EXPECT_EQ(GetFrontDocument(), nullptr);
}

TEST_F(HostObjectsTest, ADocumentsSelectionTargetComesWithAReferenceForTheCaller) {
    const IDocument* document = Documents().Open();
    // Counted after the document is open, so only bosses the query creates change the count.
    const int liveBefore = host::ObjectModel::LiveBossCount();
    InterfacePtr<IPMUnknown> target(QueryDocumentSelectionTarget(document));
    ASSERT_TRUE(target);
    EXPECT_EQ(target.get(), HostsSelectionTarget(document).get());
    target.reset();
    // After the caller's reference is released, exactly one boss more than before is alive: the
    // target the document keeps.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore + 1) << "the document keeps its target, no more";
}

TEST_F(HostObjectsTest, EachMissingLinkOfTheChainGivesNoSelectionTarget) {
    const IDocument* document = Documents().Open();
    EXPECT_EQ(QueryDocumentSelectionTarget(nullptr), nullptr) << "no database";
    // Each utility is switched off alone and then switched back on, so every iteration sees the
    // other two present.
    for (const PMIID utility :
         {IHandleUtils::kDefaultIID, IDocumentContextUtils::kDefaultIID, ISelectionUtils::kDefaultIID}) {
        TheHost().SetUtilityAvailable(utility, false);
        EXPECT_EQ(QueryDocumentSelectionTarget(document), nullptr) << "without utility " << utility.Get();
        TheHost().SetUtilityAvailable(utility, true);
    }
    TheHost().Objects().RemoveInterface(host::kDocumentBoss, host::IDocumentSelection::kDefaultIID);
    // The removal is checked on a newly opened document.
    EXPECT_EQ(QueryDocumentSelectionTarget(Documents().Open()), nullptr) << "a context without a target";
}

TEST_F(HostObjectsTest, TheMenuManagerIsOnTheApplicationsActionManager) {
    const InterfacePtr<IMenuManager> menus(QueryMenuManager());
    ASSERT_TRUE(menus);
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    const InterfacePtr<IActionManager> actionManager(application->QueryActionManager());
    // Both sides are compared through IID_IUNKNOWN, so the check is that they are the same boss,
    // not the same interface pointer.
    EXPECT_EQ(InterfacePtr<IPMUnknown>(menus.get(), IID_IUNKNOWN).get(),
              InterfacePtr<IPMUnknown>(actionManager.get(), IID_IUNKNOWN).get());
}

TEST_F(HostObjectsTest, WithoutAnyLinkThereIsNoMenuManager) {
    struct Case {
        const char* name;
        ClassID boss;
        PMIID iid;
    };
    // Each case takes away one more link; the action manager is built when first asked for.
    const Case cases[] = {
        {"no menu manager", host::kActionManagerBoss, IMenuManager::kDefaultIID},
        {"no action manager", host::kActionManagerBoss, IActionManager::kDefaultIID},
        {"no application", host::kApplicationBoss, IApplication::kDefaultIID},
    };
    // Removals pile up: each iteration keeps every earlier link removed as well.
    for (const Case& each : cases) {
        TakeAway(each.boss, each.iid);
        EXPECT_EQ(QueryMenuManager(), nullptr) << each.name;
    }
    // With the session ended, not even the application is reachable.
    TheHost().EndSession();
    EXPECT_EQ(QueryMenuManager(), nullptr) << "no session";
}

TEST_F(HostObjectsTest, TheApplicationHearsBothViewChangeCallsInOrder) {
    NotifyAppOfViewChange();
    // The order of the two calls is part of what is checked.
    EXPECT_EQ(TheHost().UI().ViewGeometryCalls().Lines(),
              (std::vector<std::string>{"ViewGeometryChanged()", "UpdateViewGeometry()"}));
}

TEST_F(HostObjectsTest, AnApplicationThatDoesNotListenHearsNothing) {
    // Nothing is recorded either when the application boss lacks the notifier or after the session
    // has ended.
    TakeAway(host::kApplicationBoss, IViewGeometryNotifier::kDefaultIID);
    NotifyAppOfViewChange();
    TheHost().EndSession();
    NotifyAppOfViewChange();
    EXPECT_TRUE(TheHost().UI().ViewGeometryCalls().Lines().empty());
}

} // namespace
