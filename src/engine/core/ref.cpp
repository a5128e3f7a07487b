/*
 * Manages the shared life state, which outlasts its target until the last token lets go.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {

void LifeToken::release() {
    if (--state_->holders == 0) delete state_;
}

Tracked::Tracked() {
    life_.state_ = new LifeToken::State;
}

Tracked::~Tracked() {
    expire();
}

void throwEmptyRef() {
    throw std::logic_error("used a reference that is not set or whose target is destroyed");
}

} // namespace engine
