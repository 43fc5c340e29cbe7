// Runs a program to its end as a child process and measures it from the outside: wall time
// and peak resident memory, the figures a phone's memory killer and a user would see.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench_support {

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
};

// Nothing when the program could not start or did not exit with status 0.
inline std::optional<ChildRun> runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // The child's own lines would bury the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    // ru_maxrss counts kilobytes on Linux.
    return ChildRun{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss / 1024.0};
}

}  // namespace bench_support
