// A program run as a child process, for tests and benchmarks that drive the game or a server
// from outside. A child still running when the object goes is sent SIGTERM and waited for.
#pragma once

#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
    struct Options {
        std::vector<std::pair<std::string, std::string>> environment;  // set in the child
        std::vector<std::string> unset;                                  // removed in the child
        bool readOutput = false;  // its standard output is read with readLine()
        bool quiet = false;       // its standard output and error go nowhere
    };

    // The program is looked up on the path unless its name holds a '/'.
    explicit ChildProcess(const std::vector<std::string>& arguments, const Options& options) {
        int out[2] = {-1, -1};
        if (options.readOutput && pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) runChild(arguments, options, out[1]);
        if (options.readOutput) {
            close(out[1]);
            if (pid_ > 0) output_ = fdopen(out[0], "r");
            else close(out[0]);
        }
    }
    explicit ChildProcess(const std::vector<std::string>& arguments) : ChildProcess(arguments, Options{}) {}
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            terminate();
            wait();
        }
        if (output_) std::fclose(output_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The next line of its output without the line break; nothing at its end.
    std::optional<std::string> readLine() {
        if (!output_) return std::nullopt;
        std::string line;
        for (int c = std::fgetc(output_); c != EOF; c = std::fgetc(output_)) {
            if (c == '\n') return line;
            line += static_cast<char>(c);
        }
        return line.empty() ? std::nullopt : std::optional<std::string>(line);
    }

    void terminate() {
        if (pid_ > 0 && !waited_) kill(pid_, SIGTERM);
    }

    // Waits for its end: the exit status, or -1 when it did not exit by itself (or never ran).
    int wait(rusage* usage = nullptr) {
        if (pid_ <= 0 || waited_) return status_;
        int status = 0;
        rusage used{};
        if (wait4(pid_, &status, 0, &used) == pid_) {
            waited_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (usage) *usage = used;
        }
        return status_;
    }

private:
    [[noreturn]] static void runChild(const std::vector<std::string>& arguments, const Options& options, int out) {
        for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : options.unset) unsetenv(name.c_str());
        if (options.readOutput) dup2(out, STDOUT_FILENO);
        if (options.quiet) {
            const int nowhere = open("/dev/null", O_WRONLY);
            if (!options.readOutput) dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }

    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
    bool waited_ = false;
    int status_ = -1;
};

}  // namespace testing_support
