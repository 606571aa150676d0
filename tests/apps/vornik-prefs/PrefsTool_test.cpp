/*
 * Drives the tool that reads and edits the player's preference store by calling PrefsTool::Run
 * inside the test process with string streams for its output. The fixture's Tool method adds the
 * folder and config options, and the tests then compare the result with what PlayerPrefs, DATA and
 * StoreCipher read from the same file. An entry is either encrypted, key and value both, or plain,
 * and the two kinds may share a name. Exit code 0 means success, 1 a request that could not be
 * carried out and 2 a bad command line. The last test runs the built program instead.
 */
#include "apps/vornik-prefs/PrefsTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreLock.h"
#include "game/boot/DATA.h"
#include "game/boot/StoreCipher.h"
#include "tests/game/boot/TestShell.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct ToolResult {
    int code = -1;
    std::string out;
    std::string err;
};

class PrefsToolTest : public ::testing::Test {
protected:
    // Only the config file is written here. The data folder is left uncreated so that tests can
    // check which commands create it.
    PrefsToolTest() {
        dataDir = folder.path() / "data";
        config = folder.path() / "settings.toml";
        test::WriteFile(config, "");  // hermetic: not the user's settings
    }

    // Puts the fixed options first and the test's words after them: get Bank becomes --data-dir
    // DIR --config FILE get Bank. A test can therefore add options of its own, such as --store or
    // --set, ahead of its command.
    ToolResult Tool(std::vector<std::string> args, const fs::path& dir) {
        std::vector<std::string> full = {"--data-dir", dir.string(), "--config", config.string()};
        full.insert(full.end(), args.begin(), args.end());
        std::ostringstream out, err;
        ToolResult r;
        r.code = app::PrefsTool::Run(full, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    ToolResult Tool(std::vector<std::string> args) { return Tool(std::move(args), dataDir); }

    // Has to match the file name the tool uses inside its data folder, because the tests open this
    // path directly.
    fs::path StoreFile(const fs::path& dir) const { return dir / "prefs.db"; }
    fs::path StoreFile() const { return StoreFile(dataDir); }

    // Every platform entry as "key=value" (integers marked), for comparing stores.
    static std::vector<std::string> RawEntries(const fs::path& file) {
        // Opens the file without any cipher, so encrypted keys and values are returned in their
        // stored form.
        std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::Open(file);
        std::vector<std::string> entries;
        for (const std::string& key : prefs->Keys()) {
            // The mark keeps the types apart: the integer 1 under OCC becomes "OCC=int:1" and the
            // string "1" becomes "OCC=1", so a change of type shows up in a comparison.
            if (prefs->KindOf(key) == engine::PlayerPrefs::Kind::Int)
                entries.push_back(key + "=int:" + std::to_string(prefs->GetInt(key)));
            else
                entries.push_back(key + "=" + prefs->GetString(key));
        }
        return entries;
    }

    test::TempFolder folder;
    fs::path dataDir;
    fs::path config;
    // Must use the same pass phrase as the tool does with an empty config file; otherwise entries
    // written by one could not be found by the other.
    StoreCipher cipher{"Kvq81Zp?mW~tLx2=bN;"};
};

TEST_F(PrefsToolTest, SetStoresTheGameTextFormAndGetReadsIt) {
    // The value column is what is typed on the command line, and stored is the text that get must
    // print afterwards.
    struct Case {
        std::string kind, key, value, stored;
    };
    // Numbers and booleans are rewritten in the game's own form instead of being kept as typed:
    // 0.30 becomes 0.3, 1e-5 becomes 1E-05 and true becomes True. Strings come back unchanged.
    const std::vector<Case> cases = {
        {"int", "Bank", "15000", "15000"},
        {"int", "Debt", "-3", "-3"},
        {"float", "MenuVol", "0.30", "0.3"},
        {"float", "Tiny", "1e-5", "1E-05"},
        {"bool", "CAR_0", "true", "True"},
        {"bool", "SkidMark", "False", "False"},
        {"string", "Name", DATA::YouWantThis, DATA::YouWantThis},
    };
    for (const Case& c : cases) {
        ToolResult set = Tool({"set", c.kind, c.key, c.value});
        ASSERT_EQ(set.code, 0) << set.err;
        ToolResult get = Tool({"get", c.key});
        EXPECT_EQ(get.code, 0) << get.err;
        EXPECT_EQ(get.out, c.stored + "\n") << c.key;
    }
    // What the game reads from the same file.
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::Open(StoreFile());
    DATA data(*prefs, cipher);
    EXPECT_EQ(data.GetInt("Bank"), 15000);
    EXPECT_EQ(data.GetFloat("MenuVol"), 0.3f);
    EXPECT_TRUE(data.GetBool("CAR_0"));
}

TEST_F(PrefsToolTest, BadValuesAreRefusedBeforeTouchingTheStore) {
    // The refusals cover text that is no number, 3000000000 (above the 32-bit maximum of
    // 2147483647), a decimal comma, 1 as a boolean, unknown kinds, float as a plain entry, a
    // missing value and an unknown command.
    const std::vector<std::vector<std::string>> commands = {
        {"set", "int", "Bank", "abc"},
        {"set", "int", "Bank", "3000000000"},
        {"set", "float", "F", "0,5"},
        {"set", "bool", "B", "1"},
        {"set", "double", "F", "1"},
        {"plain-set", "int", "OriginalX", "wide"},
        {"plain-set", "float", "X", "1"},
        {"set", "int", "Bank"},
        {"frobnicate"},
    };
    for (const auto& command : commands) {
        ToolResult r = Tool(command);
        // Some of these commands have fewer than four words, so the size is checked before the
        // value is put in the message.
        EXPECT_EQ(r.code, 2) << command[0] << " " << (command.size() > 3 ? command[3] : "");
        EXPECT_FALSE(r.err.empty());
    }
    // One check after the loop is enough: had any of the commands created the store, the file
    // would still be there.
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_F(PrefsToolTest, PlainEntriesAndListing) {
    // OCC is written once encrypted and once plain with different values, to show that the two are
    // separate entries and that neither overwrites the other.
    ASSERT_EQ(Tool({"set", "int", "OCC", "3"}).code, 0);
    ASSERT_EQ(Tool({"plain-set", "int", "OCC", "1"}).code, 0);
    ASSERT_EQ(Tool({"plain-set", "string", "PlayerName", "Sara"}).code, 0);
    ASSERT_EQ(Tool({"set", "string", "Bank", "15000"}).code, 0);
    ASSERT_EQ(Tool({"set", "string", "Note", "two\nlines"}).code, 0);

    EXPECT_EQ(Tool({"plain-get", "OCC"}).out, "1\n");
    EXPECT_EQ(Tool({"get", "OCC"}).out, "3\n");
    EXPECT_EQ(Tool({"plain-get", "PlayerName"}).out, "Sara\n");
    EXPECT_EQ(Tool({"plain-get", "Bank"}).code, 1);  // only its encrypted form exists
    EXPECT_EQ(Tool({"get", "Missing"}).code, 1);

    ToolResult list = Tool({"list"});
    ASSERT_EQ(list.code, 0) << list.err;
    // The listing is in order of name and not of writing: OCC was set first but comes third, with
    // its encrypted entry before the plain one. The line break inside Note is printed as a
    // backslash and an n, which keeps each entry on one line.
    EXPECT_EQ(list.out,
              "enc\tBank\t15000\n"
              "enc\tNote\ttwo\\nlines\n"
              "enc\tOCC\t3\n"
              "plain\tOCC\t1\n"
              "plain\tPlayerName\tSara\n");
}

TEST_F(PrefsToolTest, ReadingAStoreThatIsNotThereFails) {
    for (const auto& command :
         std::vector<std::vector<std::string>>{{"list"}, {"get", "Bank"}, {"export", "-"}}) {
        ToolResult r = Tool(command);
        EXPECT_EQ(r.code, 1) << command[0];
        EXPECT_NE(r.err.find("no store"), std::string::npos) << r.err;
    }
    // Not even the data folder may appear as a side effect of reading.
    EXPECT_FALSE(fs::exists(dataDir));
}

TEST_F(PrefsToolTest, ReadingACorruptStoreFailsAndLeavesTheFileAsItWas) {
    fs::create_directories(dataDir);
    const std::string garbage = "this is not a database, but it may be all the player has";
    test::WriteFile(StoreFile(), garbage);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"list"}, {"get", "Bank"}, {"plain-get", "x"}}) {
        ToolResult r = Tool(args);
        EXPECT_EQ(r.code, 1) << args[0];
        EXPECT_NE(r.err.find("left as it is"), std::string::npos) << r.err;
    }
    // Comparing the whole folder shows that the file was not renamed and that no lock, log or
    // replacement store was left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataDir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
    std::ifstream in(StoreFile());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(PrefsToolTest, AMovedAsideStoreIsExportedFromWhatStillReads) {
    // A store the game moved aside after a page of it was damaged.
    fs::create_directories(dataDir);
    const fs::path aside = dataDir / "prefs.db.corrupt-20260101-120000";
    {
        auto prefs = engine::PlayerPrefs::Open(aside);
        // The 2000 filler entries spread the store over many pages, so that damage to one of them
        // can leave the Bank entry readable.
        for (int i = 0; i < 2000; ++i) prefs->SetString("filler" + std::to_string(i), std::string(40, 'f'));
        // Bank is enciphered by hand, key and value, because PlayerPrefs stores strings as they
        // are given.
        prefs->SetString(cipher.en("Bank"), cipher.en("4727400"));
        ASSERT_TRUE(prefs->Commit());
    }
    {
        auto prefs = engine::PlayerPrefs::Open(aside);  // folds the log into the file
    }
    std::string bytes;
    {
        std::ifstream in(aside, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The file must be larger than 8 pages of 4096 bytes (32768), so that the bytes overwritten
    // next lie well inside it.
    ASSERT_GT(bytes.size(), 8 * 4096u);
    // Overwrites 64 bytes from offset 4 * 4096 + 8 = 16392, which is 8 bytes into the fifth page,
    // with a fixed pattern so that each run damages the file in the same way.
    for (size_t i = 0; i < 64; ++i) bytes[4 * 4096 + 8 + i] = static_cast<char>(i * 37 + 11);
    {
        // The stream has to be closed before the tool opens the file, hence the block around it.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    ToolResult r = Tool({"--store", aside.string(), "get", "Bank"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "4727400\n");
    // The note on how much was read goes to stderr, so stdout holds the value alone and can still
    // be used by a script.
    EXPECT_NE(r.err.find("row(s) read"), std::string::npos) << r.err;
    r = Tool({"--store", aside.string(), "export", "-"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("4727400"), std::string::npos);
    // A store named with --store is not written to, even by a command that is otherwise valid.
    r = Tool({"--store", aside.string(), "set", "int", "Bank", "1"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--store is for reading"), std::string::npos) << r.err;
}

TEST_F(PrefsToolTest, EnAndDeUseTheConfiguredPassPhrase) {
    // The expected text is fixed, so a change to the cipher or to the default pass phrase, which
    // would make existing stores unreadable, fails here.
    ToolResult en = Tool({"en", "CAR_0"});
    EXPECT_EQ(en.out, "udzGV/5q5X8=\n");
    EXPECT_EQ(Tool({"de", "udzGV/5q5X8="}).out, "CAR_0\n");
    ToolResult bad = Tool({"de", "not base64!"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("not valid Base64"), std::string::npos);

    // The pass phrase comes from the keypad setting, first given on the command line and then,
    // below, in the config file.
    ToolResult other = Tool({"--set", "keypad=another", "en", "CAR_0"});
    EXPECT_EQ(other.out, StoreCipher("another").en("CAR_0") + "\n");
    test::WriteFile(config, "keypad = \"from the file\"\n");
    EXPECT_EQ(Tool({"en", "CAR_0"}).out, StoreCipher("from the file").en("CAR_0") + "\n");
    EXPECT_EQ(Tool({"--set", "nosuchsetting=1", "en", "x"}).code, 2);
}

TEST_F(PrefsToolTest, ExportThenImportRebuildsTheSameStore) {
    ASSERT_EQ(Tool({"set", "int", "Bank", "15000"}).code, 0);
    ASSERT_EQ(Tool({"set", "string", "Title", DATA::YouWantThis}).code, 0);
    ASSERT_EQ(Tool({"plain-set", "int", "ScreenFirstRun", "1"}).code, 0);
    ASSERT_EQ(Tool({"plain-set", "string", "PlayerName", "Sara"}).code, 0);
    {
        // An encrypted key whose value the game cannot read travels as it is stored.
        std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::Open(StoreFile());
        // The key is enciphered properly but the value is not Base64, so the entry has a readable
        // name and a value that cannot be deciphered.
        prefs->SetString(cipher.en("Broken"), "%%%");
        ASSERT_TRUE(prefs->Commit());
    }
    fs::path backup = folder.path() / "backup.json";
    ToolResult exported = Tool({"export", backup.string()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // The unreadable entry causes a warning on stderr and not a failure, since the export above
    // still returned 0.
    EXPECT_NE(exported.err.find("\"Broken\""), std::string::npos);  // warned about

    nlohmann::json document = nlohmann::json::parse(test::ReadFile(backup));
    EXPECT_EQ(document["version"], 1);
    // Two encrypted entries, two plain ones and the broken one make five.
    ASSERT_EQ(document["entries"].size(), 5u);
    // An encrypted entry is exported in readable form with a flag, and the import has to encipher
    // it again.
    EXPECT_EQ(document["entries"][1],
              (nlohmann::json{{"key", "Bank"}, {"encrypted", true}, {"value", "15000"}}));

    fs::path otherDir = folder.path() / "other";
    ToolResult imported = Tool({"import", backup.string()}, otherDir);
    ASSERT_EQ(imported.code, 0) << imported.err;
    // Comparing the stored forms works because the same text and pass phrase give the same
    // enciphered text. It covers the broken value and the integer type as well.
    EXPECT_EQ(RawEntries(StoreFile(otherDir)), RawEntries(StoreFile()));
}

TEST_F(PrefsToolTest, ImportChecksTheWholeDocumentFirst) {
    // An entry that is already there makes a partial import visible: Bank must still be 7 at the
    // end.
    ASSERT_EQ(Tool({"set", "int", "Bank", "7"}).code, 0);
    // The fourth document matters most: its first entry is valid and would set Bank to 1, but the
    // second has no key, so nothing may be written until all entries have been checked. In the
    // sixth, 4294967296 is 2 to the power 32, which does not fit a 32-bit integer.
    const std::vector<std::string> documents = {
        "not json",
        R"({"version": 1})",
        R"({"version": 2, "entries": []})",
        R"({"entries": [{"key": "Bank", "encrypted": true, "value": "1"}, {"encrypted": true, "value": "x"}]})",
        R"({"entries": [{"key": "Bank", "encrypted": true, "value": 1}]})",
        R"({"entries": [{"key": "A", "encrypted": false, "kind": "int", "value": 4294967296}]})",
        R"({"entries": [{"key": "A", "encrypted": false, "kind": "float", "value": 1.5}]})",
        R"({"entries": [{"key": "A", "encrypted": "yes", "value": "1"}]})",
        R"([1, 2])",
    };
    fs::path file = folder.path() / "in.json";
    for (const std::string& document : documents) {
        test::WriteFile(file, document);
        ToolResult r = Tool({"import", file.string()});
        EXPECT_EQ(r.code, 1) << document;
        EXPECT_NE(r.err.find("nothing was imported"), std::string::npos) << document << ": " << r.err;
    }
    EXPECT_EQ(Tool({"import", (folder.path() / "missing.json").string()}).code, 1);
    EXPECT_EQ(Tool({"get", "Bank"}).out, "7\n");
    EXPECT_EQ(RawEntries(StoreFile()).size(), 1u);
}

TEST_F(PrefsToolTest, WritesAreRefusedWhileTheGameHoldsTheStore) {
    ASSERT_EQ(Tool({"set", "int", "Bank", "7"}).code, 0);
    fs::path file = folder.path() / "in.json";
    test::WriteFile(file, R"({"entries": [{"key": "Bank", "encrypted": true, "value": "99"}]})");
    // The tool runs in this same process, so the lock has to refuse a second holder within one
    // process as well as from another.
    auto held = engine::StoreLock::TryAcquire(StoreFile());
    ASSERT_TRUE(held) << held.error();
    // Moving the lock into an optional lets the test release it with reset() halfway through.
    std::optional<engine::StoreLock> game = std::move(*held);

    const std::vector<std::vector<std::string>> writes = {
        {"set", "int", "Bank", "1000000"}, {"plain-set", "int", "Bank", "1"}, {"import", file.string()}};
    for (const auto& command : writes) {
        ToolResult r = Tool(command);
        EXPECT_EQ(r.code, 1) << command[0];
        EXPECT_NE(r.err.find("in use"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Nothing was written"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Tool({"get", "Bank"}).out, "7\n");  // reading still works
    EXPECT_EQ(RawEntries(StoreFile()).size(), 1u);

    // The same kind of write succeeds once the lock is gone, so the refusals above were due to the
    // lock alone.
    game.reset();
    EXPECT_EQ(Tool({"set", "int", "Bank", "8"}).code, 0);
    EXPECT_EQ(Tool({"get", "Bank"}).out, "8\n");
}

TEST_F(PrefsToolTest, HelpAndUsage) {
    std::ostringstream out, err;
    EXPECT_EQ(app::PrefsTool::Run({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("plain-set int|string KEY VALUE"), std::string::npos);
    // With no command, an option lacking its value or an unknown option, the result is 2. These
    // calls go straight to Run because Tool would add valid options in front.
    EXPECT_EQ(app::PrefsTool::Run({}, out, err), 2);
    EXPECT_EQ(app::PrefsTool::Run({"--data-dir"}, out, err), 2);
    EXPECT_EQ(app::PrefsTool::Run({"--bogus", "list"}, out, err), 2);
    // Options may follow the command, and "--" ends them.
    EXPECT_EQ(Tool({"set", "int", "Debt", "--", "-5"}).code, 0);
    EXPECT_EQ(Tool({"get", "Debt"}).out, "-5\n");
}

// Runs the built program; skipped when this build tree did not build it.
TEST_F(PrefsToolTest, BuiltProgramEndToEnd) {
    fs::path program = fs::path(VORNIK_BIN_DIR) / "vornik-prefs";
    if (!fs::exists(program)) GTEST_SKIP() << program << " is not built";
    // The paths are quoted because the command is one string, and the closing space lets each test
    // append its command directly.
    std::string base = test::Quote(program.string()) + " --data-dir " + test::Quote(dataDir.string()) +
                       " --config " + test::Quote(config.string()) + " ";
    EXPECT_EQ(test::RunCommand(base + "set float MenuVol 0.5").exitCode, 0);
    EXPECT_EQ(test::RunCommand(base + "plain-set int OriginalX 1920").exitCode, 0);
    EXPECT_EQ(test::RunCommand(base + "list").output, "enc\tMenuVol\t0.5\nplain\tOriginalX\t1920\n");
    test::CommandResult bad = test::RunCommand(base + "get Nothing 2>/dev/null");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(test::RunCommand(test::Quote(program.string()) + " --help").exitCode, 0);
    // Here the lock is held by the test process while the tool runs in another, which Tool cannot
    // show.
    auto game = engine::StoreLock::TryAcquire(StoreFile());
    ASSERT_TRUE(game) << game.error();
    EXPECT_EQ(test::RunCommand(base + "set int Bank 1 2>/dev/null").exitCode, 1);
}

}  // namespace
}  // namespace game
