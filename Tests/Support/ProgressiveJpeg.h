#pragma once

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// How a progressive JPEG is made by the JPEG library: its colours, the order of its scans, and how often its coded
// data restarts; or a JPEG of one scan made alike.
struct ProgressiveJpegRecipe {
    enum class Colours { SharedBetweenFour, SharedBetweenTwo, NoneShared, Grey };
    int width;
    int height;
    Colours colours = Colours::SharedBetweenFour;
    // The library's own order when empty.
    std::vector<jpeg_scan_info> scans = {};
    // In blocks of every colour at once; none when zero.
    unsigned restartInterval = 0;
    bool isProgressive = true;
};

// The picture of `recipe`, each row's red, green and blue bytes (or grey ones) filled in by `row`.
inline std::string progressiveJpeg(const ProgressiveJpegRecipe& recipe,
                                   const std::function<void(int y, std::vector<JSAMPLE>& row)>& row) {
    using Colours = ProgressiveJpegRecipe::Colours;
    jpeg_compress_struct writing{};
    jpeg_error_mgr errors{};
    writing.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writing);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writing, &bytes, &size);
    writing.image_width = static_cast<JDIMENSION>(recipe.width);
    writing.image_height = static_cast<JDIMENSION>(recipe.height);
    writing.input_components = recipe.colours == Colours::Grey ? 1 : 3;
    writing.in_color_space = recipe.colours == Colours::Grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&writing);
    if (recipe.colours == Colours::NoneShared)
        writing.comp_info[0].h_samp_factor = writing.comp_info[0].v_samp_factor = 1;
    if (recipe.colours == Colours::SharedBetweenTwo) writing.comp_info[0].v_samp_factor = 1;
    if (recipe.isProgressive) jpeg_simple_progression(&writing);
    if (!recipe.scans.empty()) {
        writing.scan_info = recipe.scans.data();
        writing.num_scans = static_cast<int>(recipe.scans.size());
    }
    writing.restart_interval = recipe.restartInterval;
    jpeg_start_compress(&writing, TRUE);
    std::vector<JSAMPLE> pixels(static_cast<std::size_t>(recipe.width) * writing.input_components);
    while (writing.next_scanline < writing.image_height) {
        row(static_cast<int>(writing.next_scanline), pixels);
        JSAMPROW rows[] = {pixels.data()};
        jpeg_write_scanlines(&writing, rows, 1);
    }
    jpeg_finish_compress(&writing);
    jpeg_destroy_compress(&writing);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

// The pixels of a flat picture, as a progressive JPEG that the JPEG library makes in its own way: with the colour
// shared between four pixels, as encoders make it, or with none shared.
inline std::string progressiveJpeg(int width, int height, bool isColourShared = true) {
    using Colours = ProgressiveJpegRecipe::Colours;
    const ProgressiveJpegRecipe recipe{width, height,
                                       isColourShared ? Colours::SharedBetweenFour : Colours::NoneShared};
    return progressiveJpeg(recipe, [](int, std::vector<JSAMPLE>& row) { std::fill(row.begin(), row.end(), 0x80); });
}
