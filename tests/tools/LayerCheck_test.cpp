// The layer check against the real table (tools/layers.txt): scratch trees with one include each,
// the real tree, and the built program's exit code and message.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tools/layercheck/LayerTable.h"

namespace {

namespace fs = std::filesystem;
using layercheck::CheckReport;
using layercheck::LayerTable;

// A file that can't be opened gives an empty string, not an error. For the table this still shows
// up, because Parse refuses a text without layers.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folders are made first because an ofstream doesn't create them. The stream is a temporary,
// so the text is flushed and the file closed before the next statement reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

fs::path RealTable() {
    return fs::path(VORNIK_SOURCE_DIR) / "tools" / "layers.txt";
}

LayerTable ParseReal() {
    engine::Result<LayerTable> table = LayerTable::Parse(ReadAll(RealTable()));
    // EXPECT and not ASSERT, because the ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(table) << table.error();
    return table ? std::move(*table) : LayerTable{};  // an empty table checks nothing: the tests fail
}

// A scratch tree with the real table and one file whose third line is the include under test.
class ScratchTree : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another one's files.
    testsupport::TempFolder folder{"vornik-layers"};
    fs::path root() const { return folder.path(); }

    // The tests in this process parse the table from the source tree. This copy is for the built
    // program, which gets nothing but the scratch root on its command line. A .txt file is not a
    // source, so it doesn't add to filesChecked.
    void SetUp() override { Write(root() / "tools" / "layers.txt", ReadAll(RealTable())); }

    fs::path AddFile(const std::string& path, const std::string& include) const {
        Write(root() / path, "// a scratch file\n\n" + include + "\n\nint f() { return 1; }\n");
        return root() / path;
    }
};

struct IncludeCase {
    // Relative to the root and written with "/", the same form as Violation::file, with which it
    // is compared.
    const char* file;
    // The whole directive as it stands in the source, with its spaces and any comment marks around
    // it.
    const char* include;
    bool refused;
};

// Each row: a file in a layer and one include in it.
const IncludeCase kCases[] = {
    // The game's rules reach the platform only through the engine, and never the content or frontend.
    {"game/rules/Bad.cpp", "#include <curl/curl.h>", true},
    {"game/rules/Bad.cpp", "#include <GL/gl.h>", true},
    {"game/rules/Bad.cpp", "#include <SDL2/SDL.h>", true},
    {"game/rules/Bad.cpp", "#include <imgui.h>", true},
    {"game/rules/Bad.cpp", "#include <btBulletDynamicsCommon.h>", true},
    {"game/rules/Bad.cpp", "#include <enet/enet.h>", true},
    {"game/rules/Bad.cpp", "#include <sqlite3.h>", true},
    {"game/rules/Bad.h", "#include \"content/garage/Catalogue.h\"", true},
    {"game/rules/Bad.h", "#include \"frontend/Window.h\"", true},
    {"game/rules/Bad.h", "#include \"server/db/DbConnection.h\"", true},
    {"game/rules/Good.cpp", "#include \"engine/core/Engine.h\"", false},
    {"game/rules/Good.cpp", "#include \"game/boot/DATA.h\"", false},
    {"game/rules/Good.cpp", "#include <glm/vec3.hpp>", false},
    {"game/rules/Good.cpp", "#include <vector>", false},
    {"game/rules/Good.cpp", "  #  include   <openssl/evp.h>", false},
    // The content builds on the game and the engine.
    {"content/garage/Bad.cpp", "#include \"frontend/Frontend.h\"", true},
    {"content/garage/Bad.cpp", "#include <SDL2/SDL.h>", true},
    {"content/garage/Good.cpp", "#include \"game/boot/DATA.h\"", false},
    // The frontend draws the engine's model and knows nothing of the game.
    {"frontend/ui/Bad.cpp", "#include \"game/boot/DATA.h\"", true},
    {"frontend/ui/Bad.cpp", "#include \"content/Content.h\"", true},
    {"frontend/ui/Good.cpp", "#include <SDL2/SDL.h>", false},
    {"frontend/ui/Good.cpp", "#include \"engine/ui/Button.h\"", false},
    // Inside the engine: the core stands alone, reflection builds on the core.
    {"engine/core/Bad.h", "#include \"engine/render/Screen.h\"", true},
    {"engine/core/Bad.h", "#include \"engine/reflect/TypeInfo.h\"", true},
    {"engine/core/Bad.h", "#include <btBulletDynamicsCommon.h>", true},
    {"engine/reflect/Good.h", "#include \"engine/core/Component.h\"", false},
    {"engine/physics/Good.cpp", "#include <btBulletDynamicsCommon.h>", false},
    {"engine/physics/Good.cpp", "#include \"engine/core/Engine.h\"", false},
    {"engine/physics/Bad.cpp", "#include \"game/boot/DATA.h\"", true},
    {"engine/physics/Bad.cpp", "#include <SDL2/SDL.h>", true},
    // The server stands alone.
    {"server/api/Bad.cpp", "#include \"engine/core/Engine.h\"", true},
    {"server/api/Bad.cpp", "#include <SDL2/SDL.h>", true},
    {"server/api/Good.cpp", "#include <sqlite3.h>", false},
    // The mains and the tests put everything together.
    {"apps/vornik/Good.cpp", "#include \"frontend/Frontend.h\"", false},
    {"tests/game/Good_test.cpp", "#include <SDL2/SDL.h>", false},
    // What the compiler never sees is not checked; what it cannot find is refused.
    {"game/rules/Good.cpp", "/*\n#include <curl/curl.h>\n*/", false},
    {"game/rules/Good.cpp", "// #include <curl/curl.h>", false},
    {"game/rules/Bad.cpp", "#include \"Nowhere.h\"", true},
};

TEST_F(ScratchTree, EachIncludeIsJudgedByTheTable) {
    LayerTable table = ParseReal();
    for (const IncludeCase& c : kCases) {
        // All rows share one scratch tree, so the file of the row before has to go, or
        // filesChecked would be 2. Removing a folder that doesn't exist is not an error.
        fs::remove_all(root() / "game");
        fs::remove_all(root() / "content");
        fs::remove_all(root() / "frontend");
        fs::remove_all(root() / "engine");
        fs::remove_all(root() / "server");
        fs::remove_all(root() / "apps");
        fs::remove_all(root() / "tests");
        AddFile(c.file, c.include);
        CheckReport report = table.CheckTree(root());
        // A failure inside this iteration then names its row, as the checks below are the same for
        // every row.
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        // Keeps an accepted row from passing for nothing: a file in no layer's folder is left
        // uncounted and gives no violation either.
        EXPECT_EQ(report.filesChecked, 1);
        if (c.refused) {
            // ASSERT, because the next lines index the first violation. A failure here ends the
            // test, so later rows don't run.
            ASSERT_EQ(report.violations.size(), 1u);
            EXPECT_EQ(report.violations[0].file, c.file);
            EXPECT_EQ(report.violations[0].line, 3);
            // rfind with position 0 can match nowhere but at the start, so this is a prefix test,
            // for example for "game/rules/Bad.cpp:3: ".
            EXPECT_EQ(report.violations[0].Describe().rfind(std::string(c.file) + ":3: ", 0), 0u)
                << report.violations[0].Describe();
        } else {
            // The message is evaluated when the check fails, and then there is a first violation
            // to describe.
            EXPECT_TRUE(report.violations.empty()) << report.violations[0].Describe();
        }
    }
}

// "TestWorld.h" has no folder in front, so its path alone names no layer. The check must find it
// beside the including file and take the layer from "tests/engine/core/TestWorld.h". Both headers
// have to be on disk, since that step asks the file system.
TEST_F(ScratchTree, AHeaderBesideTheFileBelongsToItsFolder) {
    LayerTable table = ParseReal();
    Write(root() / "tests" / "engine" / "core" / "TestWorld.h", "#pragma once\n");
    AddFile("tests/engine/core/World_test.cpp", "#include \"TestWorld.h\"");
    Write(root() / "frontend" / "Local.h", "#pragma once\n");
    AddFile("frontend/Uses.cpp", "#include \"Local.h\"");
    EXPECT_TRUE(table.CheckTree(root()).violations.empty());
}

TEST(LayerTableTest, AnExceptionLetsOneIncludeThroughAndAStaleOneIsNamed) {
    // Here high may include low but not the other way round. Of the two exceptions, the first
    // matches a file written below and the second names a file that doesn't exist.
    engine::Result<LayerTable> table = LayerTable::Parse(
        "layer low low\n"
        "layer high high   # a comment\n"
        "allow high: low\n"
        "exception low/A.h high/B.h\n"
        "exception low/Gone.h high/B.h\n");
    ASSERT_TRUE(table) << table.error();
    testsupport::TempFolder folder{"vornik-layers"};
    // A.h and C.h hold the same forbidden include, so the exception alone makes the difference
    // between them. B.h includes downwards, which the allow line permits.
    Write(folder.path() / "low" / "A.h", "#include \"high/B.h\"\n");
    Write(folder.path() / "low" / "C.h", "#include \"high/B.h\"\n");
    Write(folder.path() / "high" / "B.h", "#include \"low/A.h\"\n");
    CheckReport report = table->CheckTree(folder.path());
    ASSERT_EQ(report.violations.size(), 1u);
    EXPECT_EQ(report.violations[0].file, "low/C.h");
    // An unused exception comes back as the file and the header with one space between them, the
    // key under which Parse stores it.
    EXPECT_EQ(table->UnusedExceptions(report), std::vector<std::string>{"low/Gone.h high/B.h"});
}

TEST(LayerTableTest, AMistakeInTheTableNamesItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text holds one mistake and the whole message is compared, so rewording an error in
    // Parse means changing its row here. The last row has no line number, because a missing layer
    // shows only after the whole text is read.
    const Case cases[] = {
        {"layer a a\nallow a: b\n", "line 2: allow a names an unknown layer or library 'b'"},
        {"layer a a\nallow b: a\n", "line 2: allow names an unknown layer 'b'"},
        {"layer a a\nlayer a b\n", "line 2: 'a' is named twice"},
        {"layer a\n", "line 1: layer needs a name and at least one folder"},
        {"layr a a\n", "line 1: unknown entry 'layr' (layer, library, allow or exception)"},
        {"exception a\n", "line 1: exception needs a file and the header it includes"},
        {"# nothing\n", "the table names no layer"},
    };
    for (const Case& c : cases) {
        engine::Result<LayerTable> table = LayerTable::Parse(c.text);
        // error() is read below, so the parse must have failed first.
        ASSERT_FALSE(table) << c.text;
        EXPECT_EQ(table.error(), c.error);
    }
}

TEST(LayerTableTest, TheRealTreeKeepsItsLayers) {
    LayerTable table = ParseReal();
    CheckReport report = table.CheckTree(VORNIK_SOURCE_DIR);
    // A lower bound, so that a wrong root or a walk that finds almost nothing can't pass as a tree
    // without violations.
    EXPECT_GT(report.filesChecked, 300);
    // One failure for each violation, so a single run lists them all.
    for (const auto& v : report.violations) ADD_FAILURE() << v.Describe();
}

struct ProgramRun {
    // Stays -1 when the command didn't exit normally, for example when a signal ended it, and so
    // matches neither expected code.
    int code = -1;
    std::string err;
};

// The command goes through the shell, and the quotes keep paths with spaces in one piece. Standard
// error lands in a file directly under the root, which the next run overwrites.
ProgramRun RunChecker(const fs::path& root) {
    fs::path errFile = root / "checker.err";
    std::string command = std::string("'") + VORNIK_BIN_DIR + "/vornik-layercheck' --root '" + root.string() +
                          "' 2>'" + errFile.string() + "'";
    int status = std::system(command.c_str());
    ProgramRun run;
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    // A program the shell can't find gives 127, which fails both tests of the code.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errFile);
    return run;
}

TEST_F(ScratchTree, TheProgramRefusesAForbiddenIncludeAndAcceptsACleanTree) {
    // Engine.h doesn't exist in the scratch tree. A header whose path starts with a layer's folder
    // is judged by that path alone.
    AddFile("game/rules/Clean.cpp", "#include \"engine/core/Engine.h\"");
    ProgramRun clean = RunChecker(root());
    EXPECT_EQ(clean.code, 0) << clean.err;

    // Added after the first run, since both runs check the same tree. Clean.cpp stays, so the
    // refusal must come from this file.
    AddFile("game/rules/Bad.cpp", "#include \"frontend/Window.h\"");
    ProgramRun bad = RunChecker(root());
    EXPECT_EQ(bad.code, 1);
    // Searched for and not compared whole, because the message goes on with what the layer may
    // include.
    EXPECT_NE(bad.err.find("game/rules/Bad.cpp:3: game may not include \"frontend/Window.h\" (frontend)"),
              std::string::npos)
        << bad.err;
}

}  // namespace
