/*
 * Checks the session's look services and document colour objects. IUIColorTable gives a colour for
 * each UI code in the bright and the dark look. IInterfaceFontProvider falls back to the normal
 * font for numbers it does not know. Both services disappear when they are removed from the
 * session boss before the session starts. Colour objects made by HostColorData::Create come back
 * through the document database as IColorData.
 */
#include "runtime/HostClasses.h"
#include "runtime/database/Documents.h"
#include "runtime/graphics/colors/HostColorData.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/graphics/IColorData.h"
#include "sdk/graphics/IUIColorTable.h"
#include "sdk/session/ISession.h"
#include "sdk/text/IInterfaceFontProvider.h"
#include "tests/support/GraphicsHostScope.h"
#include "tests/support/HostOnlyFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class InterfaceLookServicesTest : public HostOnlyFixture {
protected:
    // The InterfacePtr is built from the execution context's session, so it is empty whenever the
    // session boss lacks T.
    template <class T> InterfacePtr<T> SessionInterface() {
        return InterfacePtr<T>(GetExecutionContextSession());
    }

    // The graphics scope lives as long as the fixture, and SetUIBright on it switches the look
    // that the colour table answers with.
    GraphicsHostScope mGraphics;
};

TEST_F(InterfaceLookServicesTest, TheUIColorTableHasABrightAndADarkLook) {
    struct Case {
        int32 code;
        int bright[3];
        int dark[3];
    };
    const InterfacePtr<IUIColorTable> table = SessionInterface<IUIColorTable>();
    ASSERT_TRUE(table);
    // The look is set before any code is queried, so every code is checked first in the bright
    // look and then in the dark one.
    for (bool bright : {true, false}) {
        mGraphics.SetUIBright(bright);
        for (const Case& each : {
                 Case{0, {0, 0, 0}, {255, 255, 255}},
                 Case{7, {200, 200, 200}, {90, 90, 90}},
                 Case{12, {0, 0, 0}, {255, 255, 255}},
                 Case{15, {150, 150, 150}, {120, 120, 120}},
                 Case{16, {0, 120, 215}, {38, 79, 120}},
                 Case{17, {255, 255, 255}, {255, 255, 255}},
                 Case{55, {0, 0, 0}, {230, 230, 230}},
             }) {
            const int* level = bright ? each.bright : each.dark;
            // Components start at -1 so that a colour GetUIColor never wrote fails the comparison
            // instead of passing by accident.
            PMRGBColor color{-1.0, -1.0, -1.0};
            EXPECT_EQ(table->GetUIColor(each.code, color), kTrue) << each.code;
            // The expected levels are bytes scaled by 255. For example, code 16 in the bright look
            // is 0, 120/255 (about 0.47) and 215/255 (about 0.84).
            EXPECT_EQ(color, (PMRGBColor{level[0] / 255.0, level[1] / 255.0, level[2] / 255.0}))
                << "code " << each.code << (bright ? " bright" : " dark");
        }
    }
}

TEST_F(InterfaceLookServicesTest, ACodeWithoutColourIsBlackAndSaysSo) {
    // Code 1 has no colour, so GetUIColor answers kFalse. The grey start value shows that it still
    // overwrites the colour with the all-zero PMRGBColor.
    PMRGBColor color{0.5, 0.5, 0.5};
    EXPECT_EQ(SessionInterface<IUIColorTable>()->GetUIColor(1, color), kFalse);
    EXPECT_EQ(color, PMRGBColor{});
}

TEST_F(InterfaceLookServicesTest, TheFontProviderAnswersTheNormalFontForAnUnknownNumber) {
    const InterfacePtr<IInterfaceFontProvider> fonts = SessionInterface<IInterfaceFontProvider>();
    ASSERT_TRUE(fonts);
    // Numbers 263 and 265 come back as themselves, while 264 is answered with 263.
    EXPECT_EQ(fonts->GetInterfaceFontInfo(263).fontID, 263);
    EXPECT_EQ(fonts->GetInterfaceFontInfo(265).fontID, 265);
    EXPECT_EQ(fonts->GetInterfaceFontInfo(264).fontID, 263);
}

TEST_F(InterfaceLookServicesTest, TheSessionServicesCanBeLeftOut) {
    TheHost().Objects().RemoveInterface(host::kSessionBoss, IInterfaceFontProvider::kDefaultIID);
    TheHost().Objects().RemoveInterface(host::kSessionBoss, IUIColorTable::kDefaultIID);
    // The interfaces are removed before StartSession, so the new session boss is built without
    // them; removing them afterwards would not affect this session.
    TheHost().StartSession();
    EXPECT_FALSE(SessionInterface<IInterfaceFontProvider>());
    EXPECT_FALSE(SessionInterface<IUIColorTable>());
}

TEST_F(InterfaceLookServicesTest, AColourObjectIsFoundByItsUIDInItsDocument) {
    IDataBase* dataBase = TheHost().OpenDocuments().Open()->GetDocDataBase();
    // Create stores a new colour object in the document's database and answers its UID, or
    // kInvalidUID when none could be made.
    const UID rgb = host::HostColorData::Create(dataBase, kColorSpaceRGB, {0.25, 0.5, 1.0});
    // Space 4 is given four components, so the check below shows that the component count follows
    // the input rather than the RGB case.
    const UID other = host::HostColorData::Create(dataBase, 4, {0.1, 0.2, 0.3, 0.4});
    ASSERT_NE(rgb, kInvalidUID);

    const InterfacePtr<IColorData> color(
        static_cast<IColorData*>(dataBase->Instantiate(rgb, IColorData::kDefaultIID)));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->GetColorSpace(), kColorSpaceRGB);
    EXPECT_EQ(color->GetColorComponents(), (std::vector<PMReal>{0.25, 0.5, 1.0}));
    const InterfacePtr<IColorData> cmyk(
        static_cast<IColorData*>(dataBase->Instantiate(other, IColorData::kDefaultIID)));
    EXPECT_EQ(cmyk->GetColorSpace(), 4);
    EXPECT_EQ(cmyk->GetColorComponents().size(), 4u);
    // UID 1 exists in the database but cannot be instantiated as IColorData, so the query answers
    // null.
    EXPECT_FALSE(dataBase->Instantiate(1, IColorData::kDefaultIID)) << "the document itself has no colour";
}

TEST_F(InterfaceLookServicesTest, NoColourObjectIsMadeWhenItsClassLacksTheColour) {
    // With IColorData gone from the colour object boss, Create cannot make the object and answers
    // kInvalidUID instead of a UID.
    TheHost().Objects().RemoveInterface(host::kColorObjectBoss, IColorData::kDefaultIID);
    IDataBase* dataBase = TheHost().OpenDocuments().Open()->GetDocDataBase();
    EXPECT_EQ(host::HostColorData::Create(dataBase, kColorSpaceRGB, {0.0, 0.0, 0.0}), kInvalidUID);
}

} // namespace
