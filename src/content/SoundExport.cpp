/*
 * Writes the shared bank to a folder as WAV files, then joins the music tracks into one mix of
 * fixed length and writes that too. The first failure ends the export: files already written stay
 * on disk, and `written` holds how many were finished.
 */
#include "content/SoundExport.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "content/SoundBank.h"
#include "platform/AudioClip.h"

namespace regolith {

namespace {

constexpr float kMusicSeconds = 30.0f;

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

std::string ExportSoundBank(const std::string& folder, int& written) {
    written = 0;
    // The error code overload reports a failure here as a value, which becomes the returned text
    // instead of an exception.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot create " + folder + ": " + error.message();
    }
    const SoundBank& bank = SoundBank::Shared();
    for (const auto& clip : bank.clips()) {
        const std::filesystem::path path = std::filesystem::path(folder) / (clip->name + ".wav");
        if (!WriteFile(path, EncodeWav16(*clip))) {
            return "cannot write " + path.string();
        }
        ++written;
    }
    std::vector<float> music;
    const auto wanted = std::size_t(kMusicSeconds * float(SoundBank::sampleRate));
    const auto tracks = bank.musicTracks();
    // Tracks repeat in order until there are 30 * 22050 = 661500 samples; a bank without tracks
    // skips the loop.
    for (std::size_t i = 0; !tracks.empty() && music.size() < wanted; ++i) {
        const auto data = tracks[i % tracks.size()]->data();
        music.insert(music.end(), data.begin(), data.end());
    }
    // Cuts the overshoot of the last track, or makes the whole mix silence when there are no
    // tracks.
    music.resize(wanted, 0.0f);
    const AudioClip mix("music30s", std::move(music), SoundBank::sampleRate, 1);
    const std::filesystem::path path = std::filesystem::path(folder) / "music30s.wav";
    if (!WriteFile(path, EncodeWav16(mix))) {
        return "cannot write " + path.string();
    }
    ++written;
    return {};
}

}  // namespace regolith
