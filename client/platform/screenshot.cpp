/*
 * Moves pictures between the GL back buffer, memory and PNG files. Image is the common form: four
 * bytes a pixel, rows without padding. ReadFramebuffer turns GL's rows over to reach it, while
 * SavePng and LoadPng pass it through stb and throw when stb fails.
 */
#include "client/platform/screenshot.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

#include "client/render/gl.h"
#include "engine/core/errors.h"

namespace inkfront::client {

const std::uint8_t* Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside image");
    // In a picture 10 wide, (3, 2) is pixel 2 * 10 + 3 = 23, whose red byte is at 92.
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
}

Image ReadFramebuffer(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    // Rows must arrive unpadded: an alignment of 8 would add 4 bytes to rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL rows start at the bottom; pictures start at the top.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
    // The picture is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        // A folder that cannot be made raises nothing here; the write below then fails and throws.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4))
        throw engine::GameError("cannot write the screenshot " + file.string());
}

Image LoadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    std::uint8_t* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) throw engine::GameError("cannot read the picture " + file.string());
    Image image{w, h, std::vector<std::uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return image;
}

}  // namespace inkfront::client
