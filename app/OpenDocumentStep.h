#pragma once

#include "DemoStep.h"

#include "runtime/document/DocumentDescription.h"

#include <string>

// Opens the document read from the command line's file as the host's front document and tells what it
// holds.
class OpenDocumentStep : public DemoStep {
public:
    OpenDocumentStep(std::string path, host::DocumentDescription document)
        : mPath(std::move(path)), mDocument(std::move(document)) {}

    const char* Title() const override { return "open the document"; }
    void Run(DemoContext& context) override;

private:
    std::string mPath;
    host::DocumentDescription mDocument;
};
