// Puts an audio source on an object, so that components looking for "the source on this
// object or its children" find it. It points at the source; whoever made the source keeps it
// alive for as long as the object lives.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine::audio {

class AudioPlayer : public Component {
 public:
  AudioSource* source = nullptr;
};

}  // namespace engine::audio
