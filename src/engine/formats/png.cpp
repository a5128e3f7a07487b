/*
 * Encodes a bitmap as a PNG in memory: stb_image_write passes its output to a callback that
 * appends it to a string, so nothing is written to disk here.
 */
#include "engine/formats/png.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

std::string encodePng(const Bitmap& picture) {
    constexpr int kChannels = 4;
    if (picture.bytes.empty()) throw std::invalid_argument("a PNG file cannot be empty");
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    // The file starts with the top row, a bitmap with the bottom one.
    const int rowLength = picture.width * kChannels;
    // With 2 by 3 pixels a row takes 8 bytes and the data 24: reading starts at byte 16, and the
    // negative stride leads on to 8 and then 0.
    const std::uint8_t* topRow = picture.bytes.data() + picture.bytes.size() - rowLength;
    std::string file;
    if (!stbi_write_png_to_func(append, &file, picture.width, picture.height, kChannels, topRow, -rowLength))
        throw std::runtime_error("cannot encode a PNG file");
    return file;
}

} // namespace engine
