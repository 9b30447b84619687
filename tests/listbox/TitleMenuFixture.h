#pragma once

#include "listbox/ISCListBoxAttributes.h"
#include "listbox/views/PCSCListBoxEventHandler.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/HostEvent.h"
#include "runtime/windows/Window.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/widgets/IEventHandler.h"
#include "tests/notespanel/NotesPanelFixture.h"

#include <cstdio>
#include <string>
#include <vector>

// The notes panel shown (its list box's columns: author, note, created, modified) and the title strip's
// event handler, as a right click in the title strip leaves it before it pops the title menu up.
class TitleMenuFixture : public NotesPanelFixture {
protected:
    void SetUp() override {
        NotesPanelFixture::SetUp();
        ShowPanel();
        FindTitleStrip();
    }

    void TearDown() override {
        TheHost().UI().Menus().Dismiss();
        ForgetTitleStrip();
        NotesPanelFixture::TearDown();
    }

    // The shown panel's title strip and the list box's attributes; a panel shown anew has new ones.
    void FindTitleStrip() {
        IControlView* listBox = Widget(kNotesListWidgetID);
        UID strip = kInvalidUID;
        ListBoxContentViewOf(listBox)->GetTitleStripUID(&strip);
        mStripHandler.reset(static_cast<IEventHandler*>(
            GetDataBase(listBox)->Instantiate(strip, IEventHandler::kDefaultIID)));
        ASSERT_NE(Handler(), nullptr);
        mAttributes = InterfacePtr<ISCListBoxAttributes>(listBox);
    }
    void ForgetTitleStrip() {
        mAttributes.reset();
        mStripHandler.reset();
    }

    PCSCListBoxEventHandler* Handler() { return ListBoxEventHandlerOf(mStripHandler.get()); }
    host::UserInterface& UI() { return TheHost().UI(); }

    // A right click in the title strip on the column (kInvalidColumnID: beside every column), then the menu
    // as the user sees it.
    std::vector<std::string> RightClick(uint64 iColumnID) {
        host::HostEvent click = TitleStripClick(iColumnID);
        EXPECT_TRUE(mStripHandler->RButtonDn(&click));
        return UI().Menus().Current() ? UI().Menus().Current()->Lines() : std::vector<std::string>{};
    }
    // The right button going down there, for the title strip's handler.
    host::HostEvent TitleStripClick(uint64 iColumnID) {
        IControlView* strip = InterfacePtr<IControlView>(mStripHandler.get()).get();
        const PMRect box = strip->GetBBox();
        const PMPoint origin = TheHost().Desktop().Windows().Find(kNotesPanel)->ScreenOrigin();
        const PMPoint point = origin + PMPoint(box.Left() + ColumnLeft(iColumnID) + 3.0, box.Top() + 5.0);
        return host::HostEvent::Mouse(IEvent::kRButtonDn, point);
    }

    // Where the visible column starts in the title strip (one unit between columns); beyond every column for
    // any other ID.
    PMReal ColumnLeft(uint64 iColumnID) {
        PMReal left = 0.0;
        for (uint64 each : VisibleColumns()) {
            if (each == iColumnID)
                return left;
            PMReal width = 0.0;
            left += mAttributes->GetColumnWidth(width, each, 1) + 1.0;
        }
        return left + 10.0;
    }

    std::vector<uint64> VisibleColumns() {
        std::vector<uint64> columns;
        mAttributes->GetVisibleColumnIDs(&columns);
        return columns;
    }

public:
    // Hidden extra columns "Extra 01" to "Extra <count>".
    void AddHiddenColumns(int iCount) {
        for (int i = 1; i <= iCount; ++i) {
            char title[32];
            std::snprintf(title, sizeof title, "Extra %02d", i);
            ListBox()->AddColumn(100 + static_cast<uint64>(i), PMString(title), kFalse, 40.0, 20.0, 5);
        }
    }

protected:
    InterfacePtr<IEventHandler> mStripHandler;
    InterfacePtr<ISCListBoxAttributes> mAttributes;
};
