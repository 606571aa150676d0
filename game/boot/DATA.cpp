/*
 * Turns typed values into text, enciphers key and text, and keeps the result as string entries in
 * the preference store. The typed setters all end in Store and the typed getters all start from
 * Load, so enciphering and the handling of missing or damaged entries happen in one place each.
 * The const getters still change shared state: the cache of enciphered keys and the set of keys
 * already reported, from which Store removes the key it writes.
 */
#include "game/boot/DATA.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/StoreKeys.h"
#include "game/boot/ValueText.h"

namespace game {

namespace {

std::string Suffixed(std::string_view key, char suffix) {
    std::string s;
    s.reserve(key.size() + 1);
    s.append(key);
    s += suffix;
    return s;
}

}  // namespace

DATA::DATA(engine::PlayerPrefs& prefs, const StoreCipher& cipher, engine::Log* log)
    : prefs_(prefs), cipher_(cipher), log_(log) {}

// A variant of 0 is not the same as none: fragment "_Hoods" for car 3 gives CAR_3_Hoods without a
// variant and CAR_3_Hoods0 with variant 0.
std::string DATA::CarKey(int car, std::string_view fragment, std::optional<int> variant) {
    std::string key(CAR);
    key += std::to_string(car);
    key.append(fragment);
    if (variant) key += std::to_string(*variant);
    return key;
}

// Reads the chosen car from the store on each call, so the key follows a change of car at once;
// with no car stored it is car 0's key.
std::string DATA::SelectedCarKey(std::string_view fragment, std::optional<int> variant) const {
    return CarKey(GetInt(StoreKeys::CAR_Selected), fragment, variant);
}

// The result refers to shared storage. With the cache off the next call overwrites it; with the
// cache on, a later call for a new key may clear the map. Use or copy it before asking for another
// key.
const std::string& DATA::StoredKeyOf(std::string_view key) const {
    if (keyCacheCapacity_ == 0) {
        uncachedKey_ = cipher_.en(key);
        return uncachedKey_;
    }
    if (auto it = keyCache_.find(key); it != keyCache_.end()) return it->second;
    // Empties the whole map instead of evicting one entry, so the size stays within the capacity
    // and no order of use has to be tracked.
    if (keyCache_.size() >= keyCacheCapacity_) keyCache_.clear();
    return keyCache_.emplace(std::string(key), cipher_.en(key)).first->second;
}

void DATA::SetKeyCacheCapacity(size_t capacity) {
    keyCacheCapacity_ = capacity;
    keyCache_.clear();
}

void DATA::Store(std::string_view key, std::string_view value) {
    prefs_.SetString(StoredKeyOf(key), cipher_.en(value));
    // A fresh value ends the silence about this key, so a later failure to read it is logged
    // again.
    Forgive(key);
}

std::optional<std::string> DATA::Load(std::string_view key) const {
    // The reference stays valid to the end, because nothing below asks StoredKeyOf for another
    // key.
    const std::string& storedKey = StoredKeyOf(key);
    switch (prefs_.KindOf(storedKey)) {
        case engine::PlayerPrefs::Kind::Missing:
            return std::nullopt;
        case engine::PlayerPrefs::Kind::Int:
            ReportUnreadable(key, "holds an integer instead of cipher text");
            return std::nullopt;
        case engine::PlayerPrefs::Kind::String:
            break;
    }
    std::string whyNot;
    std::optional<std::string> value = cipher_.de(prefs_.GetString(storedKey), &whyNot);
    if (!value) ReportUnreadable(key, whyNot);
    return value;
}

// Looks only for the entry and does not decipher it, so this can be true where Load returns
// nullopt.
bool DATA::Exist(std::string_view key) const {
    return prefs_.HasKey(StoredKeyOf(key));
}

void DATA::SetString(std::string_view key, std::string_view value) {
    Store(key, value);
}

// A stored text "null" looks the same as a missing entry here; Load tells the two apart.
std::string DATA::GetString(std::string_view key) const {
    return Load(key).value_or("null");
}

void DATA::SetInt(std::string_view key, int32_t value) {
    Store(key, ValueText::FromInt(value));
}

int32_t DATA::GetInt(std::string_view key) const {
    std::optional<std::string> text = Load(key);
    if (!text) return 0;
    if (std::optional<int32_t> value = ValueText::ToInt(*text)) return *value;
    // Reached only when the text deciphered but did not parse; Load has already reported the other
    // failures.
    ReportUnreadable(key, "does not hold an integer");
    return 0;
}

void DATA::SetFloat(std::string_view key, float value) {
    Store(key, ValueText::FromFloat(value));
}

float DATA::GetFloat(std::string_view key) const {
    std::optional<std::string> text = Load(key);
    if (!text) return 0;
    if (std::optional<float> value = ValueText::ToFloat(*text)) return *value;
    ReportUnreadable(key, "does not hold a number");
    return 0;
}

void DATA::SetBool(std::string_view key, bool value) {
    Store(key, ValueText::FromBool(value));
}

bool DATA::GetBool(std::string_view key) const {
    std::optional<std::string> text = Load(key);
    if (!text) return false;
    if (std::optional<bool> value = ValueText::ToBool(*text)) return *value;
    ReportUnreadable(key, "does not hold True or False");
    return false;
}

// Each component is an entry of its own: key "K" writes KR, KG, KB and KA but not K itself, so
// Exist("K") does not tell whether a colour was stored.
void DATA::SetColor(std::string_view key, float r, float g, float b, float a) {
    SetFloat(Suffixed(key, 'R'), r);
    SetFloat(Suffixed(key, 'G'), g);
    SetFloat(Suffixed(key, 'B'), b);
    SetFloat(Suffixed(key, 'A'), a);
}

engine::Color DATA::GetColor(std::string_view key) const {
    return {GetFloat(Suffixed(key, 'R')), GetFloat(Suffixed(key, 'G')), GetFloat(Suffixed(key, 'B')),
            GetFloat(Suffixed(key, 'A'))};
}

void DATA::SetVector3(std::string_view key, float x, float y, float z) {
    SetFloat(Suffixed(key, 'X'), x);
    SetFloat(Suffixed(key, 'Y'), y);
    SetFloat(Suffixed(key, 'Z'), z);
}

glm::vec3 DATA::GetVector3(std::string_view key) const {
    return {GetFloat(Suffixed(key, 'X')), GetFloat(Suffixed(key, 'Y')), GetFloat(Suffixed(key, 'Z'))};
}

std::string DATA::Car_Selected() const {
    return ValueText::FromInt(GetInt(StoreKeys::CAR_Selected));
}

void DATA::ReportUnreadable(std::string_view key, std::string_view why) const {
    if (reported_.find(key) != reported_.end()) return;
    // The key is remembered even without a log, and before the text is built, so a getter called
    // every frame costs one lookup after the first failure.
    reported_.emplace(key);
    if (!log_) return;
    std::string line = "DATA: the entry of \"";
    line.append(key);
    line += "\" cannot be read (";
    line.append(why);
    line += "); it reads as the default";
    log_->Write(line);
}

void DATA::Forgive(std::string_view key) {
    if (reported_.empty()) return;
    if (auto it = reported_.find(key); it != reported_.end()) reported_.erase(it);
}

}  // namespace game
