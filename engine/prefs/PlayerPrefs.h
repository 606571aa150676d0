#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

/// The platform's persistent preference store: text and integer values by key.
///
/// Reads are served from memory. Writes land in memory at once and are committed to the
/// SQLite file (WAL) together by Commit(), which the engine calls at the end of every frame
/// (OnFrameDone) and at exit (OnShutdown) when the store is its system (EngineOptions::prefs): a
/// crash loses at most the frame it happened in, never half of a frame.
/// A key holds either a text or an integer; writing one kind replaces the other.
class PlayerPrefs : public EngineSystem {
public:
    /// The store the engine was made with, or null when it has none.
    static PlayerPrefs* Of(const Engine& engine);

    /// Opens (or creates) the store file. A file that cannot be opened or is corrupt is moved
    /// aside as "<file>.corrupt-<timestamp>" and a fresh store is created, into which every
    /// row that still reads is copied (a damaged page costs only its own rows); the error
    /// naming both files and what was salvaged and lost is reported through `error()` (and
    /// logged by the caller), and `playerNotice()` holds a line to show the player once. A
    /// store file of 0 bytes is reported the same way rather than taken for a new install.
    /// Throws std::runtime_error only when not even a fresh store can be created.
    static std::unique_ptr<PlayerPrefs> Open(const std::filesystem::path& file);
    /// Opens an existing store file for reading only (tools that list or print): nothing is
    /// created, set up, moved aside or written, so even a corrupt file stays exactly as it was.
    /// Throws std::runtime_error naming the file when it is missing or cannot be read. Changes
    /// made in memory are never committed (Commit() fails and says why).
    static std::unique_ptr<PlayerPrefs> OpenReadOnly(const std::filesystem::path& file);
    /// Reads every row that still reads from a damaged (or moved-aside) store file into a store
    /// in memory, leaving the file as it is; `report` says how many rows were read and how many
    /// damaged places were skipped (tools that export a moved-aside file). Throws
    /// std::runtime_error naming the file when it cannot be opened at all.
    static std::unique_ptr<PlayerPrefs> OpenSalvaged(const std::filesystem::path& file, std::string& report);
    /// A store that lives in memory only (tests, tools).
    static std::unique_ptr<PlayerPrefs> OpenInMemory();

    ~PlayerPrefs() override;
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Kind of the stored value, for tools.
    enum class Kind { Missing, String, Int };
    Kind KindOf(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string> Keys() const;

    /// Writes every change since the last commit in one transaction. Returns false (and
    /// keeps the changes pending) when the write failed.
    bool Commit();
    void OnFrameDone(Engine& engine) override;
    void OnShutdown(Engine& engine) override;
    /// Number of changes waiting for Commit().
    size_t PendingChanges() const;

    /// Path of the store file (empty for an in-memory store).
    const std::filesystem::path& file() const;
    /// What went wrong on opening (file moved aside, ...), empty when nothing did.
    const std::string& error() const;
    /// A short text (Persian, shaped, in visual order) to show the player once when the store
    /// had to be salvaged or was empty; empty otherwise.
    const std::string& playerNotice() const;
    /// Why the last Commit() failed, empty after one that succeeded.
    const std::string& commitError() const;

    /// Only Open() and OpenInMemory() can make one; this lets them use std::make_unique.
    class Token {
        Token() = default;
        friend class PlayerPrefs;
    };
    explicit PlayerPrefs(Token);

private:
    PlayerPrefs();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
