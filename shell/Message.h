// A scene-configured call to several receivers at once, with scene loading, object switching,
// time scale and moving: SendMessageData raises `trigger`, calls `methodCall` by name on each
// receiver (a receiver required, as for every scene sender), then does each extra step whose
// flag is set.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/ui/EventList.h"
#include "engine/ui/Texture.h"
#include "shell/SceneRef.h"
#include "shell/UIState.h"

namespace shell {

struct Message {
  struct AccessStruct {
    bool boolean = false;
    bool integer = false;
    bool go = false;
    bool tr = false;
    bool root = false;
    bool String = false;
    bool Float = false;
    bool uiSectionChange = false;
    bool Normal = false;
    bool vector2 = false;
    bool color = false;
    bool texture = false;
    bool changeScene = false;
    bool activeObjects = false;
    bool timeScale = false;
    bool transform = false;
  };
  struct SceneLoader {
    int sceneIndex = 0;  // build number (SceneExtensions::BuildScenes)
    bool addScene = false;
    std::vector<SceneRef<engine::GameObject>> activeOnLoad;
  };
  struct objects {
    std::vector<SceneRef<engine::GameObject>> Objects;
    bool active = false;
  };
  struct Transformer {
    SceneRef<engine::GameObject> target;
    SceneRef<engine::GameObject> toTransform;
  };
  struct ValueStruct {
    bool boolean = false;
    int integer = 0;
    SceneRef<engine::GameObject> GO;
    SceneRef<engine::GameObject> Tr;
    SceneRef<engine::GameObject> root;
    std::string String;
    float Float = 0;
    UIState uiSectionChange = UIState::None;
    engine::Vec2 vector2{};
    engine::Color color{};
    SceneRef<engine::ui::Texture> texture;
    SceneLoader sceneLoader;
    struct objects objects;
    float timeScale = 1;
    Transformer transformer;
  };

  engine::ui::Actions trigger;
  std::vector<SceneRef<engine::GameObject>> receivers;
  std::string methodCall;
  AccessStruct accsess;
  ValueStruct value;

  // The argument the first set argument flag picks (none for Normal or no flag).
  engine::MessageArg Argument() const;
  void SendMessageData();
};

}  // namespace shell
