// The JVM's own string encoding: UTF-8, except that NUL takes two bytes and a character beyond
// U+FFFF is written as its two UTF-16 surrogates of three bytes each. Handing the JVM a text
// in any other form aborts it, so every text crosses through these two functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// None when the text is not valid UTF-8 (stray or missing continuation bytes, overlong forms,
// encoded surrogates, code points beyond U+10FFFF).
std::optional<std::string> toModifiedUtf8(std::string_view utf8);

// The JVM's text as standard UTF-8; what is not well formed (an unpaired surrogate, say)
// becomes U+FFFD.
std::string fromModifiedUtf8(std::string_view modified);

}  // namespace eng
