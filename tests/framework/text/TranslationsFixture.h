#pragma once

#include "runtime/resources/ResourceSet.h"
#include "tests/support/HostFixture.h"

// A host whose string table holds the few keys that the text tests translate.
class TranslationsFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({"strings": {
            "kFound": "Found ^1 of ^2 (^^)",
            "kAll": "^1^2^3^4^5^6^7^8^9",
            "kWord": "Word",
            "kCaret": "x^"
        }})json"));
    }
};
