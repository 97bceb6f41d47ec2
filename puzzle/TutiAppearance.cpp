/*
 * Reads the stored figure type and cosmetics back through one range check and puts them on the
 * matching figure. SetCosmetic dresses that figure from the store when the component starts.
 * ChangeCosmetics dresses it from its arguments instead, then saves them under the same five keys.
 */
#include "puzzle/TutiAppearance.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace puzzle {

namespace {
// A stored value the game does not know (a newer version's cosmetic, a damaged store) reads as
// the default look rather than hiding a part for good.
int Known(const char* key, int last) {
  // A missing key reads as 0 and logs nothing. For the type, last is 3: a stored 3 comes back as
  // it is, while 4 or -1 is logged and becomes 0.
  const int v = engine::Prefs::GetInt(key, 0);
  if (v >= 0 && v <= last) return v;
  engine::Log::Error(std::string("TutiAppearance: unknown ") + key + " " + std::to_string(v) + "; the default look shows");
  return 0;
}
}  // namespace

TutiType TutiAppearance::tuti() { return static_cast<TutiType>(Known("TutiType", 3)); }
// The limit 0 admits a single value, so a stored 1 reads as 0. Adding a cosmetic means raising the
// limit of its key.
HeadCosmeticType TutiAppearance::currentheadCosmetic() { return static_cast<HeadCosmeticType>(Known("headCosmetic", 0)); }
EyeCosmeticType TutiAppearance::currenteyeCosmetic() { return static_cast<EyeCosmeticType>(Known("EyeCosmetic", 0)); }
FaceCosmeticType TutiAppearance::currentfaceCosmetic() { return static_cast<FaceCosmeticType>(Known("FaceCosmetic", 0)); }
BodyCosmeticType TutiAppearance::currentbodyCosmetic() { return static_cast<BodyCosmeticType>(Known("BodyCosmetic", 0)); }

UITuti* TutiAppearance::Look(TutiType type) const {
  switch (type) {
    case TutiType::Father: return fatherTuti;
    case TutiType::Mother: return motherTuti;
    case TutiType::baby: return babyTuti;
    case TutiType::None: break;
  }
  return nullptr;
}

void TutiAppearance::SetCosmetic() {
  UITuti* look = Look(tuti());
  if (!look) return;
  look->gameObject().SetActive(true);
  look->SetCosmetics(currentheadCosmetic(), currenteyeCosmetic(), currentfaceCosmetic(), currentbodyCosmetic());
}

void TutiAppearance::ChangeCosmetics(TutiType type, HeadCosmeticType head, EyeCosmeticType eye, FaceCosmeticType face,
                                     BodyCosmeticType body) {
  // Read before the saves below, because afterwards the store no longer tells which figure has to
  // be hidden.
  const TutiType stored = tuti();
  if (type != stored)
    if (UITuti* old = Look(stored)) old->gameObject().SetActive(false);
  if (UITuti* look = Look(type)) {
    look->gameObject().SetActive(true);
    look->SetCosmetics(head, eye, face, body);
  }
  core::PlayerData::Save("TutiType", static_cast<int>(type), false);
  core::PlayerData::Save("headCosmetic", static_cast<int>(head), false);
  core::PlayerData::Save("EyeCosmetic", static_cast<int>(eye), false);
  core::PlayerData::Save("FaceCosmetic", static_cast<int>(face), false);
  core::PlayerData::Save("BodyCosmetic", static_cast<int>(body), false);
}

}  // namespace puzzle
