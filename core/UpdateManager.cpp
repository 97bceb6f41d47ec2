/*
 * Passes the component's Update and LateUpdate on to registered listeners. Add and Remove edit the
 * master lists and copy them to the lists that the passes read.
 */
#include "core/UpdateManager.h"

#include <algorithm>

namespace core {

UpdateManager* UpdateManager::instance = nullptr;

void UpdateManager::Awake() {
  instance = this;
  mlist.clear();
  mLlist.clear();
}

void UpdateManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UpdateManager::Update() {
  // A listener removed during this pass is still called in it, so it must outlive the pass.
  auto snapshot = mlist;
  for (iUpdate* l : snapshot) l->update();
}

void UpdateManager::LateUpdate() {
  auto snapshot = mLlist;
  for (iLateUpdate* l : snapshot) l->lateUpdate();
}

void UpdateManager::Add(iUpdate* listener) {
  list.push_back(listener);
  mlist = list;
}

void UpdateManager::Remove(iUpdate* listener) {
  // Drops every entry of a listener that was added twice.
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
  mlist = list;
}

void UpdateManager::Add(iLateUpdate* listener) {
  Llist.push_back(listener);
  mLlist = Llist;
}

void UpdateManager::Remove(iLateUpdate* listener) {
  Llist.erase(std::remove(Llist.begin(), Llist.end(), listener), Llist.end());
  mLlist = Llist;
}

}  // namespace core
