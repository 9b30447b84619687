/*
 * Gives tests a host whose documents are built from descriptions, plus helpers to build those
 * descriptions and reach the resulting objects. Note and Table are static builders whose values go
 * into a description. Open passes the description to the host's open-document list. StoryRef and
 * Get then go from an opened document to a story's UIDRef, and from any UIDRef to an interface
 * instantiated through that object's database.
 */
#pragma once

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentDescription.h"
#include "runtime/document/DocumentTimes.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/document/IStoryList.h"
#include "tests/support/HostOnlyFixture.h"

#include <string>

// A host with documents made from descriptions, and the small pieces tests describe them with.
class DocumentFixture : public HostOnlyFixture {
protected:
    static host::NoteDescription Note(std::u32string author, const std::string& modified,
                                      std::u32string text) {
        // value() throws std::bad_optional_access if the text is not a UTC time ParseUtcTime
        // accepts, so a mistyped time fails the test at once.
        const int64 millis = host::ParseUtcTime(modified).value();
        // Creation and modification time are both set to the same instant. A test that needs them
        // to differ overwrites createdMillis afterwards.
        return {std::move(author), millis, millis, std::move(text)};
    }

    static host::TablePart Table(int32 columns, std::vector<host::Flow> cells) {
        auto table = std::make_shared<host::TableDescription>();
        table->columns = columns;
        // Each flow becomes the content of one cell, in the order given. With two columns, two
        // flows fill a single row.
        for (host::Flow& cell : cells)
            table->cells.push_back({{std::move(cell)}});
        return {table};
    }

    IDocument* Open(const host::DocumentDescription& description) {
        IDocument* document = TheHost().OpenDocuments().Open(description);
        // A null result is reported but does not end the test, so callers still get the null back.
        EXPECT_NE(document, nullptr);
        return document;
    }

    static UIDRef StoryRef(IDocument* document, int32 index) {
        const InterfacePtr<IStoryList> stories(document);
        // Asking for an index outside the list yields an invalid UIDRef, not a failure.
        return stories->GetNthStoryRef(index);
    }

    template <class T> static InterfacePtr<T> Get(const UIDRef& object) {
        // The database instantiates the object under T's default interface ID, and the result is
        // adopted by InterfacePtr.
        return InterfacePtr<T>(
            static_cast<T*>(object.GetDataBase()->Instantiate(object.GetUID(), T::kDefaultIID)));
    }
};
