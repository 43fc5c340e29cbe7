// Counts the transfers on their way (started, not yet over or dropped), from any thread. The
// headless runner keeps its clock to wall time while there are any, so answers arrive at the
// game time they would on a device.
#pragma once

#include <memory>

namespace eng {

class NetworkActivity {
public:
    // Counts one transfer until the last copy of the returned handle is gone.
    static std::shared_ptr<const void> begin();
    static int inFlight();
};

}  // namespace eng
