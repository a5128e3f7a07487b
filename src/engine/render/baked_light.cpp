/*
 * Writes baked light as a flat run of bytes and reads it back. Both directions must go through the
 * fields in the same order, as nothing between them marks where one ends. Values are copied as
 * they lie in memory, and the readers cut what they take off the front of one shared view,
 * stopping at the first failure.
 */
#include "engine/render/baked_light.h"

namespace engine {
namespace {

constexpr std::string_view kFormat = "light 1\n";

template <class T>
void put(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void putList(std::string& bytes, const std::vector<T>& list) {
    put(bytes, std::uint32_t(list.size()));
    bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
}

// Checks the length before it copies, so a short input leaves both the view and the values as they
// were.
template <class T>
bool take(std::string_view& bytes, T* values, std::size_t count = 1) {
    if (bytes.size() < count * sizeof(T)) return false;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(values), count * sizeof(T)));
    return true;
}

template <class T>
bool takeList(std::string_view& bytes, std::vector<T>& list) {
    std::uint32_t count = 0;
    // Checked before the resize, so a damaged count cannot ask for a huge list. With 10 bytes left
    // and elements of 4, a count of 3 is refused, as 10 / 4 gives 2.
    if (!take(bytes, &count) || count > bytes.size() / sizeof(T)) return false;
    list.resize(count);
    return take(bytes, list.data(), count);
}

bool takeLightmap(std::string_view& bytes, Bitmap& map) {
    // Four bytes a pixel, so 256 by 128 needs 131072. The 4.0 makes the product a double, which
    // does not overflow as an int would.
    return take(bytes, &map.width) && take(bytes, &map.height) && takeList(bytes, map.bytes) &&
           map.width > 0 && map.height > 0 && 4.0 * map.width * map.height == double(map.bytes.size());
}

bool takeGrid(std::string_view& bytes, ProbeGrid& grid) {
    const glm::ivec3& size = grid.size;
    // A NaN in the bounds fails the comparison with 0, and an infinite size the test after it.
    return take(bytes, &grid.bounds) && take(bytes, &grid.size) && takeList(bytes, grid.probes) &&
           glm::all(glm::greaterThan(grid.bounds.size(), Vec3(0))) &&
           std::isfinite(length(grid.bounds.size())) && size.x > 0 && size.y > 0 && size.z > 0 &&
           1.0 * size.x * size.y * size.z == double(grid.probes.size());
}

} // namespace

std::string BakedLight::encoded() const {
    std::string bytes(kFormat);
    put(bytes, fingerprint);
    putList(bytes, coordinates);
    // One byte holds the count, so 255 sets are the most that fit.
    put(bytes, std::uint8_t(lightmaps.size()));
    for (std::size_t set = 0; set < lightmaps.size(); ++set) {
        const Bitmap& map = lightmaps[set]->pixels();
        put(bytes, map.width);
        put(bytes, map.height);
        putList(bytes, map.bytes);
        put(bytes, probes[set]->bounds);
        put(bytes, probes[set]->size);
        putList(bytes, probes[set]->probes);
    }
    return bytes;
}

std::optional<BakedLight> BakedLight::decode(std::string_view bytes) {
    if (!bytes.starts_with(kFormat)) return std::nullopt;
    bytes.remove_prefix(kFormat.size());
    BakedLight light;
    std::uint8_t sets = 0;
    if (!take(bytes, &light.fingerprint) || !takeList(bytes, light.coordinates) || !take(bytes, &sets) ||
        !sets)
        return std::nullopt;
    for (int set = 0; set < sets; ++set) {
        Bitmap map;
        ProbeGrid grid;
        if (!takeLightmap(bytes, map) || !takeGrid(bytes, grid)) return std::nullopt;
        light.lightmaps.push_back(std::make_shared<LiveTexture>(std::move(map)));
        light.probes.push_back(std::make_shared<ProbeGrid>(std::move(grid)));
    }
    return light;
}

} // namespace engine
