/*
 * Carries out one administration subcommand against the database and reports through the two
 * streams and an exit status. The arguments are first split into positional words and options,
 * then the database is opened, and the first branch whose subcommand and words fit does the work
 * through a GameStore. Values typed by the administrator are checked in that branch before
 * anything is stored. The status is 0 when done, 1 when the database failed or the store turned
 * the request down, and 2 for a wrong command line.
 */
#include "server/admin/AdminCommands.h"

#include <charconv>
#include <ctime>
#include <map>
#include <optional>

#include "server/db/Database.h"
#include "server/store/GameStore.h"
#include "server/text/PersianText.h"
#include "server/text/TextRules.h"

namespace vornik::server {
namespace {

// The game keeps the "seen" flag of an announcement under a prefix of its own, but an announcement key
// that names one of the game's own store keys is still refused here (the game ignores it): its plain keys,
// and anything shaped like the store's cipher text (Base64 of whole 8-byte blocks), which is how every
// encrypted key is stored.
std::optional<std::string> WhyNotAnAnnouncementKey(std::string_view key) {
    // Compared as whole, case-sensitive strings, so a key that merely contains one of these names
    // is accepted.
    static constexpr std::string_view kPlainGameKeys[] = {
        "ScreenFirstRun",
        "OriginalX",
        "OriginalY",
        "AssetBundleBuildCode",
        "DR",
        "ISsetName",
        "PlayerName",
        "DRIC",
        "OCC",
        "OAC",
        "SPLC",
        "TCC",
        "HANC",
        "LOPC",
        "FICC",
        "ONMC",
        "USNC",
    };
    if (key.empty() || key.size() > 64) return "--key must be 1 to 64 characters";
    // The loop variable must be unsigned: where plain char is signed, the bytes of Persian text in
    // UTF-8 would be negative, fall below 0x20 and be refused as control characters.
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7F) return "--key must not hold control characters";
    for (std::string_view plain : kPlainGameKeys)
        if (key == plain) return "--key " + std::string(key) + " is a key the game itself stores";
    if (key.starts_with("AnnouncementSeen:")) return "--key must not start with AnnouncementSeen:";
    // The two-character ending is tested first, because a key ending in "==" also ends in "=".
    const size_t padding = key.ends_with("==") ? 2 : key.ends_with('=') ? 1 : 0;
    // Four Base64 characters stand for three bytes, less the padding. A 12-character key with one
    // "=" decodes to 12 / 4 * 3 - 1 = 8 bytes, one whole block, and is refused; "abcd" decodes to
    // 3 bytes and passes.
    if (TextRules::IsBase64(key) && (key.size() / 4 * 3 - padding) % 8 == 0)
        return "--key looks like an encrypted key of the game's store (Base64 of whole cipher blocks)";
    return std::nullopt;
}

// Positional words and --name value options of one command line.
struct Arguments {
    std::vector<std::string> words;
    // Keyed by the name with its dashes. Switches are stored here as well, normally with an empty
    // value, so presence is tested with count() and not by looking at the value. A repeated option
    // keeps its last value.
    std::map<std::string, std::string> options;
    bool help = false;
    std::string error;
};

// Sorts the arguments without knowing which subcommand they belong to. Unlike the parser of
// `serve`, it reads on after --help, so `help` and `error` can both be set, as with "--help
// --bogus"; Run looks at `help` first. An error ends the split at once, so "--bogus --help"
// reports the error.
Arguments Split(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                const std::vector<std::string>& switches) {
    Arguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg.starts_with("--") && arg.size() > 2) {
            std::string name = arg, value;
            bool inlineValue = false;
            if (auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                inlineValue = true;
            }
            bool isValued = std::find(valued.begin(), valued.end(), name) != valued.end();
            bool isSwitch = std::find(switches.begin(), switches.end(), name) != switches.end();
            if (!isValued && !isSwitch) {
                parsed.error = "unknown option " + name;
                return parsed;
            }
            // An option written as "--msg=" counts as having a value, the empty one, and leaves
            // the next argument alone.
            if (isValued && !inlineValue) {
                if (i + 1 >= args.size()) {
                    parsed.error = name + " needs a value";
                    return parsed;
                }
                value = args[++i];
            }
            parsed.options[name] = value;
        } else {
            // Only arguments that start with two dashes and go on are options. A single dash makes
            // a word, which is what lets "gift add CODE -50" pass a negative amount.
            parsed.words.push_back(arg);
        }
    }
    return parsed;
}

// Accepts the whole text or nothing: empty text, trailing characters, a leading plus sign and
// values beyond 64 bits all give nullopt, while "-50" gives -50.
std::optional<std::int64_t> ParseInt(const std::string& text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

const char* kDatabaseHelp =
    "  --database URL   sqlite:PATH or postgresql://... (default: the server's SQLite file)\n";

}  // namespace

// Has to agree with Help and with the branches of Run. A name added only here would reach the end
// of Run and print an empty help text.
bool AdminCommands::IsAdminCommand(const std::string& name) {
    return name == "user" || name == "gift" || name == "announce" || name == "stats" || name == "migrate";
}

// Gives an empty string for an unknown subcommand. The first literal is wrapped in std::string
// because two plain character pointers cannot be joined with +.
std::string AdminCommands::Help(const std::string& command) {
    if (command == "user")
        return std::string(
                   "usage: vornik-server user list [--database URL]\n"
                   "       vornik-server user delete NAME [--database URL]\n"
                   "Lists the accounts (name, e-mail, created, last save) or deletes one with its save.\n") +
               kDatabaseHelp;
    if (command == "gift")
        return std::string(
                   "usage: vornik-server gift add CODE AMOUNT [--uses N] [--expires DATE] [--database URL]\n"
                   "       vornik-server gift list [--database URL]\n"
                   "AMOUNT is the coins granted (may be negative); --uses the total number of redemptions\n"
                   "(default 1); --expires YYYY-MM-DD (valid through that day, UTC) or 'YYYY-MM-DD HH:MM' "
                   "UTC.\n"
                   "Each device redeems a code at most once.\n") +
               kDatabaseHelp;
    if (command == "announce")
        return std::string(
                   "usage: vornik-server announce set --key K [--msg M] [--line1 T ... --line5 T] [--raw]\n"
                   "       vornik-server announce off\n"
                   "Sets the announcement sent with every presence report (shown once per KEY on a device),\n"
                   "or removes it. Texts are written in ordinary Persian and sent in the form the game "
                   "draws;\n"
                   "--raw sends them exactly as given.\n") +
               kDatabaseHelp;
    if (command == "stats")
        return std::string(
                   "usage: vornik-server stats [--database URL]\n"
                   "Accounts, saves, gift codes and devices seen in the last 5 minutes and 24 hours.\n") +
               kDatabaseHelp;
    if (command == "migrate")
        return std::string("usage: vornik-server migrate [--database URL]\nBrings the schema up to date.\n") +
               kDatabaseHelp;
    return "";
}

int AdminCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    // With no arguments the range is begin() to end(); stepping one past the end of an empty
    // vector would be undefined.
    std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    // These lists serve all subcommands together, so a new option has to be added here whichever
    // branch reads it.
    auto parsed = Split(rest,
                        {"--database", "--uses", "--expires", "--key", "--msg", "--line1", "--line2",
                         "--line3", "--line4", "--line5"},
                        {"--raw"});
    // Answered before the database is touched, so help works even when the database cannot be
    // reached.
    if (parsed.help) {
        out << Help(command);
        return 0;
    }
    if (!parsed.error.empty()) {
        err << "vornik-server " << command << ": " << parsed.error << "\n" << Help(command);
        return 2;
    }
    auto usage = [&] {
        err << Help(command);
        return 2;
    };
    const auto& words = parsed.words;
    // Testing with count() first matters, since operator[] would insert an empty entry and the
    // default would never be used.
    std::string url =
        parsed.options.count("--database") ? parsed.options["--database"] : DatabaseLocation::DefaultUrl();
    auto location = DatabaseLocation::Parse(url);
    if (!location) {
        err << "vornik-server: unsupported database URL (use sqlite:PATH or postgresql://...)\n";
        return 2;
    }

    try {
        // The order of these three matters: the store works on the connection and the connection
        // comes from the database, so they are destroyed in the reverse order.
        auto database = Database::Open(*location, Database::Options{1, true});
        auto connection = database->Acquire();
        GameStore store(*connection);

        // Does no work of its own; the schema is dealt with by the time the database has been
        // opened, and a failure there goes to the handler below.
        if (command == "migrate") {
            out << "schema is up to date\n";
            return 0;
        }
        // The exact word count is part of the match here and in the branches below, so "user list
        // extra" falls through to the usage text.
        if (command == "user" && words.size() == 1 && words[0] == "list") {
            for (const auto& account : store.ListAccounts()) {
                out << account.name << "\t" << account.email << "\t"
                    << TextRules::FormatUtc(account.createdAt) << "\t"
                    << (account.savedAt ? TextRules::FormatUtc(*account.savedAt) : "no save") << "\n";
            }
            return 0;
        }
        if (command == "user" && words.size() == 2 && words[0] == "delete") {
            // The name is looked up by its key form, while the messages repeat it as it was typed.
            if (!store.DeleteAccount(TextRules::UsernameKey(words[1]))) {
                err << "no account named " << words[1] << "\n";
                return 1;
            }
            out << "deleted " << words[1] << "\n";
            return 0;
        }
        if (command == "gift" && words.size() == 3 && words[0] == "add") {
            GameStore::Gift gift;
            gift.code = words[1];
            auto amount = ParseInt(words[2]);
            if (gift.code.empty() || gift.code.size() > 128 || !TextRules::IsCleanUtf8(gift.code)) {
                err << "the code must be 1 to 128 characters of text\n";
                return 2;
            }
            // The amount is parsed as 64 bits so that one outside the 32-bit range can be
            // recognised: 2147483647 passes and 2147483648 does not. The empty case comes first
            // because an empty optional must not be dereferenced.
            if (!amount || *amount < INT32_MIN || *amount > INT32_MAX) {
                err << "AMOUNT must be an integer within the game's money range\n";
                return 2;
            }
            gift.amount = *amount;
            gift.maxUses = 1;
            if (parsed.options.count("--uses")) {
                auto uses = ParseInt(parsed.options["--uses"]);
                if (!uses || *uses < 1) {
                    err << "--uses must be a positive integer\n";
                    return 2;
                }
                gift.maxUses = *uses;
            }
            if (parsed.options.count("--expires")) {
                gift.expiresAt = TextRules::ParseUtc(parsed.options["--expires"]);
                // A date that cannot be read must stop the command here; carried on with an empty
                // expiry, the code would be one that `gift list` shows as "never".
                if (!gift.expiresAt) {
                    err << "--expires must be YYYY-MM-DD or 'YYYY-MM-DD HH:MM' (UTC)\n";
                    return 2;
                }
            }
            if (!store.AddGift(gift, Now())) {
                err << "a gift code " << gift.code << " exists already\n";
                return 1;
            }
            out << "added " << gift.code << "\n";
            return 0;
        }
        if (command == "gift" && words.size() == 1 && words[0] == "list") {
            for (const auto& gift : store.ListGifts()) {
                out << gift.code << "\t" << gift.amount << "\t" << gift.used << "/" << gift.maxUses << "\t"
                    << (gift.expiresAt ? TextRules::FormatUtc(*gift.expiresAt) : "never") << "\n";
            }
            return 0;
        }
        if (command == "announce" && words.size() == 1 && words[0] == "set") {
            if (!parsed.options.count("--key") || parsed.options["--key"].empty()) {
                err << "announce set needs --key\n";
                return 2;
            }
            if (auto why = WhyNotAnAnnouncementKey(parsed.options["--key"])) {
                err << "announce set: " << *why << "\n";
                return 2;
            }
            bool raw = parsed.options.count("--raw") > 0;
            // Gives an empty string for a text that was not passed. Since --raw is read from the
            // finished map, it applies to every text wherever it stands on the command line.
            auto text = [&](const char* name) {
                std::string value = parsed.options.count(name) ? parsed.options[name] : "";
                return raw ? value : PersianText::ToVisual(value);
            };
            // Filled by position, so the order must follow the members of Announcement. The key is
            // passed as typed and never converted, with or without --raw.
            GameStore::Announcement announcement{parsed.options["--key"], text("--msg"),   text("--line1"),
                                                 text("--line2"),         text("--line3"), text("--line4"),
                                                 text("--line5")};
            store.SetAnnouncement(announcement, Now());
            out << "announcement " << announcement.key << " is on\n";
            return 0;
        }
        if (command == "announce" && words.size() == 1 && words[0] == "off") {
            // Removing an announcement that does not exist is reported but still ends with status
            // 0.
            out << (store.ClearAnnouncement() ? "announcement removed\n" : "there was no announcement\n");
            return 0;
        }
        if (command == "stats" && words.empty()) {
            auto stats = store.GetStats(Now());
            out << "accounts: " << stats.accounts << "\n"
                << "saves: " << stats.saves << "\n"
                << "gift codes: " << stats.gifts << " (redemptions: " << stats.redemptions << ")\n"
                << "devices seen: " << stats.devices << "\n"
                << "devices seen in the last 5 minutes: " << stats.devicesLast5Minutes << "\n"
                << "devices seen in the last 24 hours: " << stats.devicesLast24Hours << "\n";
            return 0;
        }
    } catch (const DbError& error) {
        err << "vornik-server: database error: " << error.what() << "\n";
        return 1;
    }
    // Reached when no branch matched, for instance "gift add CODE" without an amount.
    return usage();
}

}  // namespace vornik::server
