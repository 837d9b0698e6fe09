/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, then writes it
 * to disk in one call. The small helpers append to the same buffer, so the order of the calls is
 * the file's layout.
 */
#include "engine/audio/wav_writer.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

void Put16(std::vector<unsigned char>& out, uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
// Low half first: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::Write(const AudioClip& clip, const std::string& path) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  std::vector<unsigned char> bytes;
  bytes.reserve(44 + dataBytes);
  // Little-endian throughout, written byte by byte so the file is the same on any machine.
  PutTag(bytes, "RIFF");
  // This size leaves out the tag and itself, 8 bytes: 44 - 8 = 36, plus the samples.
  Put32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, static_cast<uint32_t>(clip.sampleRate()));
  // Bytes per second: one channel of two-byte samples.
  Put32(bytes, static_cast<uint32_t>(clip.sampleRate()) * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (int16_t s : clip.samples()) Put16(bytes, static_cast<uint16_t>(s));

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    Log::Error("audio: cannot open '", path, "' for writing");
    return false;
  }
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Closing flushes buffered data, so a write error may show only here. Releasing first keeps the
  // pointer from closing the file twice.
  const bool closed = std::fclose(file.release()) == 0;
  if (!wrote || !closed) {
    Log::Error("audio: writing '", path, "' failed");
    return false;
  }
  return true;
}

}  // namespace engine::audio
