#pragma once

// Engine internals shared by Engine.cpp and Routine.cpp; not for game code.

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {

class Component;
class GameObject;

/// One started routine: its outermost frame and the innermost frame running now.
struct RoutineRecord {
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool inUse = false;
    bool executing = false;
    bool stopRequested = false;
    std::exception_ptr error;
};

/// A Destroy waiting for its time.
struct PendingDestroy {
    GameObject* object = nullptr;
    Component* component = nullptr;
    double due = 0.0;
};

/// The components of one consumer's types, in hierarchy order, as of `revision`.
struct ComponentIndex {
    int (*kindOf)(const Component&) = nullptr;
    uint64_t revision = 0;
    std::vector<KindedComponent> entries;
};

struct EngineState {
    // Live components with hooks still believed overridden, in the order they became live; null
    // entries are holes left by components that stopped being live, removed by CompactLive().
    std::vector<Component*> live;
    bool liveHoles = false;
    int iterating = 0;
    std::vector<Component*> startQueue;

    std::vector<std::unique_ptr<RoutineRecord>> routines;
    std::vector<uint32_t> freeSlots;
    uint32_t nextGeneration = 1;
    size_t runningRoutines = 0;
    uint64_t epoch = 1;
    std::vector<std::pair<Component*, RoutineHandle>> invokes;

    std::vector<PendingDestroy> destroys;

    int buildDepth = 0;
    std::vector<GameObject*> builtObjects;
    std::vector<Component*> builtComponents;

    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;

    // Counts additions and removals of components and moves of objects in the hierarchy.
    uint64_t hierarchyRevision = 1;
    std::deque<ComponentIndex> indexes;  // a deque: a list handed out stays put when another is added
};

}  // namespace engine
