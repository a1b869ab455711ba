#pragma once

// The one way a table of cases names its rows: each row's `name` becomes the last part of its test's name
// in GoogleTest and CTest, so a failing case reads as words and the name is the same in every build.

#include <gtest/gtest.h>
#include <string>

namespace test_support {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

} // namespace test_support
