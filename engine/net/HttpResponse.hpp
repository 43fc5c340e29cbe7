// What the HTTP client hands to a request's callback.
#pragma once

#include <string>

namespace eng {

struct HttpResponse {
    std::string url;
    std::string tag;
    // A complete answer arrived (of any status). When false, statusCode is 0 and error says why.
    bool succeeded = false;
    long statusCode = 0;
    std::string body;
    std::string error;
};

}  // namespace eng
