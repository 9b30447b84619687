/*
 * Checks how active-selection observers hear changes of the front document. A FrontFollower,
 * registered and attached in SetUp before any document opens, records the front document at each
 * change. It moves its text-protocol attachment to the first story of each new front document. The
 * tests then open, reorder and close documents and compare the recorded sequence, check ordering
 * during close, and check that only text selections in the front document reach the observer.
 */
#include "sdk/observer/ActiveSelectionObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/text/TextMessages.h"
#include "tests/host/document/DocumentFixture.h"
#include "tests/host/selection/ObserverClass.h"

#include <vector>

namespace {

// Class and implementation IDs under which SetUp registers FrontFollower with the host's object
// model.
constexpr ClassID kFollowerBoss{0x9710};
constexpr ImplementationID kFollowerImpl{0x9711};

// Follows the front document as a panel does: at each change of the active selection it notes the
// front document and, when that changed, detaches from the story it watched in the old one and attaches
// to the first story of the new one.
class FrontFollower : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    // Records the front document on every notification. It moves its story attachment only when
    // the front document differs from the one it last bound to.
    void SelectionChanged() override {
        IDocument* front = host::Host::Current()->OpenDocuments().Front();
        heard.push_back(front);
        if (front == mBound)
            return;
        // The attachment to the old story is removed before the reference is dropped, so the
        // subject keeps no observer entry for this follower.
        if (mWatched)
            mWatched->DetachObserver(this, kTextProtocol, IObserver::kDefaultIID);
        mWatched = {};
        mBound = front;
        // With no document left open, the follower stays unbound and watches no story.
        if (!front)
            return;
        const InterfacePtr<IStoryList> stories(front);
        const UIDRef story = stories->GetNthStoryRef(0);
        mWatched = InterfacePtr<ISubject>(
            static_cast<ISubject*>(story.GetDataBase()->Instantiate(story.GetUID(), ISubject::kDefaultIID)));
        mWatched->AttachObserver(this, kTextProtocol, IObserver::kDefaultIID);
    }

    // Besides the base detach, drops any story attachment, so the follower holds nothing of a
    // document once detached.
    void AutoDetach() override {
        ActiveSelectionObserver::AutoDetach();
        if (mWatched)
            mWatched->DetachObserver(this, kTextProtocol, IObserver::kDefaultIID);
        mWatched = {};
    }

    // Every front document heard, in order, including nullptr once none is open.
    std::vector<IDocument*> heard;

private:
    // Compared by pointer only. Closing resets it to nullptr via the follower's own notification,
    // so a document reopened at the same address still differs.
    IDocument* mBound = nullptr;
    InterfacePtr<ISubject> mWatched;
};

class FrontDocumentTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        DefineObserverClass<FrontFollower>(TheHost().Objects(), kFollowerBoss, kFollowerImpl);
        mFollower = NewObserver<FrontFollower>(kFollowerBoss);
        // Attached before any document opens, so the first open is heard.
        mFollower->AutoAttach();
    }

    void TearDown() override {
        // Detached before release and before the host's teardown, so the follower's story
        // attachment is removed while the story still exists.
        mFollower->AutoDetach();
        mFollower = {};
        DocumentFixture::TearDown();
    }

    IDocument* OpenOneStory() {
        host::DocumentDescription description;
        description.stories.push_back({"only", false, {}, {U"text"}});
        return Open(description);
    }

    host::Documents& Documents() { return TheHost().OpenDocuments(); }

    InterfacePtr<FrontFollower> mFollower;
};

TEST_F(FrontDocumentTest, OpeningSwitchingAndClosingTellTheNewFrontDocument) {
    IDocument* first = OpenOneStory();
    IDocument* second = OpenOneStory();
    // The first BringToFront makes first the front again and is heard. The second finds it already
    // in front and is not.
    Documents().BringToFront(first);
    Documents().BringToFront(first);
    // second is behind first at this point, so closing it leaves the front unchanged and is not
    // heard.
    Documents().Close(second);
    Documents().Close(first);
    EXPECT_EQ(mFollower->heard, (std::vector<IDocument*>{first, second, first, nullptr}))
        << "bringing the front document to the front and closing one behind it change nothing";
}

TEST_F(FrontDocumentTest, ObserversOfAClosingDocumentHearTheChangeWhileItsObjectsAreStillThere) {
    OpenOneStory();
    IDocument* closing = OpenOneStory();
    const auto bossesWithBoth = host::ObjectModel::LiveBossCount();
    // The follower detaches from the closing document's story while it hears the change; under the
    // sanitizers a story that went first would be a use after free.
    Documents().Close(closing);
    // The last notification names the remaining open document as the new front.
    EXPECT_EQ(mFollower->heard.back(), Documents().Front());
    EXPECT_LT(host::ObjectModel::LiveBossCount(), bossesWithBoth);
}

TEST_F(FrontDocumentTest, ADocumentOpenedAtTheSameAddressIsStillANewFrontDocument) {
    IDocument* first = OpenOneStory();
    Documents().Close(first);
    IDocument* again = OpenOneStory();
    // Closing first is heard as nullptr. Since mBound became nullptr then, the reopened document
    // is heard as new whatever its address.
    EXPECT_EQ(mFollower->heard, (std::vector<IDocument*>{first, nullptr, again}));
}

TEST_F(FrontDocumentTest, OnlyTheFrontDocumentsTextSelectionIsTheActiveSelection) {
    IDocument* back = OpenOneStory();
    IDocument* front = OpenOneStory();
    const std::size_t heard = mFollower->heard.size();
    EXPECT_TRUE(Documents().SelectText(back, StoryRef(back, 0).GetUID(), 1, 1));
    // A selection in a document behind the front one does not change the active selection, so
    // nothing is heard.
    EXPECT_EQ(mFollower->heard.size(), heard);
    EXPECT_TRUE(Documents().SelectText(front, StoryRef(front, 0).GetUID(), 2, 2));
    EXPECT_EQ(mFollower->heard.size(), heard + 1);
    // No story with UID 999 exists, so the selection fails.
    EXPECT_FALSE(Documents().SelectText(front, 999, 2, 2));
}

} // namespace
