// Reads an MP3 file piece by piece as 16-bit stereo samples, without the encoder's padding, so that loops are seamless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct mpg123_handle_struct;

namespace frostfin::platform {

class Mp3Reader {
public:
    static constexpr int kChannels = 2;

    /// Reads no more than the first frame. Absent when the file is missing or holds no sound.
    static std::optional<Mp3Reader> open(const std::filesystem::path& file);

    int sampleRate() const { return pSampleRate; }
    double seconds() const { return pSeconds; }

    /// Returns how many samples it filled in: fewer than asked only at the end, or where the file is damaged.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    Mp3Reader();

    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> pDecoder;
    int pSampleRate = 0;
    double pSeconds = 0;
};

}  // namespace frostfin::platform
