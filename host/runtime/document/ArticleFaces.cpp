/*
 * Article faces read the article's content under the face's own UID, anew on each call.
 */
#include "runtime/document/ArticleFaces.h"

namespace host {

bool16 ArticleEditorialObject::IsAssigned() const {
    // An article is never reported as assigned.
    return kFalse;
}

bool16 ArticleEditorialObject::IsAssignedToArticle() const {
    return kFalse;
}

PMString ArticleEditorialObject::GetName() const {
    // The article's name text is marked not to be translated.
    PMString name(GetArticleName());
    name.SetTranslatable(kFalse);
    return name;
}

WideString ArticleEditorialObject::GetArticleName() const {
    // The name is empty when there is no content or no article under this UID.
    const ArticleContent* article = Content() ? Content()->Article(OwnUID()) : nullptr;
    return article ? WideString(article->name) : WideString();
}

UID ArticleID::GetArticleUID() const {
    return OwnUID();
}

int32 ArticleColorData::GetColorSpace() const {
    return kColorSpaceRGB;
}

const std::vector<PMReal>& ArticleColorData::GetColorComponents() const {
    const ArticleContent* article = Content() ? Content()->Article(OwnUID()) : nullptr;
    // The member buffer is refilled on each call, so the returned reference shows the latest call;
    // it is left empty when there is no article.
    mComponents.clear();
    if (article)
        mComponents = {article->color.red, article->color.green, article->color.blue};
    return mComponents;
}

} // namespace host
