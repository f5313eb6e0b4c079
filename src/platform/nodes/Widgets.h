// The widgets that scene and dialog descriptors name beside the plain nodes: the sprite stretched
// by fixed borders, the swiping strip of pages and the text entry; a button's label, a label's
// font with its size, and where a button's click goes.
#pragma once

namespace platform {

class Engine;

// Registers `BorderSprite`, `SwipeSpriteLight` (over `Sprite`) and `InputLabel` (over `Label`),
// the `label` of a `Button` (a descriptor, built as the button's child), the `font` of a `Label`
// ("<name>:<section>", an "@<size>" suffix sets its `textSize`) and the button's own click: it
// goes to the first node above the button that answers `onButtonClicked`, given the button.
// Runs after the node classes.
void registerWidgetClasses(Engine& e);

}  // namespace platform
