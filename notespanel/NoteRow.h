#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/database/UIDRef.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

// One note as the panel lists it. The note UID is the row's identity from one rebuild to the next.
struct NoteRow {
    WideString author;
    PMString excerpt;
    IDTime created;
    uint32 articleUID = 0;
    WideString articleName;
    IDTime modified;
    double authorRed = 0.0;
    double authorGreen = 0.0;
    double authorBlue = 0.0;
    UID noteUID = kInvalidUID;
    // The story the note is anchored in; for a note in a table cell, the story that holds the table.
    UIDRef story;
    bool stale = false;
};
