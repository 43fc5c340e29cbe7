// Runs a program to its end as a child process and measures it from the outside: wall time
// and peak resident memory, the figures a phone's memory killer and a user would see.
#pragma once

#include "support/ChildProcess.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench_support {

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
    double cpuSeconds = 0;  // user and system
};

// Nothing when the program could not start or did not exit with status 0. The child's own
// lines would bury the figures, so they go nowhere.
inline std::optional<ChildRun> runChild(const std::vector<std::string>& arguments,
                                        testing_support::ChildProcess::Options options = {}) {
    options.quiet = true;
    const auto start = std::chrono::steady_clock::now();
    testing_support::ChildProcess child(arguments, options);
    rusage usage{};
    if (child.wait(&usage) != 0) return std::nullopt;
    const auto end = std::chrono::steady_clock::now();
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    // ru_maxrss counts kilobytes on Linux.
    return ChildRun{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0,
                    seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

}  // namespace bench_support
