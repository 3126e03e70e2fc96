/*
 * Decodes a JPEG held in memory into grey or RGB pixels, at full size or reduced to given limits.
 * decode reads the header, checks the size, picks the output colours and then takes one of two
 * paths: all rows into one buffer, or row by row through a RowReducer. A libjpeg error jumps back
 * to the setjmp of the helper that made the call, which returns false with the message left in the
 * holder. The helpers share one holder and depend on their order, since each continues from the
 * decoder state the previous one left.
 */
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
#include "platform/ui/RowReducer.h"

namespace tv {
namespace {

// As with PNG, the functions that call setjmp hold no C++ objects and write only to memory
// that outlives them.
struct JpegErrorState {
    // Must stay the first member: onJpegError casts libjpeg's pointer to the manager back to the
    // whole state.
    jpeg_error_mgr manager{};
    jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* state = reinterpret_cast<JpegErrorState*>(info->err);
    (*info->err->format_message)(info, state->message);
    // libjpeg requires error_exit not to return. The jump lands in the setjmp made last, so each
    // helper that can raise an error must set its own before calling libjpeg.
    std::longjmp(state->jump, 1);
}

// libjpeg only warns about a file that ends early, or whose data stops at a marker before the
// last row (a header that claims more rows than the file holds), and fills the rest with grey;
// such files are refused instead. Other warnings leave a usable picture.
void onJpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings; 0 and up are trace messages, dropped here.
    if (level >= 0) return;
    const int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) onJpegError(info);
}

class JpegReadHolder {
public:
    JpegReadHolder() {
        // Zeroed so the destructor can run even if the decoder was never created; err is set
        // before creation because creation itself reports errors through it.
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
    // The source keeps the pointer and copies nothing, so the caller's bytes must stay in place
    // until the last row is read.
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
    // The buffer was sized before decoding began; a wider row than expected would run past its
    // end.
    if (size_t(info->output_width) * size_t(info->output_components) != rowBytes) {
        std::snprintf(holder->error().message, sizeof holder->error().message, "unexpected layout");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        // The row's start follows the decoder's own counter, which jpeg_read_scanlines advances.
        JSAMPROW row = pixels + size_t(info->output_scanline) * rowBytes;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

// Rows go one by one through `convert` (CMYK to RGB) and the reducer; only one row is held.
struct ReducedJpegRead {
    uint8_t* row = nullptr;     // one decoded row
    uint8_t* rgbRow = nullptr;  // the row as RGB, for CMYK files; else null
    bool invertedCmyk = false;
    size_t rowBytes = 0;
    RowReducer* reducer = nullptr;
};

void cmykRowToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t pixels, bool inverted) {
    for (size_t pixel = 0; pixel < pixels; ++pixel) {
        const uint8_t* in = cmyk + pixel * 4;
        // Both forms are brought to light values here, where 255 means no ink: inverted bytes
        // already are, plain ones are subtracted from 255.
        const int k = inverted ? in[3] : 255 - in[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int value = inverted ? in[channel] : 255 - in[channel];
            // Adding 127 rounds to the nearest value: light 128 under k = 200 gives (25600 + 127)
            // / 255 = 100, and 255 under 255 stays 255.
            rgb[pixel * 3 + size_t(channel)] = static_cast<uint8_t>((value * k + 127) / 255);
        }
    }
}

bool readPixelsReduced(JpegReadHolder* holder, const ReducedJpegRead* job) {
    if (setjmp(holder->error().jump)) return false;
    jpeg_decompress_struct* info = holder->info();
    jpeg_start_decompress(info);
    if (size_t(info->output_width) * size_t(info->output_components) != job->rowBytes) {
        std::snprintf(holder->error().message, sizeof holder->error().message, "unexpected layout");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = job->row;
        jpeg_read_scanlines(info, &row, 1);
        if (job->rgbRow) {
            cmykRowToRgb(job->row, job->rgbRow, info->output_width, job->invertedCmyk);
            job->reducer->addRow(job->rgbRow);
        } else {
            job->reducer->addRow(job->row);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

// The largest DCT reduction (1/2, 1/4 or 1/8) that still leaves at least the wanted size.
unsigned scaleDenominator(unsigned width, unsigned height, int wantWidth, int wantHeight) {
    // For a 4000 x 3000 picture wanted at 1000 x 700, 2 gives 2000 x 1500 and 4 gives 1000 x 750,
    // both large enough; 8 would give 500 x 375, so the answer is 4. The division rounds up, as
    // libjpeg does for its scaled size.
    unsigned denominator = 1;
    while (denominator < 8) {
        const unsigned next = denominator * 2;
        if ((width + next - 1) / next < unsigned(wantWidth)) break;
        if ((height + next - 1) / next < unsigned(wantHeight)) break;
        denominator = next;
    }
    return denominator;
}

bool setScale(JpegReadHolder* holder, unsigned denominator) {
    if (setjmp(holder->error().jump)) return false;
    jpeg_decompress_struct* info = holder->info();
    info->scale_num = 1;
    info->scale_denom = denominator;
    // Fills in output_width and output_height before decoding starts, so decode can size its row
    // buffers and the reducer from them.
    jpeg_calc_output_dimensions(info);
    return true;
}

// Must run after the header is read and before decoding starts. libjpeg turns YCCK into CMYK but
// not CMYK into RGB, so those files are read as four channels and converted by cmykRowToRgb.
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
    cmykRowToRgb(cmyk.data(), rgb.data(), cmyk.size() / 4, inverted);
    return rgb;
}

}  // namespace

bool JpegCodec::isJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::decode(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    return decode(data, size, DecodeLimits{}, out, error);
}

bool JpegCodec::decode(const uint8_t* data, size_t size, const DecodeLimits& limits,
                       DecodedImage& out, std::string& error) {
    // Lives here, outside the helpers that are jumped into, so its destructor frees the decoder on
    // every return.
    JpegReadHolder holder;
    const JpegSource source{data, size};
    if (!readHeader(&holder, &source)) {
        error = holder.error().message;
        return false;
    }
    jpeg_decompress_struct* info = holder.info();
    // Checked before any buffer is sized from the header's numbers.
    if (!limits.accepts(info->image_width, info->image_height)) {
        error = "size " + std::to_string(info->image_width) + " x " +
                std::to_string(info->image_height) + " is over the limit";
        return false;
    }
    const int width = int(info->image_width), height = int(info->image_height);
    const int outWidth = limits.reducedWidth(width), outHeight = limits.reducedHeight(height);
    const int channels = outputChannels(info);
    // A failure after this point leaves these four fields written, while width, height, pixels and
    // format keep their old values.
    out.sourceWidth = width;
    out.sourceHeight = height;
    out.sourceBitDepth = info->data_precision;
    out.fromPalette = false;
    if (outWidth == width && outHeight == height) {
        const size_t rowBytes = size_t(width) * size_t(channels);
        std::vector<uint8_t> pixels(rowBytes * size_t(height), 0);
        if (!readPixels(&holder, pixels.data(), rowBytes)) {
            error = holder.error().message;
            return false;
        }
        out.width = width;
        out.height = height;
        if (channels == 4) {
            out.pixels = cmykToRgb(pixels, info->saw_Adobe_marker);
            out.format = PixelFormat::Rgb;
        } else {
            out.pixels = std::move(pixels);
            out.format = channels == 1 ? PixelFormat::Grey : PixelFormat::Rgb;
        }
        return true;
    }
    // libjpeg scales while it decodes; the box reducer takes the rest of the way.
    if (!setScale(&holder,
                  scaleDenominator(unsigned(width), unsigned(height), outWidth, outHeight))) {
        error = holder.error().message;
        return false;
    }
    const int scaledWidth = int(info->output_width), scaledHeight = int(info->output_height);
    const int keptChannels = channels == 4 ? 3 : channels;
    std::vector<uint8_t> row(size_t(scaledWidth) * size_t(channels), 0);
    std::vector<uint8_t> rgbRow(channels == 4 ? size_t(scaledWidth) * 3 : 0, 0);
    RowReducer reducer(scaledWidth, scaledHeight, outWidth, outHeight, keptChannels);
    // The job only borrows the buffers and the reducer. They are declared here, not in the helper,
    // because a longjmp would skip their destructors there.
    const ReducedJpegRead job{row.data(), channels == 4 ? rgbRow.data() : nullptr,
                              info->saw_Adobe_marker != 0, row.size(), &reducer};
    if (!readPixelsReduced(&holder, &job)) {
        error = holder.error().message;
        return false;
    }
    out.width = reducer.outputWidth();
    out.height = reducer.outputHeight();
    out.pixels = reducer.takePixels();
    out.format = keptChannels == 1 ? PixelFormat::Grey : PixelFormat::Rgb;
    return true;
}

}  // namespace tv
