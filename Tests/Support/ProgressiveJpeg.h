#pragma once

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

// The pixels of a flat picture, as a progressive JPEG that the JPEG library makes in its own way: with the colour
// shared between four pixels, as encoders make it, or with none shared.
inline std::string progressiveJpeg(int width, int height, bool isColourShared = true) {
    jpeg_compress_struct writing{};
    jpeg_error_mgr errors{};
    writing.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writing);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writing, &bytes, &size);
    writing.image_width = static_cast<JDIMENSION>(width);
    writing.image_height = static_cast<JDIMENSION>(height);
    writing.input_components = 3;
    writing.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writing);
    if (!isColourShared) writing.comp_info[0].h_samp_factor = writing.comp_info[0].v_samp_factor = 1;
    jpeg_simple_progression(&writing);
    jpeg_start_compress(&writing, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3, 0x80);
    while (writing.next_scanline < writing.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&writing, rows, 1);
    }
    jpeg_finish_compress(&writing);
    jpeg_destroy_compress(&writing);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}
