#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessWorld.h"

namespace engine::testing {

/// The test world with helpers to build small UI trees (1280×720 screen).
struct UiWorld : testsupport::HeadlessWorld {
    GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* root = engine.CreateGameObject(name);
        root->AddComponent<Canvas>()->sortOrder = sortOrder;
        RectTransform::Ensure(*root);
        return root;
    }

    /// A child with a fixed-size rectangle whose lower-left corner is at `min` in its parent.
    static GameObject* MakeBox(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size,
                               bool withImage = true) {
        GameObject* o = parent.CreateChild(name);
        RectTransform& rt = RectTransform::Ensure(*o);
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
        rt.anchoredPosition = min;
        rt.sizeDelta = size;
        if (withImage) o->AddComponent<Image>();
        return o;
    }
};

}  // namespace engine::testing
