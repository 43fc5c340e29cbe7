// Texts from the Java side: what decodes must encode and decode again to the same message.
#include "FuzzTargets.hpp"

#include "core/NativeBridge.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace fuzz {

int bridgeMessage(const std::uint8_t* data, std::size_t size) {
    const auto message = NativeBridge::decode(std::string(asText(data, size)));
    if (!message || message->name.empty()) return 0;
    BridgeParams parameters = message->parameters;
    const auto again = NativeBridge::decode(NativeBridge::encode(message->name, parameters));
    if (!again || again->name != message->name) std::abort();
    BridgeParams reread = again->parameters;
    std::sort(parameters.begin(), parameters.end());
    std::sort(reread.begin(), reread.end());
    if (reread != parameters) std::abort();
    return 0;
}

}  // namespace fuzz
