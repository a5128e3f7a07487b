#pragma once

#include "engine/web/web.h"

namespace rig {
using namespace engine;

/// A web that a test answers itself, a frame after each request.
class FakeWeb : public Web {
public:
    /// By default, nobody is there.
    std::function<Reply(const WebRequest&)> respond = [](const WebRequest&) {
        return Reply{0, "no connection"};
    };
    /// While this is set, requests wait.
    bool stalled = false;
    /// All that were sent.
    std::vector<WebRequest> requests;

    void send(WebRequest request, Answer answer) override {
        requests.push_back(request);
        waiting_.emplace_back(std::move(request), std::move(answer));
    }
    void deliver() override {
        if (stalled) return;
        for (const auto& [request, answer] : std::exchange(waiting_, {})) answer(respond(request));
    }

private:
    std::vector<std::pair<WebRequest, Answer>> waiting_;
};

} // namespace rig
