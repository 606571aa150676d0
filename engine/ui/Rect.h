#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle in reference pixels: x, y of the lower-left corner (y up, origin
/// at the lower-left of the canvas, like Input's mouse position) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included; a rectangle with a negative size contains nothing.
    bool Contains(glm::vec2 point) const {
        return width >= 0.0f && height >= 0.0f && point.x >= x && point.x <= x + width && point.y >= y &&
               point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
