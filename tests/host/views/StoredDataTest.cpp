/*
 * Checks that building a layout hands each widget's "data" entries to the persistence function of
 * the implementation they are keyed by, and refuses data it cannot place. StoredDataReader reads
 * as a plug-in's persistent implementation would. Its two records share one class and one static
 * script, so a test sets the kinds to read, loads a panel, then compares the lines the readers
 * appended. The fixture defines a widget class that pairs the two readers with the host's control
 * view, and LoadPanel wraps the data into a one-panel layout. A refused layout must name the fault
 * and the widget's path, and must leave no panel, live boss or pending error behind.
 */
#include "runtime/base/HexID.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/text/UnicodeConversion.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "tests/host/widgets/WidgetTestObserver.h"
#include "tests/support/HostOnlyFixture.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An interface with nothing but its IID, so the reader can be registered on a class and served by
// it.
class IStoredDataReader : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x9611};
};

// A persistent implementation as a plug-in has one: its factory record's persistence function calls its
// ReadWrite, which reads the kinds of sScript in order and writes each value it read into sRead as
// "<implementation> <kind> <value>". It knows nothing of the host's layout format.
class StoredDataReader : public HostImplementation<IStoredDataReader> {
public:
    using HostImplementation::HostImplementation;

    // The kinds each ReadWrite call reads, in order. It is static because the host creates the
    // readers itself, so tests set it before loading. Both readers share it.
    static inline std::vector<std::string> sScript;
    // Collects one line per value from every reader, in the order they were persisted. It outlives
    // each test, so SetUp clears it.
    static inline std::vector<std::string> sRead;

    // Both records build this same class, so the implementation ID passed in is the only thing
    // that tells the two readers' lines apart.
    void ReadWrite(IPMStream* stream, ImplementationID implementation) {
        for (const std::string& kind : sScript)
            sRead.push_back(host::HexID(implementation) + " " + kind + " " + Read(*stream, kind));
    }

private:
    // "%g" prints the shortest form, so 18.5 gives "18.5" and 1 gives "1", as the "rect 1 2 30
    // 40.5" case expects.
    static std::string Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }

    // Each kind reads into a zero default, so a failed read still returns that default rather than
    // garbage. Any kind not matched above falls through to the UID read at the end, which is how
    // "uid" is read.
    static std::string Read(IPMStream& stream, const std::string& kind) {
        if (kind == "flag") {
            bool16 flag = kFalse;
            stream.XferBool(flag);
            return std::to_string(flag);
        }
        if (kind == "i16") {
            int16 word = 0;
            stream.XferInt16(word);
            return std::to_string(word);
        }
        // Both kinds transfer the same 32 bits. "u32" prints them unsigned and "i32" casts to
        // int32, so 0xFFFFFFFF prints as 4294967295 for "u32" and would print as -1 for "i32".
        if (kind == "i32" || kind == "u32") {
            uint32 bits = 0;
            stream.XferInt32(bits);
            return kind == "u32" ? std::to_string(bits) : std::to_string(static_cast<int32>(bits));
        }
        if (kind == "real") {
            double real = 0;
            stream.XferReal(real);
            return Number(real);
        }
        // "string" uses PMString's own ReadWrite. "platform" reads the layout's "platformString"
        // entry through ReadPlatformWriteUnicode.
        if (kind == "string" || kind == "platform") {
            PMString text;
            if (kind == "string")
                text.ReadWrite(&stream);
            else
                text.ReadPlatformWriteUnicode(&stream, 2, kTrue);
            // UTF-8, so results compare directly with the UTF-8 byte literals in kValueCases.
            return text.GetUTF8String();
        }
        if (kind == "wide") {
            WideString text;
            text.ReadWrite(&stream);
            // The same JSON "string" entry can be read as a WideString. Its UTF-16 is converted so
            // it gives the same UTF-8 line as the PMString case.
            return host::UTF16ToUTF8(text.GetUTF16());
        }
        if (kind == "rect") {
            PMRect rect;
            // A PMRect reads four reals, which the RectAsFourReals case writes as four "real"
            // entries. The output order is left, top, right, bottom.
            rect.ReadWrite(&stream);
            return Number(rect.Left()) + " " + Number(rect.Top()) + " " + Number(rect.Right()) + " " +
                   Number(rect.Bottom());
        }
        // The fallback branch. XferReference turns the widget ID stored in the layout into that
        // widget's UID, and "0" stays UID 0.
        UID uid = kInvalidUID;
        stream.XferReference(uid);
        return std::to_string(uid);
    }
};

// The first reader on the class has the higher ID. This lets the ordering test tell class order
// apart from numeric order.
constexpr ImplementationID kFirstReader{0x9613};
constexpr ImplementationID kSecondReader{0x9612};
// The IID under which the class serves the second reader, so each reader has its own interface on
// the same widget.
constexpr PMIID kSecondReaderIID{0x9614};
constexpr ClassID kReaderWidget{0x9610};

// Serves both the reader's own interface and the second reader's ID, so one record fits either pairing.
host::FactoryRecord ReaderRecord(ImplementationID id) {
    // The same interface is served under two IIDs, so one record can be placed in either slot of
    // the class.
    host::FactoryRecord record =
        host::HostImplementationRecord<StoredDataReader, IStoredDataReader,
                                       ServedAs<IStoredDataReader, kSecondReaderIID.Get()>>(id);
    // The cast holds because both records come from HostImplementationRecord<StoredDataReader,
    // ...>. The implementation ID is forwarded so each line names its reader.
    record.persist = [](IPMUnknown* object, IPMStream* stream, ImplementationID implementation) {
        static_cast<StoredDataReader*>(object)->ReadWrite(stream, implementation);
    };
    return record;
}

// A widget class of two readers, the second one's ID the lower, and the host's view (which persists
// nothing). Layouts hold a panel with the reader widget 0x81C47 first and the text 0x81C44 after it.
class StoredDataTest : public HostOnlyFixture {
protected:
    // The class lists the first reader before the second, and that listing order is the order
    // TheImplementationsReadInTheOrderOfTheClass expects the reads in.
    void SetUp() override {
        HostOnlyFixture::SetUp();
        DefineTestPanelClasses(TheHost().Objects());
        TheHost().Objects().RegisterImplementation(ReaderRecord(kFirstReader));
        TheHost().Objects().RegisterImplementation(ReaderRecord(kSecondReader));
        TheHost().Objects().DefineClass(kReaderWidget, "reader widget",
                                        {{IControlView::kDefaultIID, host::kHostControlViewImpl},
                                         {IStoredDataReader::kDefaultIID, kFirstReader},
                                         {kSecondReaderIID, kSecondReader}});
        // The statics outlive each test, so they are reset here before every case sets its own
        // script.
        StoredDataReader::sScript.clear();
        StoredDataReader::sRead.clear();
    }

    // Loads a panel whose reader widget has the data (the JSON of "data").
    void LoadPanel(const std::string& data) {
        // The data is spliced into the JSON unchanged, so it must be an object keyed by
        // implementation IDs. The reader widget comes before text 0x81C44, which gives the "built
        // later" UID case its meaning.
        TheHost().LoadResources(host::ResourceSet::FromJson(
            R"({"pluginID": "0x81C20", "panels": [{"widgetID": "0x81C21", "class": "0x9601", "widgets": [
                {"widgetID": "0x81C47", "class": "0x9610", "data": )" +
            data + R"(},
                {"widgetID": "0x81C44", "class": "0x141"}]}]})"));
    }
};

// name becomes the test name, values is the JSON array of entries, kind is what the reader reads,
// and read is the expected line without its implementation prefix.
struct ValueCase {
    const char* name;
    const char* values;
    const char* kind;
    const char* read;
};

// UIDOfAWidgetBuiltLater shows that a UID can name a widget that is built after the reader. Its
// expected 3 and the panel's 1 are the UIDs this layout gets, and "0" reads as no UID.
const ValueCase kValueCases[] = {
    {"Flag", R"([{"flag": true}])", "flag", "flag 1"},
    {"Int16", R"([{"i16": -3}])", "i16", "i16 -3"},
    {"Int32", R"([{"i32": -4}])", "i32", "i32 -4"},
    {"UnsignedInt32", R"([{"i32": "0xFFFFFFFF"}])", "u32", "u32 4294967295"},
    {"Real", R"([{"real": 18.5}])", "real", "real 18.5"},
    {"StringAsPMString", R"([{"string": "T\u00e4 \ud83d\ude00"}])", "string",
     "string T\xC3\xA4 \xF0\x9F\x98\x80"},
    {"StringAsWideString", R"([{"string": "T\u00e4 \ud83d\ude00"}])", "wide",
     "wide T\xC3\xA4 \xF0\x9F\x98\x80"},
    {"PlatformString", R"([{"platformString": "T\u00e4g"}])", "platform", "platform T\xC3\xA4g"},
    {"RectAsFourReals", R"([{"real": 1}, {"real": 2}, {"real": 30}, {"real": 40.5}])", "rect",
     "rect 1 2 30 40.5"},
    {"UIDOfAWidgetBuiltLater", R"([{"uid": "0x81C44"}])", "uid", "uid 3"},
    {"UIDOfThePanel", R"([{"uid": "0x81C21"}])", "uid", "uid 1"},
    {"NoUID", R"([{"uid": "0"}])", "uid", "uid 0"},
};

class StoredValueTest : public StoredDataTest, public testing::WithParamInterface<ValueCase> {};

// Only the first reader has data, yet the script makes every persisted reader append a line. The
// single expected line therefore shows that a reader the data does not name is not persisted at
// all.
TEST_P(StoredValueTest, IsReadByTheImplementationsOwnReadWrite) {
    StoredDataReader::sScript = {GetParam().kind};
    LoadPanel(std::string(R"({"0x9613": )") + GetParam().values + "}");
    EXPECT_EQ(StoredDataReader::sRead, std::vector<std::string>{std::string("0x9613 ") + GetParam().read});
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredValueTest, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// The JSON names 0x9612 first, and 0x9612 is also the lower ID. The expected order, 0x9613 then
// 0x9612, can only come from the class's listing.
TEST_F(StoredDataTest, TheImplementationsReadInTheOrderOfTheClass) {
    StoredDataReader::sScript = {"i32"};
    LoadPanel(R"({"0x9612": [{"i32": 2}], "0x9613": [{"i32": 1}]})");
    EXPECT_EQ(StoredDataReader::sRead, (std::vector<std::string>{"0x9613 i32 1", "0x9612 i32 2"}));
}

struct RefusedStoredDataCase {
    const char* name;
    const char* kind;
    const char* data;
    const char* named;
};

// ReadPastTheEnd stores an i16 and reads an i32. LeftUnread stores an i32 and reads an i16, which
// leaves 2 of its 4 bytes unread.
const RefusedStoredDataCase kRefusedCases[] = {
    {"ImplementationNotOnTheClass", "i32", R"({"0x9999": []})",
     "widget 0x81C47: stored data of implementation 0x9999: class 0x9610 has no such implementation"},
    {"ImplementationThatPersistsNothing", "i32", R"({"0x140": []})",
     "widget 0x81C47: stored data of implementation 0x140: its factory record has no persistence function"},
    {"UIDOfNoWidget", "uid", R"({"0x9613": [{"uid": "0x5555"}]})",
     "a UID names widget 0x5555, which the layout has not"},
    {"ReadPastTheEnd", "i32", R"({"0x9613": [{"i16": 1}]})",
     "implementation 0x9613: reading it left error 512 pending (it read past the end of its data)"},
    {"LeftUnread", "i16", R"({"0x9613": [{"i32": 1}]})",
     "implementation 0x9613: its reader left 2 of 4 bytes unread"},
};

class RefusedStoredDataTest : public StoredDataTest,
                              public testing::WithParamInterface<RefusedStoredDataCase> {};

// Counting live bosses before and after shows that a refused layout destroys every object it had
// already created.
TEST_P(RefusedStoredDataTest, FailsTheLayoutAndLeavesNothingBehind) {
    StoredDataReader::sScript = {GetParam().kind};
    const int liveBefore = host::ObjectModel::LiveBossCount();
    try {
        LoadPanel(GetParam().data);
        // Reached only if the layout was accepted, which would fail the case.
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& error) {
        // The message must carry both the case's specific fault and the widget's path from plug-in
        // to widget.
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("plug-in 0x81C20 panel widget 0x81C21 > widget 0x81C47"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(TheHost().UI().Panels().Find(WidgetID{0x81C21}), nullptr);
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore);
    // A reader that reads past its end leaves a global error pending. The host must clear it while
    // refusing the layout.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess) << "the host took the reader's error back";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedStoredDataTest, testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<RefusedStoredDataCase>& info) {
                             return info.param.name;
                         });

// The text widget 0x81C44 appears twice, so a UID naming it cannot pick one of them.
TEST_F(StoredDataTest, AUIDOfAWidgetIDTheLayoutHasTwiceIsRefused) {
    StoredDataReader::sScript = {"uid"};
    const auto resources = host::ResourceSet::FromJson(R"({"panels": [
        {"widgetID": "0x81C21", "class": "0x9601", "widgets": [
            {"widgetID": "0x81C47", "class": "0x9610", "data": {"0x9613": [{"uid": "0x81C44"}]}},
            {"widgetID": "0x81C44", "class": "0x141"}, {"widgetID": "0x81C44", "class": "0x141"}]}]})");
    // The resources are parsed outside the lambda, so only loading them is expected to throw.
    EXPECT_THAT([&] { TheHost().LoadResources(resources); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("a UID names widget 0x81C44, which the layout has 2 times")));
}

} // namespace
