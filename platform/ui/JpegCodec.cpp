#include "platform/ui/JpegCodec.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ImageLimits.h"

namespace tv {
namespace {

// As with PNG, the functions that call setjmp hold no C++ objects and write only to memory
// that outlives them.
struct JpegErrorState {
    jpeg_error_mgr manager{};
    jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* state = reinterpret_cast<JpegErrorState*>(info->err);
    (*info->err->format_message)(info, state->message);
    std::longjmp(state->jump, 1);
}

// libjpeg only warns about a file that ends early and fills the rest with grey; a cut-off
// download must be refused instead. Other warnings leave a usable picture.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) onJpegError(info);
}

class JpegReadHolder {
public:
    JpegReadHolder() {
        std::memset(&m_info, 0, sizeof m_info);
        m_info.err = jpeg_std_error(&m_error.manager);
        m_error.manager.error_exit = onJpegError;
        m_error.manager.emit_message = onJpegMessage;
    }
    // Safe on a struct whose creation failed half-way: destroy checks what was allocated.
    ~JpegReadHolder() { jpeg_destroy_decompress(&m_info); }
    JpegReadHolder(const JpegReadHolder&) = delete;
    JpegReadHolder& operator=(const JpegReadHolder&) = delete;

    jpeg_decompress_struct* info() { return &m_info; }
    JpegErrorState& error() { return m_error; }

private:
    jpeg_decompress_struct m_info;
    JpegErrorState m_error;
};

struct JpegSource {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

bool readHeader(JpegReadHolder* holder, const JpegSource* source) {
    if (setjmp(holder->error().jump)) return false;
    jpeg_create_decompress(holder->info());
    jpeg_mem_src(holder->info(), source->data, static_cast<unsigned long>(source->size));
    if (jpeg_read_header(holder->info(), TRUE) != JPEG_HEADER_OK) {
        std::snprintf(holder->error().message, sizeof holder->error().message, "no picture");
        return false;
    }
    return true;
}

bool readPixels(JpegReadHolder* holder, uint8_t* pixels, size_t rowBytes) {
    if (setjmp(holder->error().jump)) return false;
    jpeg_decompress_struct* info = holder->info();
    jpeg_start_decompress(info);
    if (size_t(info->output_width) * size_t(info->output_components) != rowBytes) {
        std::snprintf(holder->error().message, sizeof holder->error().message, "unexpected layout");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + size_t(info->output_scanline) * rowBytes;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

int outputChannels(jpeg_decompress_struct* info) {
    switch (info->jpeg_color_space) {
        case JCS_GRAYSCALE:
            info->out_color_space = JCS_GRAYSCALE;
            return 1;
        case JCS_CMYK:
        case JCS_YCCK:
            info->out_color_space = JCS_CMYK;
            return 4;
        default:
            info->out_color_space = JCS_RGB;
            return 3;
    }
}

// Adobe writes CMYK inverted; plain CMYK is converted the naive way.
std::vector<uint8_t> cmykToRgb(const std::vector<uint8_t>& cmyk, bool inverted) {
    std::vector<uint8_t> rgb(cmyk.size() / 4 * 3);
    for (size_t pixel = 0; pixel < cmyk.size() / 4; ++pixel) {
        const uint8_t* in = &cmyk[pixel * 4];
        const int k = inverted ? in[3] : 255 - in[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int value = inverted ? in[channel] : 255 - in[channel];
            rgb[pixel * 3 + channel] = static_cast<uint8_t>((value * k + 127) / 255);
        }
    }
    return rgb;
}

}  // namespace

bool JpegCodec::isJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::decode(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    JpegReadHolder holder;
    const JpegSource source{data, size};
    if (!readHeader(&holder, &source)) {
        error = holder.error().message;
        return false;
    }
    jpeg_decompress_struct* info = holder.info();
    if (!ImageLimits::accepts(info->image_width, info->image_height)) {
        error = "size " + std::to_string(info->image_width) + " x " +
                std::to_string(info->image_height) + " is over the limit";
        return false;
    }
    const int channels = outputChannels(info);
    const size_t rowBytes = size_t(info->image_width) * channels;
    std::vector<uint8_t> pixels(rowBytes * info->image_height, 0);
    if (!readPixels(&holder, pixels.data(), rowBytes)) {
        error = holder.error().message;
        return false;
    }
    out.width = static_cast<int>(info->image_width);
    out.height = static_cast<int>(info->image_height);
    out.sourceBitDepth = info->data_precision;
    out.fromPalette = false;
    if (channels == 4) {
        out.pixels = cmykToRgb(pixels, info->saw_Adobe_marker);
        out.format = PixelFormat::Rgb;
    } else {
        out.pixels = std::move(pixels);
        out.format = channels == 1 ? PixelFormat::Grey : PixelFormat::Rgb;
    }
    return true;
}

}  // namespace tv
