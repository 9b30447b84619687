/*
 * Tests the session observer that the program service attaches during start-up. SetUp starts that
 * service and keeps the address of the current table date formatter. A different address later
 * means the formatters were rebuilt. ObserveFrontDocument opens a new document with a recording
 * observer attached, so a test can see whether the session observer notified that document.
 */
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/frame/PISessionObserver.h"
#include "runtime/database/Documents.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "tests/framework/frame/LifeCycleFixture.h"

namespace {

using kx::formatting::GetTableDateFormatter;
using testing::ElementsAre;
using testing::IsEmpty;

// The plug-in started by its service, so that its session observer watches the application.
class SessionObserverTest : public LifeCycleFixture {
protected:
    void SetUp() override {
        LifeCycleFixture::SetUp();
        RecordingObserver::sLog.clear();
        mService = NewService(kProgramServiceBoss);
        mService->Startup();
        // Only the address is kept, and only for comparison.
        mFormatter = GetTableDateFormatter().get();
    }
    void TearDown() override {
        mService->Shutdown();
        mService.reset();
        LifeCycleFixture::TearDown();
    }

    // A recording observer on a new front document for the panel's refresh protocol.
    InterfacePtr<RecordingObserver> ObserveFrontDocument() {
        IDocument* document = TheHost().OpenDocuments().Open();
        auto observer = NewRecordingObserver("D");
        // The observer logs under the name D, which begins each expected log entry.
        InterfacePtr<ISubject>(document)->AttachObserver(observer.get(), ProtocolID{0x81C24},
                                                         IObserver::kDefaultIID);
        return observer;
    }
    bool FormattersRebuilt() const { return GetTableDateFormatter().get() != mFormatter; }

    InterfacePtr<IStartupShutdownService> mService;
    const void* mFormatter = nullptr;
};

TEST_F(SessionObserverTest, TheDateFormatChangeRebuildsTheFormattersAndAsksTheFrontDocumentsPanelToRefresh) {
    const auto observer = ObserveFrontDocument();

    TheHost().BroadcastDateFormatChange();

    EXPECT_TRUE(FormattersRebuilt());
    // Exactly one entry, for the front document: the observer's name followed by the change it
    // received.
    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("D 0x81C50"));
    // Documents opened by the test are closed before teardown.
    TheHost().OpenDocuments().CloseAll();
}

TEST_F(SessionObserverTest, WithoutAFrontDocumentTheFormattersAreStillRebuilt) {
    TheHost().BroadcastDateFormatChange();
    EXPECT_TRUE(FormattersRebuilt());
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(SessionObserverTest, EveryOtherNotificationIsIgnored) {
    const auto observer = ObserveFrontDocument();
    // The observer is fetched from the session and driven directly, without a host broadcast.
    const InterfacePtr<IObserver> sessionObserver(GetExecutionContextSession(), kSessionObserverIID);
    const struct {
        uint32 change;
        uint32 protocol;
    } cases[] = {{258, 259}, {257, 260}};
    // Neither pair may rebuild the formatters or reach the document's observer.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.change << " on " << c.protocol);
        sessionObserver->Update(ChangeID{c.change}, nullptr, ProtocolID{c.protocol}, nullptr);
        EXPECT_FALSE(FormattersRebuilt());
        EXPECT_THAT(RecordingObserver::sLog, IsEmpty());
    }
    TheHost().OpenDocuments().CloseAll();
}

} // namespace
