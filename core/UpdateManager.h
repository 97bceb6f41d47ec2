// A registry of per-frame listeners for code that is not a component.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace core {

class iUpdate {
 public:
  virtual ~iUpdate() = default;
  virtual void update() = 0;
};

class iLateUpdate {
 public:
  virtual ~iLateUpdate() = default;
  virtual void lateUpdate() = 0;
};

class UpdateManager : public engine::Component {
 public:
  static UpdateManager* instance;
  std::vector<iUpdate*> list;
  std::vector<iLateUpdate*> Llist;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  // Changes take effect from the next pass: each pass walks a snapshot.
  void Add(iUpdate* listener);
  void Remove(iUpdate* listener);
  void Add(iLateUpdate* listener);
  void Remove(iLateUpdate* listener);

 private:
  std::vector<iUpdate*> mlist;
  std::vector<iLateUpdate*> mLlist;
};

}  // namespace core
