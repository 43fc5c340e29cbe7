/*
 * Counts transfers in one atomic: the handle from begin() owns a null pointer, yet its deleter
 * still runs and decrements.
 */
#include "engine/net/NetworkActivity.hpp"

#include <atomic>

namespace eng {
namespace {

std::atomic<int> transfersInFlight{0};

}  // namespace

std::shared_ptr<const void> NetworkActivity::begin() {
    ++transfersInFlight;
    return std::shared_ptr<const void>(nullptr, [](const void*) { --transfersInFlight; });
}

int NetworkActivity::inFlight() { return transfersInFlight.load(); }

}  // namespace eng
