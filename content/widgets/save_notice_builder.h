#pragma once
// The save notice's banner across the top of the screen, above every scene, for the whole
// session.
namespace game {
class SaveNotice;
}

namespace content::ui {

// Builds the banner once in the objects that survive scene loads; returns it.
game::SaveNotice& BuildSaveNotice();

}  // namespace content::ui
