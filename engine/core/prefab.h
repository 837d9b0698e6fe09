#pragma once
// A template for an object tree: a function that builds a fresh copy in a scene, the way a
// level designer's prefab is instantiated.
#include <functional>

namespace engine {

class GameObject;
class Scene;

using Prefab = std::function<GameObject&(Scene&)>;

}  // namespace engine
