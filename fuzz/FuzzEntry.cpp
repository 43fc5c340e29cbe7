// The libFuzzer entry of one target, named by PANTRY_FUZZ_TARGET.
#include "FuzzTargets.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

// Matches the build's target name against the table, and aborts on an unknown one.
fuzz::Target findTarget() {
    for (const fuzz::NamedTarget& target : fuzz::kTargets)
        if (target.name == PANTRY_FUZZ_TARGET) return target.run;
    std::fprintf(stderr, "no fuzz target named %s\n", PANTRY_FUZZ_TARGET);
    std::abort();
}

// Looked up during static initialisation, before the first input; kTargets is constexpr, so it is
// ready by then.
const fuzz::Target kTarget = findTarget();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return kTarget(data, size); }
