/*
 * Wraps one libmpg123 decoder, which holds the place in the file: `open` sets its format and
 * measures the sound, `read` goes on from there, and `rewind` returns to the first sample.
 */
#include "platform/mp3reader.h"

#include <mpg123.h>

#include <cstdio>

namespace frostfin::platform {

Mp3Reader::Mp3Reader() : pDecoder(mpg123_new(nullptr, nullptr), mpg123_delete) {}

std::optional<Mp3Reader> Mp3Reader::open(const std::filesystem::path& file) {
    Mp3Reader reader;
    mpg123_handle* decoder = reader.pDecoder.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    long rate = 0;
    if (mpg123_open_fixed(decoder, file.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, nullptr, nullptr) != MPG123_OK || mpg123_length(decoder) <= 0)
        return std::nullopt;
    reader.pSampleRate = static_cast<int>(rate);
    // The length counts one sample per channel, so 441,000 at 44,100 Hz make 10 seconds.
    reader.pSeconds = static_cast<double>(mpg123_length(decoder)) / rate;
    return reader;
}

std::size_t Mp3Reader::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    mpg123_read(pDecoder.get(), samples.data(), samples.size_bytes(), &bytes);
    // Left and right count separately: 4,096 bytes are 2,048 samples, or 1,024 for each side.
    return bytes / sizeof(std::int16_t);
}

void Mp3Reader::rewind() {
    mpg123_seek(pDecoder.get(), 0, SEEK_SET);
}

}  // namespace frostfin::platform
