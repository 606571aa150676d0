#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// A material: a shader name and named properties ("_BaseColor", "_DiffuseMap",
/// "_ReflectionStrength", ...). Shared by renderers through std::shared_ptr; Renderer::material()
/// gives a renderer its own copy on first use, as usual.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = "Standard")
        : name(std::move(name)), shader(std::move(shader)) {}
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string name;
    std::string shader;

    /// The main colour ("_Color"); also set by SetColor("_Color" / "_BaseColor").
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    /// The main texture ("_MainTex").
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetColor(std::string_view property, const Color& value) {
        colors_[std::string(property)] = value;
        Changed();
    }
    /// White when never set.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value) {
        floats_[std::string(property)] = value;
        Changed();
    }
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    /// Textures by name (a content path or a generated texture id); "" when unset.
    void SetTexture(std::string_view property, std::string texture) {
        textures_[std::string(property)] = std::move(texture);
        Changed();
    }
    std::string GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, std::string, std::less<>>& textures() const { return textures_; }

    /// Tells this material's properties apart in time: a number no other material and no other state of
    /// this one has had, given at making and at every change of a property (not of name or shader), so
    /// that what is worked out from the properties once can be kept while it stays the same.
    uint64_t revision() const { return revision_; }

private:
    void Changed() { revision_ = NextRevision(); }
    static uint64_t NextRevision();

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    uint64_t revision_ = NextRevision();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
