#pragma once

#include "fuzz/kept_cases.h"
#include "fuzz/tally.h"

#include <functional>
#include <memory>

/// A fixed list of kinds, each with the first stage on which an input can try it, as the stages stand when
/// they are set; -1 for none.
template <class Kind>
struct StagedKinds {
    std::vector<Kind> all;
    /// How many of the codes that choose a kind choose each one; by default one each. A kind that costs far
    /// more than the others to try gets fewer, so that it does not slow the whole run down.
    std::vector<std::uint32_t> weights;
    std::vector<int> homes;
    std::unique_ptr<Tally> tally;

    std::size_t size() const { return all.size(); }
    const Kind& operator[](std::size_t index) const { return all.at(index); }
    std::size_t indexOf(std::string_view key, std::string_view shape) const {
        const std::size_t index = kept_cases::find(all, key, shape);
        if (homes.at(index) < 0) throw std::runtime_error(fmt::format("no stage has a live {}", key));
        return index;
    }

    /// The kind that an input chooses, when the input holds its header and a stage has the kind.
    std::optional<std::size_t> chosenBy(engine::ByteView input, std::size_t header) const {
        if (input.size() < header) return std::nullopt;
        const std::size_t index = kept_cases::choice(*this, input);
        if (homes.at(index) < 0) return std::nullopt;
        return index;
    }

    std::size_t choose(std::uint16_t code) const {
        const std::uint32_t mark = code % starts_.back();
        return std::size_t(std::ranges::upper_bound(starts_, mark) - starts_.begin()) - 1;
    }
    std::uint16_t codeOf(std::size_t index) const { return std::uint16_t(starts_.at(index)); }

    /// Finds each kind's home with `isOn(kind, stage)`, among that many stages.
    void settle(int stages, const std::function<bool(const Kind&, int)>& isOn) {
        std::vector<std::string> keys;
        for (const Kind& kind : all) {
            int& home = homes.emplace_back(-1);
            for (int stage = 0; stage < stages && home < 0; ++stage)
                if (isOn(kind, stage)) home = stage;
            keys.push_back(home < 0 ? "" : kind.key);
        }
        tally = std::make_unique<Tally>(std::move(keys));
        weights.resize(all.size(), 1);
        starts_ = {0};
        for (const std::uint32_t weight : weights) starts_.push_back(starts_.back() + weight);
        if (starts_.back() > 1 << 16) throw std::logic_error("two bytes cannot choose among so many codes");
    }

private:
    /// Where each kind's codes start, and their number at the end.
    std::vector<std::uint32_t> starts_;
};
