/*
 * Keeps its object across scenes and forwards dictionary() to WordDictionary, holding no map
 * itself.
 */
#include "puzzle/Dictionary.h"

#include "engine/core/GameObject.h"
#include "puzzle/WordDictionary.h"

namespace puzzle {

void Dictionary::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

const WordMap& Dictionary::dictionary() { return WordDictionary::dictionary(); }

}  // namespace puzzle
