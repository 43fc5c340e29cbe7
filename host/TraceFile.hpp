// Sends the trace to a file or to standard output, one line per event.
#pragma once

#include <cstdio>
#include <string>

namespace host {

class TraceFile {
public:
    // "-" is standard output; an empty name writes nothing.
    bool open(const std::string& name);
    ~TraceFile();
    void flush();

private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
};

}  // namespace host
