/// Screenshots: the frame just drawn, read back from the GL framebuffer, as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace inkfront::client {

/// RGBA pixels, 8 bits a channel, rows from the top of the picture down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y), y counted from the top; throws std::out_of_range outside.
    const std::uint8_t* At(int x, int y) const;
};

/// Reads the bound framebuffer's colour (width x height from the bottom-left corner), before
/// the buffers are swapped. Needs a current GL context.
Image ReadFramebuffer(int width, int height);
/// Writes a PNG; throws engine::GameError naming the file when it cannot be written.
void SavePng(const Image& image, const std::filesystem::path& file);
/// Reads a PNG (any channel count, returned as RGBA); throws engine::GameError naming the file
/// when it is missing or not a picture.
Image LoadPng(const std::filesystem::path& file);

}  // namespace inkfront::client
