// Plain platform log lines with a tag; every line also goes to the trace.
#pragma once

#include <string_view>

namespace eng {

void log(std::string_view tag, std::string_view text);

// printf-style formatting, as the game's diagnostic lines are written.
[[gnu::format(printf, 2, 3)]] void logf(std::string_view tag, const char* format, ...);

// Where log lines go besides the trace (standard error by default; tests may silence it).
void setLogEcho(bool toStandardError);

}  // namespace eng
