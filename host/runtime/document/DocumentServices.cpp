/*
 * Tells the object model which implementation serves each interface of a document's objects and
 * services. Every implementation is registered first under its ImplementationID. Five classes are
 * then defined from pairs of interface and implementation. Finally, interfaces are added to four
 * bosses this function does not define. The implementation IDs tie the three steps together, since
 * each pair names one of them.
 */
#include "runtime/document/DocumentServices.h"

#include "runtime/HostClasses.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/document/ArticleFaces.h"
#include "runtime/document/DocumentClasses.h"
#include "runtime/document/DocumentEditCommand.h"
#include "runtime/document/NoteFaces.h"
#include "runtime/document/NoteUtilities.h"
#include "runtime/document/SessionDocumentFaces.h"
#include "runtime/document/StoryFaces.h"
#include "runtime/document/TableFaces.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"

namespace host {

namespace {

// IDs local to this code. Each one is given to exactly one record below and appears in exactly one
// class or add-in entry.
constexpr ImplementationID kStoryTextModelImpl{0x190};
constexpr ImplementationID kStoryEditorialObjectImpl{0x191};
constexpr ImplementationID kStoryEditorialArticleImpl{0x192};
constexpr ImplementationID kNoteDataImpl{0x193};
constexpr ImplementationID kNoteTextImpl{0x194};
constexpr ImplementationID kTableModelOwnerImpl{0x195};
constexpr ImplementationID kTableModelImpl{0x196};
constexpr ImplementationID kTableTextAccessImpl{0x197};
constexpr ImplementationID kArticleEditorialObjectImpl{0x198};
constexpr ImplementationID kArticleIDImpl{0x199};
constexpr ImplementationID kArticleColorDataImpl{0x19A};
constexpr ImplementationID kStoryListImpl{0x19B};
constexpr ImplementationID kUserColorsImpl{0x19C};
constexpr ImplementationID kEditorialConfigurationImpl{0x19D};
constexpr ImplementationID kOwnedItemUtilsImpl{0x19E};
constexpr ImplementationID kNoteStoryUtilsImpl{0x19F};
constexpr ImplementationID kTextSelectionUtilsImpl{0x1A0};
constexpr ImplementationID kUserUtilsImpl{0x1A1};
constexpr ImplementationID kNoteOpenUtilsImpl{0x1A2};
constexpr ImplementationID kActiveContextUtilsImpl{0x1A3};
constexpr ImplementationID kTextSelectionSuiteImpl{0x1A4};
constexpr ImplementationID kTextSelectionSuiteOldImpl{0x1A5};
constexpr ImplementationID kActiveContextStateImpl{0x1A6};
constexpr ImplementationID kDocumentEditCommandImpl{0x1A7};

} // namespace

void DefineDocumentServices(ObjectModel& objects) {
    // Each HostImplementationRecord pairs a class with the interface it implements, and each
    // record is handed to RegisterImplementation in turn. StoryEditorialObject and
    // ArticleEditorialObject both implement IEditorialObject under different IDs, so stories and
    // articles answer that interface each in their own way.
    for (const FactoryRecord& record : {
             HostImplementationRecord<StoryTextModel, ITextModel>(kStoryTextModelImpl),
             HostImplementationRecord<StoryEditorialObject, IEditorialObject>(kStoryEditorialObjectImpl),
             HostImplementationRecord<StoryEditorialArticle, IEditorialStoryArticle>(
                 kStoryEditorialArticleImpl),
             HostImplementationRecord<NoteData, INoteData>(kNoteDataImpl),
             HostImplementationRecord<NoteText, INoteText>(kNoteTextImpl),
             HostImplementationRecord<TableModelOwner, ITableModelOwner>(kTableModelOwnerImpl),
             HostImplementationRecord<TableModel, ITableModel>(kTableModelImpl),
             HostImplementationRecord<TableTextAccess, ITableTextAccess>(kTableTextAccessImpl),
             HostImplementationRecord<ArticleEditorialObject, IEditorialObject>(kArticleEditorialObjectImpl),
             HostImplementationRecord<ArticleID, IEditorialArticleID>(kArticleIDImpl),
             HostImplementationRecord<ArticleColorData, IColorData>(kArticleColorDataImpl),
             HostImplementationRecord<StoryList, IStoryList>(kStoryListImpl),
             HostImplementationRecord<UserColors, IUserColors>(kUserColorsImpl),
             HostImplementationRecord<EditorialConfiguration, IEditorialConfiguration>(
                 kEditorialConfigurationImpl),
             HostImplementationRecord<OwnedItemUtils, IOwnedItemUtils>(kOwnedItemUtilsImpl),
             HostImplementationRecord<NoteStoryUtils, INoteStoryUtils>(kNoteStoryUtilsImpl),
             HostImplementationRecord<TextSelectionUtils, ITextSelectionUtils>(kTextSelectionUtilsImpl),
             HostImplementationRecord<UserUtils, IUserUtils>(kUserUtilsImpl),
             HostImplementationRecord<NoteOpenUtils, INoteOpenUtils>(kNoteOpenUtilsImpl),
             HostImplementationRecord<ActiveContextUtils, IActiveContextUtils>(kActiveContextUtilsImpl),
             HostImplementationRecord<TextRangeSelection<ITextSelectionSuite>, ITextSelectionSuite>(
                 kTextSelectionSuiteImpl),
             HostImplementationRecord<TextRangeSelection<ITextSelectionSuiteOld>, ITextSelectionSuiteOld>(
                 kTextSelectionSuiteOldImpl),
             HostImplementationRecord<ActiveContextState, IActiveContextState>(kActiveContextStateImpl),
             HostImplementationRecord<DocumentEditCommand, ICommand>(kDocumentEditCommandImpl),
         })
        objects.RegisterImplementation(record);

    // Only the story class takes this ISubject entry. Its implementation, kHostSubjectImpl, is not
    // among the records registered above.
    const ClassInterface subject{ISubject::kDefaultIID, kHostSubjectImpl};
    // A story answers as a text model, as an observable subject and as an editorial object with an
    // article.
    objects.DefineClass(kStoryBoss, "kStoryBoss",
                        {{ITextModel::kDefaultIID, kStoryTextModelImpl},
                         subject,
                         {IEditorialObject::kDefaultIID, kStoryEditorialObjectImpl},
                         {IEditorialStoryArticle::kDefaultIID, kStoryEditorialArticleImpl}},
                        kHostPluginID);
    objects.DefineClass(kNoteBoss, "kNoteBoss",
                        {{INoteData::kDefaultIID, kNoteDataImpl}, {INoteText::kDefaultIID, kNoteTextImpl}},
                        kHostPluginID);
    objects.DefineClass(kTableBoss, "kTableBoss",
                        {{ITableModelOwner::kDefaultIID, kTableModelOwnerImpl},
                         {ITableModel::kDefaultIID, kTableModelImpl},
                         {ITableTextAccess::kDefaultIID, kTableTextAccessImpl}},
                        kHostPluginID);
    // The article class answers IEditorialObject through its own implementation and gives its
    // colour through IColorData.
    objects.DefineClass(kEditorialArticleBoss, "kEditorialArticleBoss",
                        {{IEditorialObject::kDefaultIID, kArticleEditorialObjectImpl},
                         {IEditorialArticleID::kDefaultIID, kArticleIDImpl},
                         {IColorData::kDefaultIID, kArticleColorDataImpl}},
                        kHostPluginID);
    objects.DefineClass(kDocumentEditCmdBoss, "kDocumentEditCmdBoss",
                        {{ICommand::kDefaultIID, kDocumentEditCommandImpl}}, kHostPluginID);

    // AddIn extends classes defined elsewhere rather than making new ones. The document gains the
    // story list, and the session gains the user colours and the editorial configuration.
    objects.AddIn(kDocumentBoss, {{IStoryList::kDefaultIID, kStoryListImpl}}, kHostPluginID);
    objects.AddIn(kSessionBoss,
                  {{IUserColors::kDefaultIID, kUserColorsImpl},
                   {IEditorialConfiguration::kDefaultIID, kEditorialConfigurationImpl}},
                  kHostPluginID);
    // Six utility interfaces join kUtilsBoss, each with its own implementation registered above.
    objects.AddIn(kUtilsBoss,
                  {{IOwnedItemUtils::kDefaultIID, kOwnedItemUtilsImpl},
                   {INoteStoryUtils::kDefaultIID, kNoteStoryUtilsImpl},
                   {ITextSelectionUtils::kDefaultIID, kTextSelectionUtilsImpl},
                   {IUserUtils::kDefaultIID, kUserUtilsImpl},
                   {INoteOpenUtils::kDefaultIID, kNoteOpenUtilsImpl},
                   {IActiveContextUtils::kDefaultIID, kActiveContextUtilsImpl}},
                  kHostPluginID);
    // The selection target carries both text selection suites, each backed by its own
    // TextRangeSelection instantiation, beside the active context's state.
    objects.AddIn(kSelectionTargetBoss,
                  {{ITextSelectionSuite::kDefaultIID, kTextSelectionSuiteImpl},
                   {ITextSelectionSuiteOld::kDefaultIID, kTextSelectionSuiteOldImpl},
                   {IActiveContextState::kDefaultIID, kActiveContextStateImpl}},
                  kHostPluginID);
}

} // namespace host
