// Names for parameterised cases whose parameter is a text: the same in every build and usable
// with ctest -R, where gtest would print the parameter's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

// Letters and digits stay; a run of other printable characters becomes one '_'; any other byte
// is spelled "x" and its hex digits; the case's index follows.
inline std::string caseName(std::string_view text, std::size_t index) {
    std::string name;
    for (const unsigned char c : text) {
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
        } else if (std::isprint(c)) {
            if (name.empty() || name.back() != '_') name += '_';
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            name += hex;
        }
    }
    if (name.empty()) name = "Empty";
    if (name.back() != '_') name += '_';
    return name + std::to_string(index);
}

// The generator for cases that are texts themselves.
struct TextCaseName {
    template <class Text>
    std::string operator()(const ::testing::TestParamInfo<Text>& info) const {
        return caseName(std::string_view(info.param), info.index);
    }
};

}  // namespace testing_support
