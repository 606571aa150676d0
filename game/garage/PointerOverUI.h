#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

/// Whether the mouse pointer, or any current touch, lies over a UI element: the garage cameras then
/// leave the drag or pinch to the interface.
bool PointerOverUI(engine::Engine& engine);

}  // namespace game
