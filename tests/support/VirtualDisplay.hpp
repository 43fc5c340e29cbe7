// An X server of its own (Xvfb) for tests and benchmarks of the real window; nothing when the
// machine has no Xvfb (scripts/deps installs it).
#pragma once

#include "support/ChildProcess.hpp"

#include <memory>
#include <string>

namespace testing_support {

class VirtualDisplay {
public:
    VirtualDisplay() {
        // -displayfd: the server picks a free display and prints its number once it is ready.
        ChildProcess::Options options;
        options.readOutput = true;
        options.quiet = true;
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
            options);
        if (const auto number = server_->readLine(); number && !number->empty()) name_ = ":" + *number;
    }

    bool available() const { return !name_.empty(); }
    // The value of DISPLAY for its clients, such as ":1".
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace testing_support
