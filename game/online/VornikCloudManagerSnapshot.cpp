// The cloud snapshot half of VornikCloudManager: the document, its reader and writer, and the
// store keys it is built from and restored into.

#include <limits>
#include <stdexcept>

#include "game/boot/DATA.h"
#include "game/boot/StoreKeys.h"
#include "game/boot/Wallet.h"
#include "game/online/VornikCloudManager.h"

namespace game {

using Json = nlohmann::ordered_json;

// One table drives the writer, the reader, BuildSnapshot and RestoreSnapshot, so a new list added
// here, with its ArrayData member, reaches all four. The counts add up to 110 flags per car, or
// 2310 for 21 cars. Raising a count makes RestoreSnapshot refuse older snapshots: with Decals at
// 12, a stored list of 11 is too short.
const std::vector<VornikCloudManager::FlagList>& VornikCloudManager::FlagLists() {
    static const std::vector<FlagList> lists = {
        {&ArrayData::Rings, "Rings", DATA::Option_Ring, 33},
        {&ArrayData::Decals, "Decals", DATA::Option_Decals, 11},
        {&ArrayData::Egzozs, "Egzozs", DATA::Option_Egzoz, 11},
        {&ArrayData::FarmoonCovers, "FarmoonCovers", DATA::Option_FarmoonCover, 7},
        {&ArrayData::BehindWindow, "BehindWindow", DATA::Option_BehindWindowSprite, 20},
        {&ArrayData::Horns, "Horns", DATA::Option_Horn, 17},
        {&ArrayData::Spoilers, "Spoilers", DATA::Option_Spoiler, 11},
    };
    return lists;
}

// ordered_json keeps members in the order they are inserted, so the order of the assignments
// below, followed by the table's order, is the order in the document. `prettyPrint` changes only
// the whitespace, which FromJson ignores.
std::string VornikCloudManager::JsonHelper::ToJson(const std::vector<ArrayData>& array, bool prettyPrint) {
    Json objects = Json::array();
    for (const ArrayData& entry : array) {
        Json o = Json::object();
        o["Dollars"] = entry.Dollars;
        o["AirportUnlocked"] = entry.AirportUnlocked;
        o["CarUnlocked"] = entry.CarUnlocked;
        for (const FlagList& list : FlagLists()) {
            Json items = Json::array();
            for (bool flag : entry.*list.member) items.push_back(flag);
            o[std::string(list.name)] = std::move(items);
        }
        objects.push_back(std::move(o));
    }
    Json wrapper = Json::object();
    wrapper["Objects"] = std::move(objects);
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

std::vector<VornikCloudManager::ArrayData> VornikCloudManager::JsonHelper::FromJson(std::string_view json) {
    // With exceptions off, a syntax error yields a discarded value instead of the library's own
    // exception type, which LoadAllThings does not catch.
    Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw std::invalid_argument("the snapshot is not JSON");
    if (!root.is_object() || !root.contains("Objects") || !root["Objects"].is_array())
        throw std::invalid_argument("the snapshot has no Objects array");
    // No conversion is made: 1 or "true" in place of true is refused, as is a missing member.
    auto flag = [](const Json& o, const char* name) {
        auto it = o.find(name);
        if (it == o.end() || !it->is_boolean())
            throw std::invalid_argument(std::string(name) + " is not a boolean");
        return it->get<bool>();
    };
    std::vector<ArrayData> entries;
    for (const Json& o : root["Objects"]) {
        if (!o.is_object()) throw std::invalid_argument("an entry is not an object");
        ArrayData entry;
        auto dollars = o.find("Dollars");
        // A number written as 12.0 is stored as floating point and fails this test, even though
        // its value is whole.
        if (dollars == o.end() || !dollars->is_number_integer())
            throw std::invalid_argument("Dollars is not an integer");
        const auto value = dollars->get<int64_t>();
        // The unsigned value is tested on its own because the conversion to int64_t can wrap:
        // 18446744073709551615 would become -1 and pass the signed range check below.
        if (dollars->is_number_unsigned() &&
            dollars->get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()})
            throw std::invalid_argument("Dollars is out of range");
        // Catches what the unsigned test does not see, such as -2147483649, one below the smallest
        // int32_t.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            throw std::invalid_argument("Dollars is out of range");
        entry.Dollars = static_cast<int32_t>(value);
        entry.AirportUnlocked = flag(o, "AirportUnlocked");
        entry.CarUnlocked = flag(o, "CarUnlocked");
        // List lengths are not compared with the table here: a Rings list of 5 is returned as it
        // is, and RestoreSnapshot then rejects it against 33.
        for (const FlagList& list : FlagLists()) {
            auto items = o.find(list.name);
            if (items == o.end() || !items->is_array())
                throw std::invalid_argument(std::string(list.name) + " is not a list");
            for (const Json& item : *items) {
                if (!item.is_boolean())
                    throw std::invalid_argument(std::string(list.name) + " holds a non-boolean");
                (entry.*list.member).push_back(item.get<bool>());
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Joins text without parsing it: "[]" becomes { "Objects": []}, while an empty argument gives text
// that FromJson refuses as not JSON.
std::string VornikCloudManager::JsonHelper::WrapArray(std::string_view jsonArray) {
    return "{ \"Objects\": " + std::string(jsonArray) + "}";
}

// The item loop runs outside the car loop, so each push_back for a car adds item m at index m, the
// position RestoreSnapshot reads it from.
std::vector<VornikCloudManager::ArrayData> VornikCloudManager::BuildSnapshot(const DATA& data) {
    std::vector<ArrayData> entries(CarCount);
    for (const FlagList& list : FlagLists())
        for (int m = 0; m < list.count; ++m)
            for (int c = 0; c < CarCount; ++c)
                (entries[c].*list.member).push_back(data.GetBool(DATA::CarKey(c, list.suffix, m)));
    // The airport flag and the balance belong to the player, not to a car, so only entry 0 carries
    // them; entries 1 to 20 keep false and 0.
    entries[0].AirportUnlocked = data.GetBool(StoreKeys::AirportUnlocked);
    entries[0].Dollars = data.GetInt(Wallet::BankKey);
    for (int c = 0; c < CarCount; ++c) entries[c].CarUnlocked = data.GetBool(DATA::CarKey(c));
    return entries;
}

void VornikCloudManager::RestoreSnapshot(DATA& data, const std::vector<ArrayData>& entries) {
    // Checked before anything is written, so that the store is never half-restored.
    if (entries.size() < static_cast<size_t>(CarCount))
        throw std::invalid_argument("the snapshot has " + std::to_string(entries.size()) + " entries");
    // Only shortness is an error. Entries beyond the 21st and items beyond a list's count are
    // accepted and ignored by the writes below.
    for (int c = 0; c < CarCount; ++c)
        for (const FlagList& list : FlagLists())
            if ((entries[c].*list.member).size() < static_cast<size_t>(list.count))
                throw std::invalid_argument("car " + std::to_string(c) + " has a short " +
                                            std::string(list.name) + " list");
    // Entry 0 alone supplies the balance and the airport flag, matching BuildSnapshot; these
    // members in other entries have no effect.
    data.SetInt(Wallet::BankKey, entries[0].Dollars);
    data.SetBool(StoreKeys::AirportUnlocked, entries[0].AirportUnlocked);
    for (int c = 0; c < CarCount; ++c) data.SetBool(DATA::CarKey(c), entries[c].CarUnlocked);
    for (const FlagList& list : FlagLists())
        for (int m = 0; m < list.count; ++m)
            for (int c = 0; c < CarCount; ++c)
                data.SetBool(DATA::CarKey(c, list.suffix, m), (entries[c].*list.member)[m]);
}

}  // namespace game
