#pragma once

#include "engine/scene/pending.h"
#include "engine/scene/runtime.h"

namespace engine {

struct WebRequest {
    std::string url;
    /// With a body it is a POST of JSON, and without one a GET.
    std::optional<std::string> body;
};

struct Reply {
    /// 0 when no answer came; the body then says why.
    int status = 0;
    std::string body;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// The phone's access to the web: `runtime.provide<Web>(web)`. Nothing here blocks.
class Web {
public:
    using Answer = std::function<void(Reply)>;

    virtual ~Web() = default;

    /// `answer` is called once, from a later `deliver`.
    virtual void send(WebRequest request, Answer answer) = 0;
    virtual void deliver() = 0;
};

/// Web requests for the game: `shared<WebClient>()`. One that nobody awaits is still carried out.
class WebClient : public System {
public:
    explicit WebClient(Runtime& runtime) : runtime_(runtime) {}

    /// These two fail on anything but a 2xx status.
    Pending<Reply> get(std::string url) { return expectSuccess({std::move(url)}); }
    Pending<Reply> post(std::string url, std::string json) {
        return expectSuccess({std::move(url), std::move(json)});
    }

    /// Spaces and other bytes that no request may hold are percent-encoded; the rest is sent as it stands.
    void submit(WebRequest request, Web::Answer answer);

private:
    void receive() override;
    Pending<Reply> expectSuccess(WebRequest request);

    Runtime& runtime_;
};

/// Says what went wrong with a reply that is no success.
std::string describeFailure(const std::string& url, const Reply& reply);

} // namespace engine
