/*
 * Decodes PNG data from memory into 8-bit pixels of one to four channels, at full or reduced size,
 * and encodes such pixels back into a byte vector. Decoding reads the header, checks the limits,
 * sets up the conversion and then picks one of three row readers: whole image, box reduction or
 * sampled passes. A libpng error stores its message in PngErrorState and jumps back into the
 * helper that is running, which returns false; the public methods then pass the message on.
 * Buffers and holders therefore belong to the public methods, not to the helpers.
 */
#include "platform/ui/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/ui/ImageLimits.h"
#include "platform/ui/RowReducer.h"

namespace tv {
namespace {

// The functions that call setjmp keep no C++ objects of their own and touch only memory that
// outlives them, so a longjmp out of libpng skips no destructor and reads no clobbered local.
struct PngErrorState {
    // A fixed buffer needs no allocation while an error is being handled; longer messages are cut
    // to 255 characters.
    char message[256] = "";
};

// libpng requires that an error handler does not return. The jump lands at the setjmp made last,
// which must belong to a function still running.
[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (colour profiles, unknown chunks) do not make a picture unusable.
void onPngWarning(png_structp, png_const_charp) {}

// A cursor over the caller's bytes, which it does not own. The offset never passes the size.
struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing the remaining bytes avoids the overflow that adding length to the offset could
    // cause. png_error does not return, so the copy below runs only when enough bytes are left.
    if (reader->size - reader->offset < length) png_error(png, "file is truncated");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    // An exception must not travel through libpng's C frames, so it is turned into a flag.
    // png_error is called after the handler has ended, because its longjmp would otherwise leave
    // the catch block without finishing the exception.
    bool stored = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

// The vector has nothing to flush, but the function is still needed: given null, libpng falls back
// to a default that treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// Owns the libpng read and info structs, so each return from decode frees them. libpng keeps the
// address of the error state, which must therefore outlive the holder; declaring the state first
// ensures that. Creation can fail halfway, so valid() has to be checked before use.
class PngReadHolder {
public:
    explicit PngReadHolder(PngErrorState& state) {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ~PngReadHolder() {
        if (m_png) png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    }
    PngReadHolder(const PngReadHolder&) = delete;
    PngReadHolder& operator=(const PngReadHolder&) = delete;

    bool valid() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// The writing counterpart of PngReadHolder, with the same rules: the error state outlives it, and
// valid() comes first.
class PngWriteHolder {
public:
    explicit PngWriteHolder(PngErrorState& state) {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    ~PngWriteHolder() {
        if (m_png) png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
    }
    PngWriteHolder(const PngWriteHolder&) = delete;
    PngWriteHolder& operator=(const PngWriteHolder&) = delete;

    bool valid() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// The size, bit depth and colour type describe the file as stored. channels and rowBytes describe
// the rows after conversion and stay 0 until setUpConversion has run.
struct PngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int channels = 0;
    bool interlaced = false;
    size_t rowBytes = 0;
};

// Reads the header and sets up the conversion to 8-bit channels. Interlaced files are
// combined by libpng only when `combine` is set; otherwise their passes come one by one.
bool readHeader(const PngReadHolder& holder, PngHeader* header) {
    // Each helper sets its own jump target, since the one made by a helper that has returned can
    // no longer be used.
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    // The zlib checksum is left unchecked, as browsers do: the chunk CRCs still guard the file.
    png_set_option(holder.png(), PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    // Reads the chunks ahead of the image data, so the palette and transparency are known when the
    // conversion is chosen.
    png_read_info(holder.png(), holder.info());
    int interlace = 0;
    png_get_IHDR(holder.png(), holder.info(), &header->width, &header->height, &header->bitDepth,
                 &header->colorType, &interlace, nullptr, nullptr);
    header->interlaced = interlace != PNG_INTERLACE_NONE;
    return true;
}

// Requests the conversions according to the stored format and then asks libpng for the resulting
// layout. A palette picture comes out as RGB, or as RGBA if it has a transparency chunk; 2-bit
// grey becomes one byte per pixel.
bool setUpConversion(const PngReadHolder& holder, PngHeader* header, bool combine) {
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    if (header->colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(holder.png());
    if (header->colorType == PNG_COLOR_TYPE_GRAY && header->bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(holder.png());
    }
    if (png_get_valid(holder.png(), holder.info(), PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(holder.png());
    // Scales 16-bit samples over the full range, so 65535 becomes 255.
    if (header->bitDepth == 16) png_set_scale_16(holder.png());
    if (combine) png_set_interlace_handling(holder.png());
    // Must follow the requests above: it applies them to the info struct, and the channel count
    // and row size read next would otherwise still describe the file's own format.
    png_read_update_info(holder.png(), holder.info());
    header->channels = png_get_channels(holder.png(), holder.info());
    header->rowBytes = png_get_rowbytes(holder.png(), holder.info());
    return true;
}

// Needs one pointer for each image row, each to rowBytes writable bytes. For an interlaced file
// libpng goes over the rows once per pass and fills them in gradually, which is why the whole
// image has to be in memory.
bool readRows(const PngReadHolder& holder, png_bytep* rows) {
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    png_read_image(holder.png(), rows);
    // Reads on to the end of the file, so an error after the pixels also fails the picture.
    png_read_end(holder.png(), nullptr);
    return true;
}

// A reduced picture. Plain files stream their rows through the box reducer; the passes of an
// interlaced file are sampled, each output pixel taking the source pixel at its centre.
struct ReducedRead {
    // A plain file uses the reducer and leaves the sample maps and output null; an interlaced file
    // does the reverse. Both use the row buffer, and everything here is borrowed from decode.
    const PngHeader* header = nullptr;
    png_bytep row = nullptr;  // one full source row
    RowReducer* reducer = nullptr;
    const int* sampleColumn = nullptr;  // source column -> output column, or -1
    const int* sampleRow = nullptr;     // source row -> output row, or -1
    uint8_t* output = nullptr;
    int outputWidth = 0;
};

// Feeds the source rows to the reducer from top to bottom, reusing one row buffer.
bool readRowsReduced(const PngReadHolder& holder, const ReducedRead* job) {
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    const PngHeader& header = *job->header;
    for (png_uint_32 y = 0; y < header.height; ++y) {
        png_read_row(holder.png(), job->row, nullptr);
        job->reducer->addRow(job->row);
    }
    png_read_end(holder.png(), nullptr);
    return true;
}

// Copies from one pass row the pixels that were chosen as samples. y is the row in the full
// picture, while the row buffer holds only the columns of this pass, packed together.
void placeSamples(const ReducedRead* job, png_uint_32 y, int pass) {
    const int outRow = job->sampleRow[y];
    if (outRow < 0) return;
    const PngHeader& header = *job->header;
    const size_t channels = size_t(header.channels);
    const png_uint_32 columns = PNG_PASS_COLS(header.width, pass);
    for (png_uint_32 passColumn = 0; passColumn < columns; ++passColumn) {
        // Maps the packed column back to the full picture: in the first pass, which takes each
        // eighth column, pass column 1 is source column 8.
        const int outColumn = job->sampleColumn[PNG_COL_FROM_PASS_COL(passColumn, pass)];
        if (outColumn < 0) continue;
        std::memcpy(job->output +
                        (size_t(outRow) * size_t(job->outputWidth) + size_t(outColumn)) * channels,
                    job->row + size_t(passColumn) * channels, channels);
    }
}

// Reads the passes without having libpng combine them, so the full-size picture never has to be
// held. Each source pixel belongs to exactly one pass, so each sample is written once.
bool readPassesSampled(const PngReadHolder& holder, const ReducedRead* job) {
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    const PngHeader& header = *job->header;
    // Small pictures lack some passes: one 3 pixels wide has no column in the second pass, which
    // starts at column 4.
    for (int pass = 0; pass < 7; ++pass) {
        // libpng skips the passes that hold no pixel.
        if (PNG_PASS_COLS(header.width, pass) == 0) continue;
        const png_uint_32 rows = PNG_PASS_ROWS(header.height, pass);
        for (png_uint_32 passRow = 0; passRow < rows; ++passRow) {
            // Rows without samples must be read too, because libpng delivers them strictly in
            // order.
            png_read_row(holder.png(), job->row, nullptr);
            placeSamples(job, PNG_ROW_FROM_PASS_ROW(passRow, pass), pass);
        }
    }
    png_read_end(holder.png(), nullptr);
    return true;
}

// For each source index, the output index whose centre it is, or -1.
std::vector<int> centreSamples(int source, int output) {
    // With 10 source and 4 output positions the centres are 1, 3, 6 and 8, so map[6] is 2 and
    // map[0] is -1. As long as output does not exceed source, no two outputs share a centre. The
    // product is taken in 64 bits because it can outgrow an int.
    std::vector<int> map(size_t(source), -1);
    for (int index = 0; index < output; ++index) {
        const int64_t centre = (2 * int64_t(index) + 1) * source / (2 * int64_t(output));
        map[size_t(centre)] = index;
    }
    return map;
}

// What writeImage needs, gathered outside the function that calls setjmp. The row pointers are
// borrowed and must stay valid until it returns.
struct PngWriteJob {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = 0;
    png_bytep* rows = nullptr;
    PngCompression compression = PngCompression::Fast;
};

bool writeImage(const PngWriteHolder& holder, const PngWriteJob* job) {
    if (setjmp(png_jmpbuf(holder.png()))) return false;
    png_set_IHDR(holder.png(), holder.info(), job->width, job->height, 8, job->colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast trades file size for time: the lowest compressing level and one fixed filter. The other
    // setting has libpng try the filters on each row. Both choices must be made before the header
    // is written.
    if (job->compression == PngCompression::Fast) {
        png_set_compression_level(holder.png(), 1);
        png_set_filter(holder.png(), PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    } else {
        png_set_compression_level(holder.png(), 6);
        png_set_filter(holder.png(), PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    }
    png_write_info(holder.png(), holder.info());
    png_write_image(holder.png(), job->rows);
    png_write_end(holder.png(), nullptr);
    return true;
}

int colorTypeFor(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey:
            return PNG_COLOR_TYPE_GRAY;
        case PixelFormat::GreyAlpha:
            return PNG_COLOR_TYPE_GRAY_ALPHA;
        case PixelFormat::Rgb:
            return PNG_COLOR_TYPE_RGB;
        case PixelFormat::Rgba:
            return PNG_COLOR_TYPE_RGBA;
    }
    // Reached only by a value outside the four enumerators.
    return PNG_COLOR_TYPE_RGBA;
}

// Builds the row table libpng expects, pointing into the caller's buffer, so that buffer must not
// be reallocated while the table is in use. The cast drops const only because the table's type
// demands it; writing an image just reads the rows.
template <class Byte>
std::vector<png_bytep> rowPointers(Byte* pixels, size_t rowBytes, size_t height) {
    std::vector<png_bytep> rows(height);
    for (size_t row = 0; row < height; ++row) {
        rows[row] = const_cast<png_bytep>(pixels + row * rowBytes);
    }
    return rows;
}

}  // namespace

bool PngCodec::isPng(const uint8_t* data, size_t size) {
    // The length is checked first because the signature comparison reads 8 bytes.
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngCodec::decode(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
    return decode(data, size, DecodeLimits{}, out, error);
}

// Fills the size and format fields of out only on success. A failure before the rows leaves out
// untouched, and one while reading them clears its pixels.
bool PngCodec::decode(const uint8_t* data, size_t size, const DecodeLimits& limits,
                      DecodedImage& out, std::string& error) {
    PngErrorState state;
    PngReadHolder holder(state);
    if (!holder.valid()) {
        error = "cannot create a PNG reader";
        return false;
    }
    MemoryReader reader{data, size, 0};
    png_set_read_fn(holder.png(), &reader, readFromMemory);
    PngHeader header;
    if (!readHeader(holder, &header)) {
        error = state.message;
        return false;
    }
    // Checked before any pixel buffer is sized from the header, so a tiny file that declares a
    // huge picture is turned down cheaply.
    if (!limits.accepts(header.width, header.height)) {
        error = "size " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                " is over the limit";
        return false;
    }
    const int width = int(header.width), height = int(header.height);
    const int outWidth = limits.reducedWidth(width), outHeight = limits.reducedHeight(height);
    const bool reduced = outWidth != width || outHeight != height;
    // libpng combines the passes except when an interlaced picture is being reduced;
    // readPassesSampled needs them separate.
    if (!setUpConversion(holder, &header, !reduced || !header.interlaced)) {
        error = state.message;
        return false;
    }
    // The buffers, the sample copies and the format cast below all rely on one byte per channel
    // and 1 to 4 channels. A row of 100 RGBA pixels must be exactly 400 bytes.
    if (header.channels < 1 || header.channels > 4 ||
        header.rowBytes != size_t{header.width} * header.channels) {
        error = "unexpected pixel layout";
        return false;
    }
    bool read = false;
    if (!reduced) {
        out.pixels.assign(header.rowBytes * header.height, 0);
        std::vector<png_bytep> rows =
            rowPointers(out.pixels.data(), header.rowBytes, header.height);
        read = readRows(holder, rows.data());
    } else {
        std::vector<uint8_t> row(header.rowBytes, 0);
        // The null members are filled in by whichever branch below applies.
        ReducedRead job{&header, row.data(), nullptr, nullptr, nullptr, nullptr, outWidth};
        if (header.interlaced) {
            // The maps are named locals because the job keeps bare pointers into them until the
            // read is over.
            const std::vector<int> columns = centreSamples(width, outWidth);
            const std::vector<int> rows = centreSamples(height, outHeight);
            out.pixels.assign(size_t(outWidth) * size_t(outHeight) * size_t(header.channels), 0);
            job.sampleColumn = columns.data();
            job.sampleRow = rows.data();
            job.output = out.pixels.data();
            read = readPassesSampled(holder, &job);
        } else {
            RowReducer reducer(width, height, outWidth, outHeight, header.channels);
            job.reducer = &reducer;
            read = readRowsReduced(holder, &job);
            if (read) out.pixels = reducer.takePixels();
        }
    }
    if (!read) {
        // Rows read before the error are dropped, so no partial picture is returned.
        out.pixels.clear();
        error = state.message;
        return false;
    }
    out.width = outWidth;
    out.height = outHeight;
    out.sourceWidth = width;
    out.sourceHeight = height;
    // The enumerator values equal the channel counts, so the checked count converts directly.
    out.format = static_cast<PixelFormat>(header.channels);
    // This is the depth in the file, so it can be 16 or 1 although the pixels are 8-bit.
    out.sourceBitDepth = header.bitDepth;
    out.fromPalette = header.colorType == PNG_COLOR_TYPE_PALETTE;
    return true;
}

bool PngCodec::encode(const uint8_t* pixels, int width, int height, PixelFormat format,
                      std::vector<uint8_t>& out, std::string& error, PngCompression compression) {
    if (!pixels || !ImageLimits::accepts(width > 0 ? width : 0, height > 0 ? height : 0)) {
        error = "nothing to write";
        return false;
    }
    PngErrorState state;
    PngWriteHolder holder(state);
    if (!holder.valid()) {
        error = "cannot create a PNG writer";
        return false;
    }
    out.clear();
    // One byte per pixel is only a starting guess; the vector grows when the output needs more.
    out.reserve(size_t(width) * size_t(height));
    png_set_write_fn(holder.png(), &out, writeToVector, flushNothing);
    const size_t rowBytes = size_t(width) * bytesPerPixel(format);
    std::vector<png_bytep> rows = rowPointers(pixels, rowBytes, size_t(height));
    const PngWriteJob job{png_uint_32(width), png_uint_32(height), colorTypeFor(format),
                          rows.data(), compression};
    if (!writeImage(holder, &job)) {
        // The writer may have appended part of a file before failing.
        out.clear();
        error = state.message;
        return false;
    }
    return true;
}

}  // namespace tv
