// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Jpeg.h"

#include "base/LessonError.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace lesson {
namespace {

// libjpeg reports fatal errors through a callback that must not return; the
// jump brings control back to the decode call, which turns it into an
// exception. Unwinding C++ frames through libjpeg itself is not safe.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void onError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        onError(info);  // corrupt or truncated data
}

}  // namespace

void decodeJpeg(std::string_view bytes, const std::string& name, const RgbRowsFor& rowsFor, PixelLayout layout)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    // Nothing with a destructor may live between here and a jump back.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        throw LessonError(ErrorTexts::cannotDecode, {name, errors.message});
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Before jpeg_start_decompress: for a progressive or multi-scan file it
    // reads every scan into a buffer for the whole picture, so a checked
    // size afterwards comes too late.
    if (static_cast<long>(info.image_width) * static_cast<long>(info.image_height) > kMostPicturePixels) {
        jpeg_destroy_decompress(&info);
        throw LessonError(ErrorTexts::pictureTooLarge, {name});
    }
    info.out_color_space = layout == PixelLayout::Rgb24 ? JCS_RGB
                           : std::endian::native == std::endian::little ? JCS_EXT_BGRX
                                                                         : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    RgbRows rows;
    try {
        rows = rowsFor(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows.first + rows.stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

RgbImage decodeJpeg(std::string_view bytes, const std::string& name)
{
    RgbImage image;
    decodeJpeg(bytes, name, [&image](int width, int height) {
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
        return RgbRows{image.pixels.data(), static_cast<std::size_t>(width) * 3};
    });
    return image;
}

std::string encodeJpeg(const RgbImage& image, int quality)
{
    jpeg_compress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    unsigned char* volatile buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw LessonError(std::string("Cannot encode picture: ") + errors.message);
    }
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(image.pixels.data() + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    buffer = out;
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace lesson
