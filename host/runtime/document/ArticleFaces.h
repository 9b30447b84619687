#pragma once

#include "runtime/document/DocumentFace.h"
#include "sdk/editorial/IEditorialArticleID.h"
#include "sdk/editorial/IEditorialObject.h"
#include "sdk/graphics/IColorData.h"

namespace host {

// The editorial system's face of an article (0x56C06): its name in both forms.
class ArticleEditorialObject : public DocumentFace<IEditorialObject> {
public:
    using DocumentFace::DocumentFace;

    bool16 IsAssigned() const override;
    bool16 IsAssignedToArticle() const override;
    PMString GetName() const override;
    WideString GetArticleName() const override;
};

// The article's UID (0x56C0E): its own.
class ArticleID : public DocumentFace<IEditorialArticleID> {
public:
    using DocumentFace::DocumentFace;

    UID GetArticleUID() const override;
};

// The article's colour (7937), in RGB.
class ArticleColorData : public DocumentFace<IColorData> {
public:
    using DocumentFace::DocumentFace;

    int32 GetColorSpace() const override;
    const std::vector<PMReal>& GetColorComponents() const override;

private:
    mutable std::vector<PMReal> mComponents;
};

} // namespace host
