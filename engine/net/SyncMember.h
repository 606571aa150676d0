#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace engine {

class NetworkBehaviour;

/// How a value of type T goes on the wire. Records define `void Write(NetWriter&) const` and
/// `static T Read(NetReader&)`.
template <class T>
struct NetCodec {
    static void Write(NetWriter& w, const T& v) { v.Write(w); }
    static T Read(NetReader& r) { return T::Read(r); }
};
template <>
struct NetCodec<float> {
    static void Write(NetWriter& w, float v) { w.WriteFloat(v); }
    static float Read(NetReader& r) { return r.ReadFloat(); }
};
template <>
struct NetCodec<bool> {
    static void Write(NetWriter& w, bool v) { w.WriteBool(v); }
    static bool Read(NetReader& r) { return r.ReadBool(); }
};
template <>
struct NetCodec<int32_t> {
    static void Write(NetWriter& w, int32_t v) { w.WriteVarInt(v); }
    static int32_t Read(NetReader& r) { return static_cast<int32_t>(r.ReadVarIntIn(INT32_MIN, INT32_MAX)); }
};
template <>
struct NetCodec<std::string> {
    static void Write(NetWriter& w, const std::string& v) { w.WriteString(v); }
    static std::string Read(NetReader& r) { return r.ReadString(); }
};
template <>
struct NetCodec<Color> {
    static void Write(NetWriter& w, const Color& v) { w.WriteColor(v); }
    static Color Read(NetReader& r) { return r.ReadColor(); }
};
template <>
struct NetCodec<glm::vec3> {
    static void Write(NetWriter& w, const glm::vec3& v) { w.WriteVector3(v); }
    static glm::vec3 Read(NetReader& r) { return r.ReadVector3(); }
};

inline bool NetEqual(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
template <class T>
bool NetEqual(const T& a, const T& b) {
    return a == b;
}

/// One synchronised member of a NetworkBehaviour (a variable or a list). The server changes it,
/// which sets its dirty bit; the network sends the dirty members in declaration order and every
/// client applies them.
class SyncMember {
public:
    virtual ~SyncMember() = default;
    virtual void Write(NetWriter& w) const = 0;
    /// Reads a value; applies it (and runs the change hook) only when `apply`. At spawn
    /// (`initial`) a variable's hook runs only for a value that differs from its initial value.
    virtual void Read(NetReader& r, bool apply, bool initial) = 0;

protected:
    void MarkDirty();

private:
    friend class NetworkBehaviour;
    NetworkBehaviour* owner_ = nullptr;
    int bit_ = 0;
};

/// A synchronised variable with an optional change hook (old value, new value). The hook runs on
/// clients when an update arrives and where the server sets a new value.
template <class T>
class SyncVar : public SyncMember {
public:
    using Hook = std::function<void(const T& oldValue, const T& newValue)>;

    explicit SyncVar(T initial = T{}) : value_(initial), initial_(std::move(initial)) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    /// The server's setter: a different value marks the variable dirty and runs the hook.
    void Set(const T& value) {
        if (NetEqual(value, value_)) return;
        T old = std::exchange(value_, value);
        MarkDirty();
        if (hook_) hook_(old, value_);
    }
    void SetHook(Hook hook) { hook_ = std::move(hook); }

    void Write(NetWriter& w) const override { NetCodec<T>::Write(w, value_); }
    void Read(NetReader& r, bool apply, bool initial) override {
        T value = NetCodec<T>::Read(r);
        if (!apply || !r.ok()) return;
        T old = std::exchange(value_, std::move(value));
        if (hook_ && !(initial && NetEqual(value_, initial_))) hook_(old, value_);
    }

private:
    T value_;
    T initial_;
    Hook hook_;
};

/// A synchronised list (at most kMaxItems items). The server edits it; clients receive the whole
/// list whenever it changed.
template <class T>
class SyncList : public SyncMember {
public:
    static constexpr size_t kMaxItems = 64;

    size_t Count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](size_t i) const { return items_.at(i); }
    const std::vector<T>& items() const { return items_; }
    void Clear() {
        items_.clear();
        MarkDirty();
        if (onChange_) onChange_();
    }
    /// Ignored past kMaxItems.
    void Add(T item) {
        if (items_.size() >= kMaxItems) return;
        items_.push_back(std::move(item));
        MarkDirty();
        if (onChange_) onChange_();
    }
    void SetCallback(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void Write(NetWriter& w) const override {
        w.WriteVarUInt(items_.size());
        for (const T& item : items_) NetCodec<T>::Write(w, item);
    }
    void Read(NetReader& r, bool apply, bool) override {
        const uint64_t count = r.ReadVarUIntBelow(kMaxItems + 1);
        std::vector<T> items;
        for (uint64_t i = 0; i < count && r.ok(); ++i) items.push_back(NetCodec<T>::Read(r));
        if (!apply || !r.ok()) return;
        items_ = std::move(items);
        if (onChange_) onChange_();
    }

private:
    std::vector<T> items_;
    std::function<void()> onChange_;
};

}  // namespace engine
