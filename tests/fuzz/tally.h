#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// Which kinds the inputs of a run have reached, told as the run ends, for the kinds that no input reached
/// are the ones that the run has not tried. Only a run of the fuzzer tells it.
class Tally {
public:
    /// Of the kinds with these keys; those that are empty cannot be reached, and are left out.
    explicit Tally(std::vector<std::string> keys) : keys_(std::move(keys)), reached_(keys_.size()) {}
    Tally(const Tally&) = delete;
    ~Tally() {
#ifdef SALVAGE_FUZZ
        std::string missed;
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (!reached_[i] && !keys_[i].empty()) missed += fmt::format(" {}", keys_[i]);
        fmt::print(stderr, "reached {} of the {} kinds that can be reached, of {} in all{}{}\n",
                   std::ranges::count(reached_, true), keys_.size() - std::ranges::count(keys_, ""),
                   keys_.size(), missed.empty() ? "" : "; not", missed);
#endif
    }

    void note(std::size_t kind) { reached_[kind] = true; }

private:
    std::vector<std::string> keys_;
    std::vector<bool> reached_;
};
