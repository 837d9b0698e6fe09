#pragma once
// The yardstick for the highway frame: the least a frame of the same kind can cost on this GL
// driver. A straight road and 60 instanced 250-triangle cars in one draw call each, one lit
// shader with linear fog, a cleared sky, no post-processing. The benchmark draws it in the same
// window with the same thread count as the game's frame, so their ratio survives a busy machine.
#include <epoxy/gl.h>

namespace bench {

class BoundScene {
 public:
  BoundScene();
  ~BoundScene();
  BoundScene(const BoundScene&) = delete;
  BoundScene& operator=(const BoundScene&) = delete;

  bool ok() const { return program_ != 0; }
  void Draw(int width, int height);

 private:
  GLuint program_ = 0;
  GLuint roadVao_ = 0, roadVbo_ = 0;
  GLuint carVao_ = 0, carVbo_ = 0, instanceVbo_ = 0;
  int roadVertices_ = 0, carVertices_ = 0;
};

}  // namespace bench
