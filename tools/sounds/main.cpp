// wordgame-make-sounds: writes the game's sound clips (mono, 16 bit, 22050 Hz) as .wav files.
//   wordgame-make-sounds [--out DIR] [--list]
// DIR defaults to resources/Sounds under the current folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/audio/WavFile.h"
#include "tools/sounds/SoundRecipes.h"

int main(int argc, char** argv) {
  std::filesystem::path out = "resources/Sounds";
  bool listOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing --out with no folder after it fails this test and ends in the usage message.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--list") {
      listOnly = true;
    } else {
      std::fprintf(stderr, "usage: %s [--out DIR] [--list]\n", argv[0]);
      return 2;
    }
  }

  const auto recipes = sounds::GameSounds();
  // Listing returns before the output folder is created.
  if (listOnly) {
    for (const auto& r : recipes) std::printf("%s\n", r.name.c_str());
    return 0;
  }

  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  std::uintmax_t total = 0;
  for (const auto& r : recipes) {
    // A new Synth per recipe restarts noiseState_, so a clip's noise doesn't depend on the clips
    // drawn before it.
    sounds::Synth synth(r.seconds);
    r.draw(synth);
    const auto samples = synth.Render(r.peak);
    const auto path = out / (r.name + ".wav");
    std::string error;
    if (!engine::audio::WriteWavMono16(path, samples, sounds::Synth::kSampleRate, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    total += std::filesystem::file_size(path, ec);
  }
  std::printf("wrote %zu sounds (%ju bytes) to %s\n", recipes.size(), total, out.string().c_str());
  return 0;
}
