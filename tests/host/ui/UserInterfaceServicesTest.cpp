/*
 * Exercises the host's user-interface services as plug-ins reach them through the session and
 * UtilsBoss: view-geometry notifications, pop-up menus, the front document, document contexts with
 * selection targets, and handles. Each test makes SDK calls and then checks what the host recorded
 * or counted, through TheHost().UI() and the object model. The helpers fetch the application,
 * reduce an interface to its boss for identity comparisons, and look up a database's selection
 * target the way a module would.
 */
#include "runtime/database/Documents.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/IDocumentContextUtils.h"
#include "sdk/selection/ISelectionUtils.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"
#include "sdk/widgets/IHandleUtils.h"
#include "sdk/widgets/IViewGeometryNotifier.h"
#include "sdk/widgets/IViewUtils.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

class UserInterfaceServicesTest : public HostOnlyFixture {
protected:
    static InterfacePtr<IApplication> Application() {
        return InterfacePtr<IApplication>(GetExecutionContextSession()->QueryApplication());
    }

    // Reduces any interface to its boss's IPMUnknown, so two interfaces compare equal exactly when
    // they share a boss. The pointer is returned after the InterfacePtr gives back its reference,
    // and it serves only as an identity while iObjectP keeps the boss alive.
    static IPMUnknown* BossOf(const IPMUnknown* iObjectP) {
        const InterfacePtr<IPMUnknown> boss(iObjectP->QueryInterface(IID_IUNKNOWN));
        return boss.get();
    }

    // The selection target that the utilities give for the database, as the module asks for it.
    static InterfacePtr<IPMUnknown> SelectionTargetOf(const IDataBase* iDataBaseP) {
        // Without a document context the lookup stops there and the result is null.
        const InterfacePtr<IPMUnknown> context(
            UtilsBoss::Query<IDocumentContextUtils>()->QueryDocumentContext(iDataBaseP));
        return InterfacePtr<IPMUnknown>(
            context ? UtilsBoss::Query<ISelectionUtils>()->QuerySelectionTarget(context.get()) : nullptr);
    }

    host::Documents& Documents() { return TheHost().OpenDocuments(); }
};

TEST_F(UserInterfaceServicesTest, TheApplicationRecordsBothViewGeometryCalls) {
    const InterfacePtr<IViewGeometryNotifier> notifier(Application().get());
    ASSERT_TRUE(notifier);
    notifier->ViewGeometryChanged();
    notifier->UpdateViewGeometry();
    EXPECT_EQ(TheHost().UI().ViewGeometryCalls().Lines(),
              (std::vector<std::string>{"ViewGeometryChanged()", "UpdateViewGeometry()"}));
}

TEST_F(UserInterfaceServicesTest, TheMenuManagerOnTheApplicationsActionManagerRecordsEachPopUp) {
    const InterfacePtr<IActionManager> actionManager(Application()->QueryActionManager());
    ASSERT_TRUE(actionManager);
    // Two separate queries give interfaces on the same boss.
    EXPECT_EQ(BossOf(InterfacePtr<IActionManager>(Application()->QueryActionManager()).get()),
              BossOf(actionManager.get()))
        << "the application has one action manager";
    const InterfacePtr<IMenuManager> menus(actionManager.get());
    ASSERT_TRUE(menus);
    menus->PopUpMenu(PMString("0x81C20Menu"), PMPoint(10, 20.5), PMPoint(-1, 2), kTrue, nullptr, nullptr);
    const SysRect rect{1, 2, 3, 4};
    menus->PopUpMenu(PMString("Other"), PMPoint(), PMPoint(), kFalse, nullptr, &rect);
    // Each call becomes one line: the name quoted, points as (x, y), the flag as 1 or 0, null for
    // absent pointers, and the rect's four values in brackets.
    EXPECT_EQ(TheHost().UI().MenuPopUps().Lines(),
              (std::vector<std::string>{"PopUpMenu(\"0x81C20Menu\", (10, 20.5), (-1, 2), 1, null, null)",
                                        "PopUpMenu(\"Other\", (0, 0), (0, 0), 0, null, [1, 2, 3, 4])"}));
}

TEST_F(UserInterfaceServicesTest, TheFrontDocumentIsTheOneOpenedLastOfThoseStillOpen) {
    const auto viewUtils = UtilsBoss::Query<IViewUtils>();
    // With no document open there is no front document; after the newest is closed, the earlier
    // one is in front again.
    EXPECT_EQ(viewUtils->GetFrontDocument(), nullptr);
    IDocument* first = Documents().Open();
    IDocument* second = Documents().Open();
    EXPECT_EQ(viewUtils->GetFrontDocument(), second);
    Documents().Close(second);
    EXPECT_EQ(viewUtils->GetFrontDocument(), first);
}

TEST_F(UserInterfaceServicesTest, AnOpenDocumentHasOneSelectionTargetWhileItIsOpen) {
    IDocument* document = Documents().Open();
    IDocument* other = Documents().Open();
    // Counted after both documents are open, so later changes come only from contexts and targets.
    const int liveWithDocuments = host::ObjectModel::LiveBossCount();

    const InterfacePtr<IPMUnknown> context(
        UtilsBoss::Query<IDocumentContextUtils>()->QueryDocumentContext(document->GetDocDataBase()));
    // The context is the document's own boss, so no new boss is made for it.
    EXPECT_EQ(context.get(), BossOf(document)) << "a document's context is the document";
    const InterfacePtr<IPMUnknown> target = SelectionTargetOf(document->GetDocDataBase());
    ASSERT_TRUE(target);
    EXPECT_EQ(SelectionTargetOf(document->GetDocDataBase()).get(), target.get());
    EXPECT_NE(SelectionTargetOf(other->GetDocDataBase()).get(), target.get());
    // Repeated queries return the same target and each document gets its own, so the two targets
    // are the only new bosses.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveWithDocuments + 2);

    Documents().Close(other);
    // Closing the other document takes two bosses away, which brings the count back to its value
    // before any target existed.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveWithDocuments)
        << "the other document went with its target";
}

TEST_F(UserInterfaceServicesTest, OnlyAnOpenDocumentsDataBaseHasAContext) {
    const auto contexts = UtilsBoss::Query<IDocumentContextUtils>();
    const InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
    // Neither the workspace's database nor a null database has a context, and the workspace itself
    // yields no selection target.
    EXPECT_EQ(contexts->QueryDocumentContext(GetDataBase(workspace.get())), nullptr);
    EXPECT_EQ(contexts->QueryDocumentContext(nullptr), nullptr);
    EXPECT_EQ(UtilsBoss::Query<ISelectionUtils>()->QuerySelectionTarget(workspace.get()), nullptr);
}

TEST_F(UserInterfaceServicesTest, HandlesAreCountedUntilTheyAreGivenBack) {
    const auto handles = UtilsBoss::Query<IHandleUtils>();
    const uint64 first = handles->AcquireHandle();
    const uint64 second = handles->AcquireHandle();
    // Handles start above zero and are distinct from each other.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(TheHost().UI().Handles().OutCount(), 2u);
    handles->ReleaseHandle(first);
    // A second release of the same handle and a release of zero change nothing, so one handle is
    // still out.
    handles->ReleaseHandle(first);
    handles->ReleaseHandle(0);
    EXPECT_EQ(TheHost().UI().Handles().OutCount(), 1u);
}

} // namespace
