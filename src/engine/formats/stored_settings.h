#pragma once

#include "engine/core/log.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Numbers and texts kept by key across launches. A key that holds another type reads as absent.
class StoredSettings {
public:
    /// A damaged file is logged and moved aside. With an empty path nothing is read or written.
    StoredSettings(std::string path, const Log& log);
    ~StoredSettings();

    bool has(std::string_view key) const;
    int integer(std::string_view key, int otherwise = 0) const;
    float real(std::string_view key, float otherwise = 0) const;
    std::string text(std::string_view key, std::string_view otherwise = {}) const;

    void setInteger(std::string_view key, int value);
    void setReal(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Writes the file if anything changed. A failure is logged.
    void save();

private:
    struct Values;

    std::string path_;
    const Log& log_;
    std::unique_ptr<Values> values_;
};

} // namespace engine
