/*
 * Tests how widget data is copied between the panels the host built from resources and the
 * session's host::SessionData. SetUp registers StoredWord and loads a panel whose widgets carry a
 * four-byte stored word. SaveWidgetData fills data.widgets from the widgets, and LoadWidgetData
 * writes entries back, each keyed by panel, widget and implementation. Failures come back as
 * std::runtime_error messages that name the key, and ErrorOf captures them as text.
 */
#include "runtime/ui/WidgetSessionData.h"

#include "runtime/Host.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/host/session/StoredWord.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Widget IDs the tests address directly; 0x9A73 and the group 0x9A75 are reached only through the
// layout.
constexpr WidgetID kPanel{0x9A70};
constexpr WidgetID kKept{0x9A71};
constexpr WidgetID kNamingWidgets{0x9A72};
constexpr WidgetID kInGroup{0x9A74};

// A panel (0x9A70) whose own data and whose widgets' data is a stored word: 0x9A71 (5), 0x9A72 (a UID of
// 0x9A71: data that names a widget), 0x9A73 (no stored data) and, in a group 0x9A75, 0x9A74 (6).
class WidgetSessionDataTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        StoredWord::Register(TheHost().Objects());
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "bossClasses": [
                {"id": "0x9A60", "interfaces": [{"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x9A51", "impl": "0x9A52"}]},
                {"id": "0x9A61", "interfaces": [{"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x607", "impl": "0x141"}, {"iid": "0x9A51", "impl": "0x9A52"}]}
            ],
            "panels": [{"widgetID": "0x9A70", "class": "0x9A61", "data": {"0x9A52": [{"i32": 4}]}, "widgets": [
                {"widgetID": "0x9A71", "class": "0x9A60", "data": {"0x9A52": [{"i32": 5}]}},
                {"widgetID": "0x9A72", "class": "0x9A60", "data": {"0x9A52": [{"uid": "0x9A71"}]}},
                {"widgetID": "0x9A73", "class": "0x9A60"},
                {"widgetID": "0x9A75", "class": "0x140", "widgets": [
                    {"widgetID": "0x9A74", "class": "0x9A60", "data": {"0x9A52": [{"i32": 6}]}}]}]}]
        })"));
    }

    // Finds the widget in the host's panel, or the panel itself for kPanel, and returns its stored
    // word as the concrete StoredWord so tests can read and set mWord directly.
    StoredWord& Word(WidgetID iWidget) {
        IControlView* panel = TheHost().UI().Panels().Find(kPanel);
        IControlView* view =
            iWidget == kPanel ? panel : InterfacePtr<IPanelControlData>(panel)->FindWidget(iWidget, 9);
        return *static_cast<StoredWord*>(InterfacePtr<IStoredWord>(view).get());
    }
    // The session key of a widget's stored word in this panel.
    static host::WidgetDataKey Key(WidgetID iWidget) {
        return {kPanel, iWidget, StoredWord::kImplementationID};
    }
    // Turns a call into the text of the std::runtime_error it throws, or "no error"; other
    // exceptions pass through.
    static std::string ErrorOf(const std::function<void()>& iCall) {
        try {
            iCall();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(WidgetSessionDataTest, TheSessionKeepsTheLayoutsDataThatNamesNoWidget) {
    // 0x01020304 is saved most significant byte first, as {1, 2, 3, 4}.
    Word(kKept).mWord = 0x01020304;
    host::SessionData data;
    const host::WidgetDataKey elsewhere{WidgetID{0x9B00}, WidgetID{0x9B01}, StoredWord::kImplementationID};
    // An entry of a panel that is not in this layout, which saving must leave in place.
    data.widgets[elsewhere] = {9};
    host::SaveWidgetData(TheHost(), data);
    // Expected in key order: the panel's own word, 0x9A71 and the grouped 0x9A74, then the outside
    // entry. 0x9A72 is left out because its data names a widget, and 0x9A73 has no data to save.
    EXPECT_THAT(data.widgets, ElementsAre(Pair(Key(kPanel), std::vector<uint8>{0, 0, 0, 4}),
                                          Pair(Key(kKept), std::vector<uint8>{1, 2, 3, 4}),
                                          Pair(Key(kInGroup), std::vector<uint8>{0, 0, 0, 6}),
                                          Pair(elsewhere, std::vector<uint8>{9})));
    EXPECT_TRUE(data.implementations.empty());
}

TEST_F(WidgetSessionDataTest, WhatTheSessionKeptGoesBackIntoTheWidgets) {
    host::SessionData data;
    data.widgets[Key(kKept)] = {0, 0, 0, 7};
    data.widgets[Key(kInGroup)] = {0, 0, 0, 8};
    data.widgets[Key(kNamingWidgets)] = {0, 0, 0, 9};
    // The same widget ID under another panel must not reach 0x9A71, which ends at 7 rather than 1.
    data.widgets[{WidgetID{0x9B00}, kKept, StoredWord::kImplementationID}] = {0, 0, 0, 1};
    const uint32 naming = Word(kNamingWidgets).mWord;
    host::LoadWidgetData(TheHost(), data);
    EXPECT_EQ(Word(kKept).mWord, 7u);
    EXPECT_EQ(Word(kInGroup).mWord, 8u);
    EXPECT_EQ(Word(kPanel).mWord, 4u) << "no entry: as the layout made it";
    EXPECT_EQ(Word(kNamingWidgets).mWord, naming) << "data that names widgets is not the session's";
    // Loading leaves no error pending.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(WidgetSessionDataTest, ADamagedEntryOrAFailedWriterIsNamed) {
    host::SessionData data;
    // Two bytes are too short for the four-byte word, so the read fails, and the message names the
    // full key.
    data.widgets[Key(kKept)] = {0, 0};
    EXPECT_EQ(ErrorOf([&] { host::LoadWidgetData(TheHost(), data); }),
              "session data of panel 0x9A70 widget 0x9A71 implementation 0x9A52: reading it left error 512 "
              "pending (it read past the end of its data)");
    // With five bytes the reader takes four and leaves one, which also fails.
    data.widgets[Key(kKept)] = {0, 0, 0, 1, 2};
    EXPECT_EQ(
        ErrorOf([&] { host::LoadWidgetData(TheHost(), data); }),
        "session data of panel 0x9A70 widget 0x9A71 implementation 0x9A52: its reader left 1 of 5 bytes "
        "unread");
    // Makes the writer fail with 9; the message names the panel's own entry as the one that
    // failed.
    StoredWord::sFailure = 9;
    EXPECT_EQ(
        ErrorOf([&] { host::SaveWidgetData(TheHost(), data); }),
        "session data of panel 0x9A70 widget 0x9A70 implementation 0x9A52: writing it left error 9 pending");
    // Reset so the failure does not reach other tests; no error stays pending after the three
    // failures.
    StoredWord::sFailure = kSuccess;
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

} // namespace
