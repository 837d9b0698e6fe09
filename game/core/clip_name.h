#pragma once
// A sound named in a content file must be one of the clips the game synthesises: a misspelt
// name would otherwise pass the start-up check and play silence for good.
#include <string>
#include <string_view>

namespace engine {
class ContentObject;
}

namespace game {

// The clip name under `field`; a name no clip has fails with the closest one or the list.
std::string ReadClipName(engine::ContentObject& object, std::string_view field);

}  // namespace game
