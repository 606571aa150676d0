#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

/// A headless engine with quiet logging and helpers to build small UI trees (1280×720 screen).
struct UiWorld {
    Log log;
    Engine engine;

    UiWorld() : engine(MakeOptions(log)) {}

    static EngineOptions MakeOptions(Log& log) {
        log.SetEchoToStderr(false);
        EngineOptions options;
        options.log = &log;
        return options;
    }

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

    /// Whether any log line contains every one of the parts.
    bool LogHas(std::initializer_list<std::string> parts) const {
        for (const std::string& line : log.History()) {
            bool all = true;
            for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
};

}  // namespace engine::testing
