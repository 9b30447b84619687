/*
 * Reads a story's editorial article in steps: whether the story is assigned, the article UID it
 * points at, then that article's ID and name. Each step that finds nothing returns with
 * oArticleUID already reset and oName untouched. Every host call is followed by
 * SCThrowGlobalError, so an error left pending throws instead of being read as an absent object.
 */
#include "notespanel/TessanArticle.h"

#include "framework/failure/FailThrow.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/TessanVariant.h"
#include "sdk/editorial/IEditorialArticleID.h"
#include "sdk/editorial/IEditorialObject.h"
#include "sdk/editorial/IEditorialStoryArticle.h"
#include "sdk/text/WideString.h"

void GetTessanArticle(const UIDRef& iStory, uint32& oArticleUID, WideString& oName) {
    // Reset first so that every early return reports no article.
    oArticleUID = kInvalidUID;
    if (!AnyTessanVariant())
        return;
    const InterfacePtr<IEditorialObject> story = InstantiateObject<IEditorialObject>(iStory);
    SCThrowGlobalError();
    if (!story)
        return;
    // TessanVariantA asks IsAssigned; otherwise, which here means TessanVariantB,
    // IsAssignedToArticle is asked.
    const bool16 assigned = TessanVariantA ? story->IsAssigned() : story->IsAssignedToArticle();
    SCThrowGlobalError();
    if (!assigned)
        return;
    const InterfacePtr<IEditorialStoryArticle> storyArticle =
        InstantiateObject<IEditorialStoryArticle>(iStory);
    SCThrowGlobalError();
    const UID articleUID = storyArticle ? storyArticle->GetArticleUID() : kInvalidUID;
    SCThrowGlobalError();
    if (articleUID == kInvalidUID)
        return;
    const UIDRef articleRef(iStory.GetDataBase(), articleUID);
    const InterfacePtr<IEditorialObject> article = InstantiateObject<IEditorialObject>(articleRef);
    // Both are instantiated before one shared error check and one null check.
    const InterfacePtr<IEditorialArticleID> articleID = InstantiateObject<IEditorialArticleID>(articleRef);
    SCThrowGlobalError();
    if (!article || !articleID)
        return;
    // The UID written out is the one IEditorialArticleID reports, not the database UID articleUID
    // found above.
    oArticleUID = articleID->GetArticleUID();
    SCThrowGlobalError();
    // Under TessanVariantA the name is built from GetName; otherwise GetArticleName supplies it.
    oName = TessanVariantA ? WideString(article->GetName()) : article->GetArticleName();
    SCThrowGlobalError();
}
