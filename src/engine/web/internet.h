#pragma once

#include "engine/web/web.h"

namespace engine {

/// Certificates are always verified; this says against what.
struct Trust {
    /// Authorities to trust. Empty: the system's.
    std::string caFile;
    /// Without a `caFile`, this certificate is trusted for this machine alone, once the file exists.
    std::string localCertificate;
};

/// The real web. Transfers, with their name look-ups and handshakes, run on a thread of their own.
class Internet : public Web {
public:
    explicit Internet(Trust trust = {});
    ~Internet() override;

    void send(WebRequest request, Answer answer) override;
    void deliver() override;

private:
    class Worker;

    Trust trust_;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
