#pragma once

#include "runtime/resources/ResourceSet.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>

// Resources the reader must refuse, with what its message must contain.
struct RejectedResources {
    std::string json;
    std::string named;
};

// Each set of resources is refused with a message that names what is wrong.
inline void ExpectEachRejected(std::span<const RejectedResources> iCases) {
    for (const RejectedResources& each : iCases) {
        try {
            host::ResourceSet::FromJson(each.json);
            ADD_FAILURE() << "accepted " << each.json.substr(0, 200);
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(each.named), std::string::npos)
                << each.json.substr(0, 200) << " gave: " << error.what();
        }
    }
}
