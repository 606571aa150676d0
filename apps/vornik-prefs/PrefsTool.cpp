/*
 * Runs one command on a key-value store in which an entry may have both its key and its value
 * encrypted. The static Run splits the arguments into options and words, then a Tool loads the
 * settings, builds the cipher from them and picks the command by the first word. Commands that
 * write check their input first, call OpenForWriting and finish with CommitStore; the others that
 * touch the store go through OpenForReading. Both open functions fill prefs_, which the rest of
 * the command works on. Results go to the out stream and messages to err, so output can be piped,
 * and a nonzero code from any step ends the command.
 */
#include "apps/vornik-prefs/PrefsTool.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/config/Settings.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreLock.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/StoreCipher.h"
#include "game/boot/ValueText.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using engine::PlayerPrefs;
using game::DATA;
using game::StoreCipher;
using game::ValueText;

// Success has to stay 0: callers write "if (int code = OpenForReading()) return code;", which
// treats every other value as a failure.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// Export writes this number and Import refuses a document that carries a different one, so raise
// it only when the document's form changes.
constexpr int kExportVersion = 1;

// An empty optional means that the option was not given. The defaults are filled in where the
// values are used, so an explicit --config can be treated more strictly than the default file.
struct Options {
    std::optional<fs::path> dataDir;
    std::optional<fs::path> store;  // a store file of its own (a moved-aside one), read by salvage
    std::optional<fs::path> config;
    std::vector<std::string> overrides;
    std::vector<std::string> words;  // the subcommand and its arguments
    bool help = false;
};

// One entry of the platform store as the tool shows it.
struct Entry {
    std::string key;  // decrypted when encrypted
    // True only when both the key and the value could be decrypted. If the key decrypts but the
    // value does not, this stays false and the entry carries a problem text.
    bool encrypted = false;
    PlayerPrefs::Kind kind = PlayerPrefs::Kind::String;
    std::string text;     // the (decrypted) text, or the integer in decimal
    // Export writes this field, so a plain integer becomes a JSON number that Import can tell from
    // text.
    int32_t number = 0;   // for plain integers
    std::string problem;  // why an encrypted key's value cannot be read; the entry is then shown raw
};

// Control characters as escapes, so that `list` prints one entry per line.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            // The backslash is escaped too, which keeps the output unambiguous: a line break
            // prints as \n, while a stored backslash followed by n prints as \\n.
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Holds the state of one command. cipher_ is set by Run before any command is chosen; prefs_ stays
// null until one of the two open functions succeeds, so Entries and CommitStore may be called only
// after that.
class Tool {
public:
    Tool(Options options, std::ostream& out, std::ostream& err)
        : options_(std::move(options)), out_(out), err_(err) {}

    int Run();

private:
    // Returns the code it was given, so that a caller can report and leave in one statement.
    int Fail(const std::string& message, int code = kFailed) {
        err_ << "vornik-prefs: " << message << "\n";
        return code;
    }
    int UsageError(const std::string& message) {
        err_ << "vornik-prefs: " << message << "\nTry 'vornik-prefs --help'.\n";
        return kUsage;
    }
    // The words include the command itself, hence count + 1: "get KEY" passes 1 and needs two
    // words. On a mismatch it also stores the usage line that the usage lambda in Run prints.
    bool Arguments(size_t count, const char* form) {
        if (options_.words.size() == count + 1) return true;
        usageMessage_ = std::string("usage: vornik-prefs [options] ") + form;
        return false;
    }

    // An explicit --store file wins over the data folder. OpenForWriting refuses that option, so
    // for writing commands this is the folder's own store file.
    fs::path StoreFile() const {
        if (options_.store) return *options_.store;
        return engine::DataFolder{options_.dataDir.value_or(engine::DataFolder::Default())}.PrefsFile();
    }
    // Opens the store for reading; a store file that does not exist is an error.
    int OpenForReading();
    // Takes the store's lock and opens it (making the folder when missing).
    int OpenForWriting();
    int CommitStore();
    std::vector<Entry> Entries() const;

    int List();
    int Get(const std::string& key);
    int Set(const std::string& kind, const std::string& key, const std::string& value);
    int PlainGet(const std::string& key);
    int PlainSet(const std::string& kind, const std::string& key, const std::string& value);
    int Export(const std::string& file);
    int Import(const std::string& file);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::string usageMessage_;
    std::unique_ptr<StoreCipher> cipher_;
    // Declared before prefs_ and therefore destroyed after it: the store object is gone before the
    // lock goes. Keep this order.
    std::optional<engine::StoreLock> lock_;
    std::unique_ptr<PlayerPrefs> prefs_;
};

// Settings are layered: the registered defaults, then the file, then each --set in order. The
// cipher is built last because its pass phrase is one of these settings.
int Tool::Run() {
    engine::Settings settings;
    game::RegisterBuildSettings(settings);
    fs::path configFile = options_.config.value_or(engine::Settings::DefaultConfigFile());
    // Only a file named by the user is required to exist. The default path goes to LoadFile
    // without this check.
    if (options_.config && !fs::exists(*options_.config))
        return Fail("no config file " + options_.config->string());
    if (auto loaded = settings.LoadFile(configFile); !loaded)
        return Fail(configFile.string() + ": " + loaded.error());
    for (const std::string& assignment : options_.overrides)
        if (auto set = settings.Override(assignment); !set)
            return UsageError("--set " + assignment + ": " + set.error());
    try {
        // The cipher is built for every command, the plain ones included, so a pass phrase that
        // the constructor refuses stops them all with exit code 1.
        cipher_ = std::make_unique<StoreCipher>(settings.GetString("keypad"));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }

    const std::vector<std::string>& w = options_.words;
    // There is at least one word here: PrefsTool::Run prints the usage and returns before making a
    // Tool when there is none.
    const std::string& command = w[0];
    // Valid only right after Arguments has returned false, since that call fills usageMessage_.
    // The conditional expressions below keep to this order.
    auto usage = [this] { return UsageError(usageMessage_); };
    // The commands "en" and "de" need only the cipher. They open no store and take no lock, so
    // they work without a data folder.
    if (command == "en") {
        if (!Arguments(1, "en TEXT")) return usage();
        if (!StoreCipher::IsUtf8(w[1])) return Fail("the text is not UTF-8");
        out_ << cipher_->en(w[1]) << "\n";
        return kOk;
    }
    if (command == "de") {
        if (!Arguments(1, "de TEXT")) return usage();
        auto text = cipher_->de(w[1]);
        if (!text) return Fail("cannot decrypt: " + text.error());
        out_ << *text << "\n";
        return kOk;
    }
    if (command == "list") return Arguments(0, "list") ? List() : usage();
    if (command == "get") return Arguments(1, "get KEY") ? Get(w[1]) : usage();
    if (command == "plain-get") return Arguments(1, "plain-get KEY") ? PlainGet(w[1]) : usage();
    if (command == "set")
        return Arguments(3, "set int|float|bool|string KEY VALUE") ? Set(w[1], w[2], w[3]) : usage();
    if (command == "plain-set")
        return Arguments(3, "plain-set int|string KEY VALUE") ? PlainSet(w[1], w[2], w[3]) : usage();
    if (command == "export") return Arguments(1, "export FILE") ? Export(w[1]) : usage();
    if (command == "import") return Arguments(1, "import FILE") ? Import(w[1]) : usage();
    return UsageError("unknown command '" + command + "'");
}

// Takes no StoreLock, unlike OpenForWriting. A missing file is refused before any open call is
// made.
int Tool::OpenForReading() {
    fs::path file = StoreFile();
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    if (!fs::exists(file, ec)) return Fail("no store at " + file.string());
    try {
        if (options_.store) {
            // A moved-aside store may be damaged: every row that still reads, the file left as it is.
            std::string report;
            prefs_ = PlayerPrefs::OpenSalvaged(file, report);
            // The salvage report goes to the error stream, which keeps the output of list or
            // export clean for a pipe.
            err_ << "vornik-prefs: " << file.string() << ": " << report << "\n";
        } else {
            prefs_ = PlayerPrefs::OpenReadOnly(file);
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return kOk;
}

// The order matters: --store is refused before a folder is made, and the lock is taken before the
// store is opened, so the content read here cannot be changed by another holder of the lock before
// the commit.
int Tool::OpenForWriting() {
    if (options_.store)
        return Fail("--store is for reading (list, get, plain-get, export); nothing was written");
    fs::path file = StoreFile();
    std::error_code ec;
    // An existing folder is no error for this call, so only ec is tested and the returned bool is
    // ignored.
    fs::create_directories(file.parent_path(), ec);
    if (ec) return Fail("cannot make " + file.parent_path().string() + ": " + ec.message());
    auto lock = engine::StoreLock::TryAcquire(file);
    if (!lock)
        return Fail("the store " + file.string() + " is in use (" + lock.error() +
                    "); close the game first. Nothing was written.");
    // Moved into the member so that it outlives this function: the lock has to be held through the
    // later changes and the commit.
    lock_ = std::move(*lock);
    try {
        prefs_ = PlayerPrefs::Open(file);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // An error text without an exception is only a warning here. The store is open and the command
    // goes on.
    if (!prefs_->error().empty()) err_ << "vornik-prefs: " << prefs_->error() << "\n";
    return kOk;
}

int Tool::CommitStore() {
    if (!prefs_->Commit()) return Fail("could not write " + StoreFile().string() + "; nothing was written");
    return kOk;
}

// Sorts each stored entry into one of three cases: key and value both decrypt (shown decrypted),
// the key does not decrypt (a plain entry), or the key decrypts but the value does not (shown as
// stored, with a problem text).
std::vector<Entry> Tool::Entries() const {
    std::vector<Entry> entries;
    for (const std::string& storedKey : prefs_->Keys()) {
        Entry entry;
        entry.kind = prefs_->KindOf(storedKey);
        // Nothing in the store marks an entry as encrypted. Whether its key decrypts is the only
        // test, so every key is tried.
        auto key = cipher_->de(storedKey);
        if (key) {
            // Encrypted values are kept as strings. An integer under a key that decrypts therefore
            // gets a made-up failure and takes the same path as an unreadable text.
            auto value = entry.kind == PlayerPrefs::Kind::String
                             ? cipher_->de(prefs_->GetString(storedKey))
                             : engine::Result<std::string>::Fail("holds an integer");
            if (value) {
                entry.key = *key;
                entry.encrypted = true;
                entry.text = *value;
                entries.push_back(std::move(entry));
                continue;
            }
            entry.problem =
                "the value of encrypted key \"" + *key + "\" cannot be read (" + value.error() + ")";
        }
        // Reached by plain entries and by unreadable encrypted ones. Both keep the stored key and
        // the raw value, so an unreadable entry is exported as a plain one and Import writes the
        // same raw key and value back.
        entry.key = storedKey;
        if (entry.kind == PlayerPrefs::Kind::Int) {
            entry.number = prefs_->GetInt(storedKey);
            entry.text = ValueText::FromInt(entry.number);
        } else {
            entry.text = prefs_->GetString(storedKey);
        }
        entries.push_back(std::move(entry));
    }
    // A plain and an encrypted entry can show the same key, in which case the encrypted one comes
    // first. Keys compare byte by byte, so "Z" sorts before "a".
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.encrypted && !b.encrypted;
    });
    return entries;
}

int Tool::List() {
    if (int code = OpenForReading()) return code;
    for (const Entry& e : Entries()) {
        out_ << (e.encrypted ? "enc" : "plain") << "\t" << Escaped(e.key) << "\t" << Escaped(e.text) << "\n";
        if (!e.problem.empty()) err_ << "vornik-prefs: " << e.problem << "; listed as stored\n";
    }
    return kOk;
}

// Finds the entry by encrypting the wanted key and looking that text up, instead of decrypting
// every stored key. This depends on en giving the same cipher text for the same key each time.
int Tool::Get(const std::string& key) {
    if (int code = OpenForReading()) return code;
    std::string storedKey = cipher_->en(key);
    switch (prefs_->KindOf(storedKey)) {
        case PlayerPrefs::Kind::Missing:
            return Fail("no encrypted entry \"" + key + "\"");
        case PlayerPrefs::Kind::Int:
            // Without this case an integer would reach the decryption below, which expects text.
            return Fail("the entry \"" + key + "\" holds an integer instead of cipher text");
        case PlayerPrefs::Kind::String:
            break;
    }
    auto value = cipher_->de(prefs_->GetString(storedKey));
    if (!value) return Fail("the entry \"" + key + "\" cannot be read: " + value.error());
    out_ << *value << "\n";
    return kOk;
}

// The value is converted before the store is opened, so a bad kind or number leaves folder, lock
// and store untouched. At most one of the three optionals is filled; for "string" all stay empty
// and the last branch below writes the text.
int Tool::Set(const std::string& kind, const std::string& key, const std::string& value) {
    if (!StoreCipher::IsUtf8(key) || !StoreCipher::IsUtf8(value))
        return Fail("the key or value is not UTF-8");
    std::optional<int32_t> asInt;
    std::optional<float> asFloat;
    std::optional<bool> asBool;
    if (kind == "int") {
        // The condition asks whether the optional holds a value, not whether the number is
        // nonzero: "0" is accepted. The same goes for "False" in the bool branch.
        if (!(asInt = ValueText::ToInt(value))) return UsageError("'" + value + "' is not a 32-bit integer");
    } else if (kind == "float") {
        if (!(asFloat = ValueText::ToFloat(value))) return UsageError("'" + value + "' is not a number");
    } else if (kind == "bool") {
        if (!(asBool = ValueText::ToBool(value))) return UsageError("'" + value + "' is not True or False");
    } else if (kind != "string") {
        return UsageError("unknown kind '" + kind + "' (int, float, bool or string)");
    }
    if (int code = OpenForWriting()) return code;
    DATA data(*prefs_, *cipher_);
    if (asInt)
        data.SetInt(key, *asInt);
    else if (asFloat)
        data.SetFloat(key, *asFloat);
    else if (asBool)
        data.SetBool(key, *asBool);
    else
        data.SetString(key, value);
    return CommitStore();
}

// Looks the key up exactly as typed. An encrypted entry is found this way only under its cipher
// text.
int Tool::PlainGet(const std::string& key) {
    if (int code = OpenForReading()) return code;
    switch (prefs_->KindOf(key)) {
        case PlayerPrefs::Kind::Missing:
            return Fail("no plain entry \"" + key + "\"");
        case PlayerPrefs::Kind::Int:
            out_ << prefs_->GetInt(key) << "\n";
            return kOk;
        case PlayerPrefs::Kind::String:
            out_ << prefs_->GetString(key) << "\n";
            return kOk;
    }
    return kOk;
}

// Writes straight to prefs_, past DATA and the cipher. Only int and string are offered because
// those are the kinds a plain entry is read back as.
int Tool::PlainSet(const std::string& kind, const std::string& key, const std::string& value) {
    std::optional<int32_t> asInt;
    if (kind == "int") {
        if (!(asInt = ValueText::ToInt(value))) return UsageError("'" + value + "' is not a 32-bit integer");
    } else if (kind != "string") {
        return UsageError("unknown kind '" + kind + "' (int or string)");
    }
    if (int code = OpenForWriting()) return code;
    if (asInt)
        prefs_->SetInt(key, *asInt);
    else
        prefs_->SetString(key, value);
    return CommitStore();
}

// Builds the whole document in memory before touching the target, so an entry that cannot be
// written as JSON leaves the target as it was.
int Tool::Export(const std::string& file) {
    if (int code = OpenForReading()) return code;
    Json entries = Json::array();
    for (const Entry& e : Entries()) {
        // A list of pairs that each start with a text becomes a JSON object. The ordered type
        // keeps the fields in the order they are added here.
        Json j = {{"key", e.key}, {"encrypted", e.encrypted}};
        // An encrypted entry gets no "kind", since its value is decrypted text whatever it stands
        // for. Import relies on this and treats such entries as text.
        if (!e.encrypted) j["kind"] = e.kind == PlayerPrefs::Kind::Int ? "int" : "string";
        if (!e.encrypted && e.kind == PlayerPrefs::Kind::Int)
            j["value"] = e.number;
        else
            j["value"] = e.text;
        if (!e.problem.empty()) err_ << "vornik-prefs: " << e.problem << "; exported as stored\n";
        entries.push_back(std::move(j));
    }
    Json document = {{"store", "vornik-prefs"}, {"version", kExportVersion}, {"entries", std::move(entries)}};
    std::string text;
    try {
        // By default dump throws on text that is not valid UTF-8, which is how a raw binary value
        // shows up here.
        text = document.dump(2) + "\n";
    } catch (const Json::exception& e) {
        return Fail(std::string("an entry is not UTF-8 text, nothing exported: ") + e.what());
    }
    if (file == "-") {
        out_ << text;
        return kOk;
    }
    // Written next to the target and renamed over it, so that a failed export leaves the old file.
    fs::path target(file);
    fs::path temporary = target;
    // Appends to the full name: "out.json" becomes "out.json.tmp" in the same folder, so the
    // rename stays within one file system.
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
        // stream state tested next.
        stream.close();
        if (!stream) {
            std::error_code ec;
            fs::remove(temporary, ec);
            return Fail("cannot write " + temporary.string());
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) return Fail("cannot write " + target.string() + ": " + ec.message());
    return kOk;
}

// Works in three stages: parse the document, turn each entry into a checked Write, then open the
// store and apply them. A bad entry thus ends the import before the store is locked or opened.
int Tool::Import(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Fail("cannot read " + file);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    Json document;
    try {
        document = Json::parse(buffer.str());
    } catch (const Json::exception& e) {
        return Fail(file + " is not JSON (" + e.what() + "); nothing was imported");
    }

    // Everything is checked before anything is written.
    struct Write {
        std::string key;
        bool encrypted;
        // Filled only for plain integers; in the other cases text holds the value.
        std::optional<int32_t> number;
        std::string text;
    };
    std::vector<Write> writes;
    // Entries are counted from 0 in these messages, so "entry 0" is the first in the list.
    auto bad = [&](size_t i, const std::string& why) {
        return Fail(file + ": entry " + std::to_string(i) + ": " + why + "; nothing was imported");
    };
    // The tests run from left to right and each protects the next: contains needs an object to
    // find a key, and indexing is done only once the key is known to exist.
    if (!document.is_object() || !document.contains("entries") || !document["entries"].is_array())
        return Fail(file + " is not a store export (no \"entries\" list); nothing was imported");
    // A document without a "version" is accepted; only a different one is refused.
    if (document.contains("version") && document["version"] != kExportVersion)
        return Fail(file + ": unknown export version " + document["version"].dump() +
                    "; nothing was imported");
    // Through a const reference, indexing a missing key is undefined instead of adding it. Each
    // field below is therefore checked with contains before it is read.
    const Json& entries = document["entries"];
    for (size_t i = 0; i < entries.size(); ++i) {
        const Json& e = entries[i];
        if (!e.is_object()) return bad(i, "not an object");
        if (!e.contains("key") || !e["key"].is_string()) return bad(i, "no text \"key\"");
        if (!e.contains("encrypted") || !e["encrypted"].is_boolean())
            return bad(i, "no true/false \"encrypted\"");
        if (!e.contains("value")) return bad(i, "no \"value\"");
        Write w{e["key"].get<std::string>(), e["encrypted"].get<bool>(), std::nullopt, {}};
        const Json& value = e["value"];
        // Any "kind" on an encrypted entry is ignored. A plain entry without one gets an empty
        // text here, which the next check refuses.
        std::string kind = w.encrypted ? "string" : e.value("kind", std::string());
        if (!w.encrypted && kind != "int" && kind != "string")
            return bad(i, "\"kind\" is neither int nor string");
        if (kind == "int") {
            // The range is checked in 64 bits before the cast: 2147483648 is refused instead of
            // wrapping to -2147483648. A value written as 3.0 is refused too, because JSON reads
            // it as a floating-point number.
            if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                value.get<int64_t>() > std::numeric_limits<int32_t>::max())
                return bad(i, "\"value\" is not a 32-bit integer");
            w.number = static_cast<int32_t>(value.get<int64_t>());
        } else {
            if (!value.is_string()) return bad(i, "\"value\" is not text");
            w.text = value.get<std::string>();
        }
        writes.push_back(std::move(w));
    }

    if (int code = OpenForWriting()) return code;
    DATA data(*prefs_, *cipher_);
    // Encrypted entries go through DATA as text, including those that hold a number or a bool.
    // Plain ones go straight to prefs_ under the key as given.
    for (const Write& w : writes) {
        if (w.encrypted)
            data.SetString(w.key, w.text);
        else if (w.number)
            prefs_->SetInt(w.key, *w.number);
        else
            prefs_->SetString(w.key, w.text);
    }
    if (int code = CommitStore()) return code;
    // Written to the error stream like the other messages; import puts nothing on standard output.
    err_ << "vornik-prefs: imported " << writes.size() << " entries into " << StoreFile().string() << "\n";
    return kOk;
}

}  // namespace

// This text is kept by hand: a new command or option has to be added here as well as in the
// dispatch of Tool::Run or the parser below.
std::string PrefsTool::Usage() {
    return R"(usage: vornik-prefs [--data-dir DIR] [--config FILE] [--set NAME=VALUE]... COMMAND [ARGS]

Inspects and edits the game's preference store DIR/prefs.db. Encrypted entries are shown and
written by their plain keys; plain entries are the few the game keeps unencrypted.

commands:
  list                                 every entry, sorted by key: enc|plain <TAB> key <TAB> value
  get KEY                              the value of an encrypted entry
  set int|float|bool|string KEY VALUE  writes an encrypted entry in the game's text form
  plain-get KEY                        the value of a plain entry
  plain-set int|string KEY VALUE       writes a plain entry
  en TEXT                              the cipher text of TEXT
  de TEXT                              the text sealed in a cipher text
  export FILE                          every entry, decrypted, as a JSON document ("-": standard output)
  import FILE                          writes every entry of such a document (others stay as they are)

options:
  --data-dir DIR      the game's data folder (default: $XDG_DATA_HOME/vornik or ~/.local/share/vornik)
  --store FILE        read this store file instead, e.g. a damaged one the game moved aside as
                      prefs.db.corrupt-TIME: every row that still reads (list, get, plain-get, export)
  --config FILE       settings file (default: the game's settings.toml); its "keypad" is the pass phrase
  --set NAME=VALUE    overrides one setting, e.g. --set keypad=...
  --help              this text

Writing commands (set, plain-set, import) refuse while a running game holds the store.
Exit codes: 0 done, 1 failed (nothing written), 2 wrong usage.
)";
}

// Goes through the arguments once. Known options are recognised before and after the command until
// "--" appears; what remains becomes the command and its arguments.
int PrefsTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    bool endOfOptions = false;  // after "--" every word is an argument
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // In the "--name VALUE" form this also advances i, so the loop skips the value: for
        // "--config a.toml list" the next round starts at "list". Call it once per option.
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
            if (a == name && i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        // A plain test that consumes nothing. Requiring the "=" keeps a longer name apart:
        // "--settings" neither equals "--set" nor starts with "--set=".
        auto isOption = [&](std::string_view name) {
            return a == name || a.rfind(std::string(name) + "=", 0) == 0;
        };
        if (endOfOptions) {
            options.words.push_back(a);
        } else if (a == "--") {
            endOfOptions = true;
        } else if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (isOption("--data-dir") || isOption("--config") || isOption("--set") ||
                   isOption("--store")) {
            // Cuts at the first "=" only, so "--set=keypad=x" gives the name "--set" and the value
            // "keypad=x". Without an "=" the whole word is the name.
            std::string name = a.substr(0, a.find('='));
            std::optional<std::string> v = value(name);
            if (!v) {
                err << "vornik-prefs: " << name << " needs a value\nTry 'vornik-prefs --help'.\n";
                return kUsage;
            }
            if (name == "--data-dir")
                options.dataDir = *v;
            else if (name == "--store")
                options.store = *v;
            else if (name == "--config")
                options.config = *v;
            else
                options.overrides.push_back(*v);
        } else if (options.words.empty() && a.size() > 1 && a[0] == '-' && a[1] == '-') {
            // Unknown "--" words are refused only before the command; later they count as
            // arguments. A single dash is not an option, so "-5" can be a value and "-" the export
            // target.
            err << "vornik-prefs: unknown option " << a << "\nTry 'vornik-prefs --help'.\n";
            return kUsage;
        } else {
            options.words.push_back(a);
        }
    }
    // Help wins over any command on the line and counts as success. A line without a command
    // prints the same text to the error stream and returns the usage code.
    if (options.help) {
        out << Usage();
        return kOk;
    }
    if (options.words.empty()) {
        err << Usage();
        return kUsage;
    }
    return Tool(std::move(options), out, err).Run();
}

}  // namespace app
