// The competitions' side of the economy's wardrobe: a cosmetic won as a reward becomes the
// player's own (and is worn), its icon is shown where the reward is, and the leaderboard's
// avatars are drawn like the game's characters and dressed from the same catalogue. Indices
// come from the remote configuration or other players, so each one is checked against the
// catalogue first. Main thread only.
#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace competitions {

class LB_Characeter;

namespace wardrobe {

// Gives the player the catalogue's cosmetic `index`, puts it on and saves the wardrobe (and the
// profile online). False, with a log line, for an index outside the catalogue or no wardrobe.
bool GrantCosmetic(int index);
// Shows the cosmetic's own icon on a reward icon object (its sprite); false when unknown.
bool ShowCosmeticIcon(engine::GameObject* icon, int index);
// One avatar per character of the game, under `parent` at the row's avatar place, each drawn
// like its character at `scale` with the character's cosmetic slots, hidden. `depth` lifts the
// drawing above the row. Returns how many were made (none without characters).
int MakeAvatars(engine::GameObject* parent, float scale, int depth, std::vector<LB_Characeter*>& out);
// Points the avatars' catalogue at the wardrobe's (set once by the scene).
void InstallAvatarCatalogue(int depth);

}  // namespace wardrobe
}  // namespace competitions
