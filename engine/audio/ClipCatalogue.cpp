/*
 * Builds a name-to-clip table from the .wav files of one folder and answers lookups by exact name
 * or by numbered family. LoadFolder reads each file's header and passes the clips through Add; a
 * bad file is logged and skipped, so the rest still load. A failed Find or FindGroup is logged and
 * gives null or an empty list, while Contains stays silent.
 */
#include "engine/audio/ClipCatalogue.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::audio {
namespace {

// Ignores case, so "Click.WAV" counts too. The lambda takes unsigned char because std::tolower is
// undefined for negative values.
bool HasWavExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav";
}

// The number after "<name>_", or -1 when `candidate` is not a member of that family.
long GroupNumber(std::string_view candidate, std::string_view name) {
  // The length test comes first: it guarantees the character at name.size() exists and that at
  // least one more follows the underscore. For the name "step", "step_12" goes on to the digits
  // while "step_" and "steps_1" are refused.
  if (candidate.size() <= name.size() + 1 || candidate.substr(0, name.size()) != name ||
      candidate[name.size()] != '_') {
    return -1;
  }
  const std::string_view digits = candidate.substr(name.size() + 1);
  // Nine digits reach at most 999999999, which fits even a 32-bit long, so the sum below cannot
  // overflow.
  if (digits.size() > 9) return -1;
  long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

ClipCatalogue ClipCatalogue::LoadFolder(const std::filesystem::path& folder) {
  ClipCatalogue catalogue;
  std::error_code ec;
  // The error_code form reports a missing or unreadable folder through ec instead of throwing; the
  // caller then gets an empty catalogue.
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) {
    engine::Log::Error("audio: cannot read the sound folder " + folder.string() + ": " + ec.message());
    return catalogue;
  }
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) {
      engine::Log::Error("audio: stopped reading the sound folder " + folder.string() + ": " +
                       ec.message());
      break;
    }
    const auto& entry = *it;
    // Subfolders are passed over, not searched, and so is an entry whose type cannot be read.
    if (!entry.is_regular_file(ec) || !HasWavExtension(entry.path())) continue;
    std::string error;
    const auto info = ReadWavInfo(entry.path(), &error);
    if (!info) {
      engine::Log::Error("audio: skipping sound " + entry.path().filename().string() + ": " + error);
      continue;
    }
    auto clip = std::make_shared<AudioClip>();
    // The stem keeps its case, so a file "Click.wav" has to be looked up as "Click".
    clip->name = entry.path().stem().string();
    clip->path = entry.path();
    clip->lengthSeconds = info->LengthSeconds();
    clip->sampleRate = info->sampleRate;
    clip->channels = info->channels;
    catalogue.Add(std::move(clip));
  }
  return catalogue;
}

ClipCatalogue ClipCatalogue::LoadFromResources(std::string_view folder) {
  return LoadFolder(std::filesystem::path(engine::Resources::Root()) / folder);
}

void ClipCatalogue::Add(ClipPtr clip) {
  if (!clip) return;
  // The name is copied out first because an assignment evaluates its right side before its left:
  // with clip->name inside the brackets, clip would already be moved from and null. A clip with a
  // name already present replaces the old one.
  std::string name = clip->name;
  clips_[std::move(name)] = std::move(clip);
}

ClipPtr ClipCatalogue::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  if (it == clips_.end()) {
    engine::Log::Error("audio: no sound named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return it->second;
}

bool ClipCatalogue::Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::vector<ClipPtr> ClipCatalogue::FindGroup(std::string_view name) const {
  std::vector<std::pair<long, ClipPtr>> members;
  for (const auto& [clipName, clip] : clips_) {
    if (clipName == name) {
      // The plain name gets -1, below every real number, so it sorts ahead of "<name>_0".
      members.emplace_back(-1, clip);
    } else if (const long n = GroupNumber(clipName, name); n >= 0) {
      members.emplace_back(n, clip);
    }
  }
  if (members.empty()) {
    engine::Log::Error("audio: no sounds named \"" + std::string(name) + "\" or \"" +
                     std::string(name) + "_N\"");
    return {};
  }
  // Sorting by number puts "step_2" before "step_10", which order by name would not. Equal
  // numbers, such as "step_1" and "step_01", keep the order in which the table gave them.
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ClipPtr> out;
  out.reserve(members.size());
  for (auto& m : members) out.push_back(std::move(m.second));
  return out;
}

std::vector<std::string> ClipCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& entry : clips_) names.push_back(entry.first);
  return names;
}

}  // namespace engine::audio
