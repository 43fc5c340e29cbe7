/*
 * One list, replaced whole by install() and searched in place by the lookups.
 */
#include "core/LevelList.hpp"

#include <algorithm>
#include <utility>

namespace levelList {
namespace {

std::vector<LevelEntry>& levels() {
    static std::vector<LevelEntry> installed;
    return installed;
}

}  // namespace

void install(std::vector<LevelEntry> list) { levels() = std::move(list); }

const std::vector<LevelEntry>& all() { return levels(); }

int count() { return static_cast<int>(levels().size()); }

// The pointer goes into the installed list; the next install() invalidates it.
const LevelEntry* level(int number) {
    const auto& list = levels();
    const auto found = std::find_if(list.begin(), list.end(), [number](const LevelEntry& e) { return e.number == number; });
    return found == list.end() ? nullptr : &*found;
}

int numberOf(std::string_view screenName) {
    for (const LevelEntry& entry : levels())
        if (screenName == entry.screenName) return entry.number;
    return 0;
}

// Needs numbers running from 1 without gaps; the first test keeps 0 from being last in an empty
// list.
bool isLast(int number) { return number > 0 && number == count(); }

}  // namespace levelList
