/*
 * Keeps settings in memory as JSON values by key, loads them in the constructor and writes them
 * back in save(), which the destructor calls too. The getters go through Values::find, where a
 * missing key and a value of another type both give null and so lead to the caller's default. The
 * setters and remove() raise a flag when something really changes, and save() writes nothing while
 * it is down.
 */
#include "engine/formats/stored_settings.h"

#include "engine/core/files.h"
#include "engine/formats/json.h"

#include <cmath>
#include <map>
#include <system_error>
#include <utility>

namespace engine {

struct StoredSettings::Values {
    std::map<std::string, Json, std::less<>> byKey;
    bool changed = false;

    template <class T>
    const T* find(std::string_view key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second.as<T>();
    }

    template <class T>
    void set(std::string_view key, T value) {
        // An equal value of the same type leaves the flag down. A value of another type is not
        // found here, so it is replaced.
        if (const T* old = find<T>(key); old && *old == value) return;
        byKey.insert_or_assign(std::string(key), Json(std::move(value)));
        changed = true;
    }
};

StoredSettings::StoredSettings(std::string path, const Log& log)
    : path_(std::move(path)), log_(log), values_(std::make_unique<Values>()) {
    if (path_.empty() || !fileExists(path_)) return;
    const auto json = Json::parse(readFile(path_).value_or(""));
    if (const auto* record = json ? json->as<Json::Record>() : nullptr) {
        for (const auto& [key, value] : *record) values_->byKey[key] = value;
        return;
    }
    try {
        // moveAside() runs before warn() does, so if it throws, this warning is skipped and only
        // the error below is logged.
        log_.warn("{} is damaged: using the defaults; the file is kept as {}", path_, moveAside(path_));
    } catch (const std::system_error& failure) {
        log_.error("{} is damaged and cannot be moved aside: {}", path_, failure.what());
    }
}

StoredSettings::~StoredSettings() {
    save();
}

bool StoredSettings::has(std::string_view key) const {
    return values_->byKey.contains(key);
}

int StoredSettings::integer(std::string_view key, int otherwise) const {
    const auto* value = values_->find<std::int64_t>(key);
    // The stored number has 64 bits: 3000000000 does not fit an int and gives the default, not a
    // wrapped value.
    return value && std::in_range<int>(*value) ? int(*value) : otherwise;
}

float StoredSettings::real(std::string_view key, float otherwise) const {
    const auto* value = values_->find<double>(key);
    return value && std::isfinite(float(*value)) ? float(*value) : otherwise;
}

std::string StoredSettings::text(std::string_view key, std::string_view otherwise) const {
    const auto* value = values_->find<std::string>(key);
    return value ? *value : std::string(otherwise);
}

void StoredSettings::setInteger(std::string_view key, int value) {
    values_->set(key, std::int64_t(value));
}

void StoredSettings::setReal(std::string_view key, float value) {
    values_->set(key, double(value));
}

void StoredSettings::setText(std::string_view key, std::string_view value) {
    values_->set(key, std::string(value));
}

void StoredSettings::remove(std::string_view key) {
    if (values_->byKey.erase(std::string(key))) values_->changed = true;
}

void StoredSettings::save() {
    // The flag is lowered as it is read, so a save() followed at once by the destructor writes the
    // file a single time.
    if (!std::exchange(values_->changed, false) || path_.empty()) return;
    Json::Record record;
    for (const auto& [key, value] : values_->byKey) record.push_back({key, value});
    try {
        writeFile(path_, Json(std::move(record)).text(true) + "\n");
    } catch (const std::system_error& failure) {
        log_.error("the settings were not saved: {}", failure.what());
    }
}

} // namespace engine
