#pragma once

namespace host {

class ObjectModel;

// Registers the services of documents and adds them to the host's bosses, before its session starts:
// - the classes of a document's objects (DocumentClasses.h, kTableBoss) and the editing command;
// - on the document: the story list (IStoryList 568);
// - on the session: the user colours (IUserColors 42015) and the editorial configuration
//   (IEditorialConfiguration 0x56C0A);
// - on the utilities: owned items 650, notes in stories 47894, the text selection 47895, users 47896,
//   opening notes 47898 and the active context 411;
// - on the selection target: the text selection (41629 and 119567) and the active context's state
//   (119555).
void DefineDocumentServices(ObjectModel& objects);

} // namespace host
