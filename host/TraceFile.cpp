/*
 * Opens the trace output and makes it the engine's trace sink; the destructor removes the sink
 * before it closes the file, so no later event reaches a closed stream.
 */
#include "host/TraceFile.hpp"

#include "engine/base/Trace.hpp"

namespace host {

bool TraceFile::open(const std::string& name, bool lineByLine) {
    if (name.empty()) return true;
    if (name == "-") {
        file_ = stdout;
    } else {
        file_ = std::fopen(name.c_str(), "w");
        ownsFile_ = true;
        if (!file_) return false;
    }
    // The buffering has to be chosen before the first write to the stream.
    if (lineByLine) std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
    std::FILE* out = file_;
    eng::Trace::setSink([out](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
    return true;
}

TraceFile::~TraceFile() {
    if (!file_) return;
    eng::Trace::setSink(nullptr);
    std::fflush(file_);
    if (ownsFile_) std::fclose(file_);
}

}  // namespace host
