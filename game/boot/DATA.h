#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "game/boot/StoreCipher.h"

namespace engine {
class Log;
class PlayerPrefs;
}  // namespace engine

namespace game {

/// The game's encrypted key/value store over the platform's preference store: typed accessors
/// whose key and value both reach the platform store only as cipher text (`en`). Holds the key
/// fragments every per-car key is built from.
///
/// Missing keys read as 0, 0, false, "null", (0,0,0,0) and (0,0,0). An entry that cannot be read
/// (not Base64, bad padding, not the asked type) reads as the same default and is logged once
/// until the key is written again; nothing here throws into the game.
///
/// Used from the game's thread only (it caches the cipher text of recently used keys).
class DATA {
public:
    DATA(engine::PlayerPrefs& prefs, const StoreCipher& cipher, engine::Log* log = nullptr);

    // Key fragments: "CAR_" + car index + fragment (+ variant index).
    static constexpr char Option_Ring[] = "_Ring";
    static constexpr char Option_Spoiler[] = "_Spoiler";
    static constexpr char Option_Pelak[] = "_Pelak";
    static constexpr char Option_Horn[] = "_Horn";
    static constexpr char Option_PolicySiren[] = "_PolicySirenEffect";
    static constexpr char Option_BodyColor[] = "_BodyColor";
    static constexpr char Option_BodyColored[] = "_BodyColored";
    static constexpr char Option_RimColor[] = "_RimColor";
    static constexpr char Option_RimColored[] = "_RimColored";
    static constexpr char Option_SpoilerColor[] = "_SpoilerColor";
    static constexpr char Option_SpoilerColored[] = "_SpoilerColored";
    static constexpr char Option_InteriorColor[] = "_InteriorColor";
    static constexpr char Option_InteriorColored[] = "_InteriorColored";
    static constexpr char Option_WindowColor[] = "_WindowColor";
    static constexpr char Option_WindowColored[] = "_WindowColored";
    static constexpr char Option_FarmoonCover[] = "_FarmoonCover";
    static constexpr char Option_Egzoz[] = "_Egzoz";
    static constexpr char Option_BokselBand[] = "_BokselBand";
    static constexpr char Option_Hoods[] = "_Hoods";
    static constexpr char Option_Roofs[] = "_Roofs";
    static constexpr char Option_PolicyLight[] = "_PolicyLightBar";
    static constexpr char Option_HeadLightColored[] = "_HeadLightColored";
    static constexpr char Option_HeadLightColor[] = "_HeadLightColor";
    static constexpr char Option_FrontSuspensionChanged[] = "_FrontSuspensionChanged";
    static constexpr char Option_FrontCamberChanged[] = "_FrontCamberChanged";
    static constexpr char Option_RearSuspensionChanged[] = "_RearSuspensionChanged";
    static constexpr char Option_RearCamberChanged[] = "_RearCamberChanged";
    static constexpr char Option_FrontSuspension[] = "_FrontSuspension";
    static constexpr char Option_FrontCamber[] = "_FrontCamber";
    static constexpr char Option_RearSuspension[] = "_RearSuspension";
    static constexpr char Option_RearCamber[] = "_RearCamber";
    static constexpr char Option_Decals[] = "_Decals";
    static constexpr char Option_DecalsColored[] = "_DecalsColored";
    static constexpr char Option_DecalsColor[] = "_DecalsColor";
    static constexpr char Option_NeonColor[] = "_NeonLightColor";
    static constexpr char Option_NeonColored[] = "_NeonLightColored";
    static constexpr char Option_GhabPelak[] = "_GhabPelakTXT";
    static constexpr char Option_InstallDoodza[] = "_InstallDoodzaParticle";
    static constexpr char Option_DoodzaColor[] = "_DoodzaPartColor";
    static constexpr char Option_DoodzaColored[] = "_DoodzaPartColored";
    static constexpr char Option_BehindWindowSprite[] = "_BehindWindowSprite";
    static constexpr char Option_EmojiDash[] = "_EmojiDash";
    static constexpr char Option_AvizAyneh[] = "_AvizAyneh";
    static constexpr char Option_ActivePelak[] = "_ActivatePelak";
    static constexpr char Option_HeadLightTimer[] = "_HeadLightTimer";
    static constexpr char Option_HeadLightTimerActive[] = "_HeadLightTimerActive";
    static constexpr char Option_HeadLightTimerDuration[] = "_HeadLightTimerDuration";
    static constexpr char Option_HeadLightFlasher[] = "_HeadLightFlasher";
    static constexpr char Option_BodyReflectValue[] = "_BodyReflectValue";
    static constexpr char Option_BodyCubeValue[] = "_BodyCubeValue";
    static constexpr char CAR[] = "CAR_";
    /// Not a key: the purchase question; "(A)" stands for the item's title.
    static constexpr char YouWantThis[] = "؟ ﺪﯾﺮﺨﯿﻣ ﺍﺭ (A) ﻦﯾﺍ";
    static constexpr char NitroLevel[] = "_NL";
    static constexpr char BackFireLevel[] = "_BFL";
    static constexpr char MotorLevel[] = "_ML";
    static constexpr char GearboxLevel[] = "GL";  // no underscore: car 3's key is CAR_3GL
    static constexpr char BrakeLevel[] = "_BL";

    /// "CAR_" + car + fragment (+ variant), e.g. CarKey(13, Option_Spoiler, 4) == "CAR_13_Spoiler4".
    static std::string CarKey(int car, std::string_view fragment = {},
                              std::optional<int> variant = std::nullopt);
    /// The same for the chosen car: "CAR_" + Car_Selected() + fragment (+ variant).
    std::string SelectedCarKey(std::string_view fragment = {},
                               std::optional<int> variant = std::nullopt) const;

    /// Writes en(key) -> en(value) as a text entry, replacing any earlier value.
    void Store(std::string_view key, std::string_view value);
    /// de of the entry under en(key); nullopt when there is none or it cannot be read (logged).
    std::optional<std::string> Load(std::string_view key) const;
    /// Whether the platform store has an entry under en(key).
    bool Exist(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    /// The stored text, or "null" when missing.
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key) const;
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key) const;
    /// Four floats under key+"R", key+"G", key+"B", key+"A", written in that order.
    void SetColor(std::string_view key, float r, float g, float b, float a);
    void SetColor(std::string_view key, const engine::Color& c) { SetColor(key, c.r, c.g, c.b, c.a); }
    /// The four floats; a colour never stored reads as (0, 0, 0, 0).
    engine::Color GetColor(std::string_view key) const;
    /// Three floats under key+"X", key+"Y", key+"Z".
    void SetVector3(std::string_view key, float x, float y, float z);
    void SetVector3(std::string_view key, const glm::vec3& v) { SetVector3(key, v.x, v.y, v.z); }
    glm::vec3 GetVector3(std::string_view key) const;

    /// Decimal text of GetInt("CAR_Selected"): "0" before any car was chosen.
    std::string Car_Selected() const;

    /// The store's text cipher (also what seals the cloud snapshot).
    std::string en(std::string_view text) const { return cipher_.en(text); }
    engine::Result<std::string> de(std::string_view text) const { return cipher_.de(text); }

    /// The platform key of a plain key: en(key), served from a cache of recently used keys.
    const std::string& StoredKeyOf(std::string_view key) const;
    /// Number of keys whose cipher text is kept (default 4096; 0 turns the cache off). When it
    /// is full the cache starts over.
    void SetKeyCacheCapacity(size_t capacity);

    const StoreCipher& cipher() const { return cipher_; }
    engine::PlayerPrefs& prefs() const { return prefs_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using KeyMap = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    // Logs once per key (until it is written again) that its entry could not be read.
    void ReportUnreadable(std::string_view key, std::string_view why) const;
    void Forgive(std::string_view key);

    engine::PlayerPrefs& prefs_;
    const StoreCipher& cipher_;
    engine::Log* log_;
    size_t keyCacheCapacity_ = 4096;
    mutable KeyMap keyCache_;
    mutable std::string uncachedKey_;  // StoredKeyOf's result when the cache is off
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> reported_;
};

}  // namespace game
