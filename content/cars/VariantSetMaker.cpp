#include "content/cars/VariantSetMaker.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/drive/PolicyLight.h"

namespace content {
namespace {

using engine::GameObject;

void AddPiece(GameObject& object, const std::string& name, const VariantPart& part) {
    GameObject* piece = object.CreateChild(name);
    piece->transform()->SetLocalPosition(part.at);
    if (part.rot != glm::vec3(0.0f)) piece->transform()->SetLocalEulerAngles(part.rot);
    auto mesh = [&part](GameObject& on, glm::vec3 size) {
        auto* drawn = on.AddComponent<engine::MeshRenderer>();
        drawn->shape.kind = part.kind;
        drawn->shape.size = size;
        engine::Material material(on.name(), CarShader);
        material.SetColor("_BaseColor", part.color);
        drawn->SetMaterial(material);
    };
    mesh(*piece, part.size);
    if (!part.lightIntensity) return;
    // The glow is a child of the lens, so it can be switched off while the lens stays.
    GameObject* flare = piece->CreateChild(name + "_Flare");
    mesh(*flare, part.size * 1.08f);
    auto* light = flare->AddComponent<engine::Light>();
    light->color = part.color;
    light->intensity = *part.lightIntensity;
    light->range = part.lightRange;
}

// A light bar with two glowing pieces gets its switch: the first glow is the red flare, the second the
// blue one (whatever their colours), both off until the bar is switched on.
void AddPoliceFlares(GameObject& bar) {
    std::vector<GameObject*> flares;
    for (size_t p = 0; p < bar.childCount(); ++p) {
        GameObject* piece = bar.GetChild(p);
        if (GameObject* flare = piece->Find(piece->name() + "_Flare")) flares.push_back(flare);
    }
    if (flares.size() < 2) return;
    auto* light = bar.AddComponent<game::PolicyLight>();
    light->RedFlare = flares[0];
    light->BlueFlare = flares[1];
    for (GameObject* flare : flares) flare->SetActive(false);
}

}  // namespace

size_t VariantSetMaker::Count(std::string_view group) const {
    return variants_->Group(group).size();
}

GameObject& VariantSetMaker::Make(std::string_view group, size_t index, GameObject& parent) const {
    const Variant& variant = variants_->Group(group).at(index);
    GameObject* object = parent.CreateChild(variant.name);
    object->SetActive(false);
    for (size_t p = 0; p < variant.parts.size(); ++p)
        AddPiece(*object, variant.name + "_" + std::to_string(p), variant.parts[p]);
    if (group == "PolicyLightParent") AddPoliceFlares(*object);
    return *object;
}

}  // namespace content
