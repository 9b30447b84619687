#pragma once

#include <gtest/gtest.h>

#include <string>

// A parameterised case's name (its field `name`) as a test's name: its words joined by underscores.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& iInfo) {
    std::string name = iInfo.param.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}
