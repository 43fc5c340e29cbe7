// The Java side inside a JVM: texts go to the app's Java helper class through JNI.
#pragma once

#include "engine/platform/JavaSide.hpp"

namespace eng {

// Works once the JVM has loaded the library; before that, and when the helper class or its
// message method is missing, texts are dropped with a log line.
class JniJavaSide : public JavaSide {
public:
    using JavaSide::JavaSide;

    // Whether a JVM has loaded the library (and so whose helper class the texts would reach).
    static bool loadedByJvm();

protected:
    void transmit(const std::string& jsonText) override;
};

}  // namespace eng
