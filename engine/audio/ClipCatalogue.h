// The clips of a folder of .wav files, found by name: "<folder>/<name>.wav" is clip <name>.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class ClipCatalogue {
 public:
  ClipCatalogue() = default;

  // Every "*.wav" directly inside `folder` (the extension in any case). A file that is not
  // a readable WAVE file is logged as an error and left out; a missing folder is logged and
  // gives an empty catalogue. Nothing is decoded here; backends load samples on first play.
  static ClipCatalogue LoadFolder(const std::filesystem::path& folder);
  // The same for a folder of the resources root (engine::Resources::Root()), "Sounds" by default.
  static ClipCatalogue LoadFromResources(std::string_view folder = "Sounds");

  // Adds a clip or replaces the one of the same name. Null is ignored.
  void Add(ClipPtr clip);

  // The clip of that name, or null with a logged error (a missing sound must not stop the game).
  ClipPtr Find(std::string_view name) const;
  bool Contains(std::string_view name) const;

  // A numbered family: "<name>" itself if present, then "<name>_1", "<name>_2", ... in
  // number order (so "_10" follows "_9"). Empty, with a logged error, when none exists.
  std::vector<ClipPtr> FindGroup(std::string_view name) const;

  std::vector<std::string> Names() const;  // sorted
  std::size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace engine::audio
