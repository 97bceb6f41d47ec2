/*
 * Wipes the preference store, either on the "clear" message or by a direct call, and logs it.
 */
#include "shell/debug/ClearKeyStore.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace shell {

ClearKeyStore::ClearKeyStore() {
  Answers("clear", [this] { clear(); });
}

void ClearKeyStore::clear() {
  engine::Prefs::DeleteAll();
  engine::Log::Warning("ClearKeyStore: every stored key deleted");
}

}  // namespace shell
