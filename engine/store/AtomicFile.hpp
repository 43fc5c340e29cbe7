// Replacing a file so that a reader, or a process killed at any moment, only ever finds a whole
// old or a whole new file, and the new one survives a power cut once this returns.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Writes "<target>.tmp" in the same folder (made if missing), syncs it, renames it over the
// target and syncs the folder. Empty on success, else what went wrong; the target is then
// untouched and no temporary file is left.
std::string writeFileAtomically(const std::string& target, std::string_view bytes);

}  // namespace eng
