// Sends the trace to a file or to standard output, one line per event.
#pragma once

#include <cstdio>
#include <string>

namespace host {

class TraceFile {
public:
    // "-" is standard output; an empty name writes nothing. Line by line, each event reaches
    // the file as it happens (for runs on wall time that someone watches); otherwise in blocks.
    bool open(const std::string& name, bool lineByLine = false);
    ~TraceFile();

private:
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
};

}  // namespace host
