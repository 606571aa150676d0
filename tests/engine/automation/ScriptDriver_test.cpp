/*
 * Runs automation scripts against a small shop scene in a headless engine and checks what they
 * print, what they change and how they fail. The fixture registers and loads the scene, ticks once
 * and then makes the driver. Scripts that should succeed go through a helper that splits their
 * output into lines, while tests of failures call the driver directly and read its result. One
 * world lasts for a whole test, so each script sees the title, money and input that earlier ones
 * left behind.
 */
#include "engine/automation/ScriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {

/// A screen component of the fixture, with the field kinds that targets and `get` read.
class ShopPanel : public Component {
    VORNIK_COMPONENT(ShopPanel)
public:
    GameObject* panel = nullptr;
    Button* buyButton = nullptr;
    std::vector<GameObject*> cars;
    std::vector<Text*> labels;
    // Stays null, so a target that names this field must be refused with "is null".
    GameObject* nothing = nullptr;
    int money = 100;
    float rate = 0.25f;
    bool open = true;
    std::string title = "Shop";
    Color tint{1.0f, 0.5f, 0.0f, 1.0f};
    std::vector<int> prices{10, 20};

    void Buy() { money -= 10; }
    void Add(int amount) { money += amount; }
    void Break() { throw std::runtime_error("missing reference"); }

    // The strings given here are the names that scripts use, as in `get ShopPanel.money` or `call
    // ShopPanel.Buy`. Changing one breaks the scripts even if the C++ member keeps its name.
    static void Reflect(TypeBuilder<ShopPanel>& t) {
        t.Field("panel", &ShopPanel::panel)
            .Field("buyButton", &ShopPanel::buyButton)
            .Field("cars", &ShopPanel::cars)
            .Field("labels", &ShopPanel::labels)
            .Field("nothing", &ShopPanel::nothing)
            .Field("money", &ShopPanel::money)
            .Field("rate", &ShopPanel::rate)
            .Field("open", &ShopPanel::open)
            .Field("title", &ShopPanel::title)
            .Field("tint", &ShopPanel::tint)
            .Field("prices", &ShopPanel::prices)
            .Op("Buy", &ShopPanel::Buy)
            .Op("Add", &ShopPanel::Add)
            .Op("Break", &ShopPanel::Break);
    }
};

namespace {

// Scene "Shop": Canvas/{Title, Buy(Button+label), Hidden(inactive)/Inner, Locked(not interactable),
// Name(input), Volume(slider), Music(toggle), Quality(dropdown), Fuel(image)}, Cars/{Car0/Door, Car1/Door},
// Shop (ShopPanel).
void BuildShop(Scene& scene) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    auto* title = canvas->CreateChild("Title")->AddComponent<Text>();
    title->text = "Garage";
    title->color = Color(0.25f, 0.5f, 0.75f, 1.0f);

    GameObject* buy = canvas->CreateChild("Buy");
    auto* buyButton = buy->AddComponent<Button>();
    buy->AddComponent<Image>()->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    buy->CreateChild("Label")->AddComponent<Text>()->text = "Buy now";
    // Each event writes a different text, so the title shows which one fired last. None of them
    // touches the money of ShopPanel, which changes through `call`.
    buyButton->onClick.AddListener([title] { title->text = "Bought"; });
    buyButton->onPress.AddListener([title] { title->text = "Holding"; });
    buyButton->onRelease.AddListener([title] { title->text = "Let go"; });

    GameObject* hidden = canvas->CreateChild("Hidden");
    hidden->CreateChild("Inner")->AddComponent<Button>();
    // Only the parent is switched off. Inner keeps its own setting, so queries and clicks on it
    // must take the parents into account.
    hidden->SetActive(false);
    canvas->CreateChild("Locked")->AddComponent<Button>()->interactable = false;

    auto* name = canvas->CreateChild("Name")->AddComponent<InputField>();
    // Cuts typed text: "Sara Karimi" is kept as "Sara Kar", eight characters with the space.
    name->characterLimit = 8;
    auto* volume = canvas->CreateChild("Volume")->AddComponent<Slider>();
    volume->SetMaxValue(10);
    // Together with the maximum of 10 this makes 7.6 read back as 8 and 99 as 10.
    volume->SetWholeNumbers(true);
    canvas->CreateChild("Music")->AddComponent<Toggle>();
    canvas->CreateChild("Quality")->AddComponent<Dropdown>()->SetOptions({"Low", "High"});
    canvas->CreateChild("Fuel")->AddComponent<Image>()->SetFillAmount(0.75f);

    GameObject* cars = scene.CreateGameObject("Cars");
    GameObject* car0 = cars->CreateChild("Car0");
    car0->CreateChild("Door");
    GameObject* car1 = cars->CreateChild("Car1");
    car1->CreateChild("Door")->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Gives the Door below it the world position (10 + 1, 0 + 2, -0.5 + 3) = (11, 2, 2.5), so a
    // query that printed the local position would be noticed.
    car1->transform()->SetLocalPosition({10.0f, 0.0f, -0.5f});
    // A second "Cars" root: a path that does not fit the first one is tried on it.
    scene.CreateGameObject("Cars")->CreateChild("Spare");

    auto* shop = scene.CreateGameObject("Shop")->AddComponent<ShopPanel>();
    shop->panel = canvas;
    shop->buyButton = buyButton;
    shop->cars = {car0, car1};
    // The null second entry tests a list index that is in range but holds no object.
    shop->labels = {title, nullptr};
}

struct DriverWorld : ::testing::Test {
    // Declared first because the references below bind to its members. Members are destroyed in
    // reverse order, so the driver also goes before the engine it was built on.
    testsupport::HeadlessWorld world;
    Log& log = world.log;
    Engine& engine = world.engine;
    std::unique_ptr<ScriptDriver> driver;
    std::ostringstream out;

    void SetUp() override {
        engine.sceneManager().Register("Shop", BuildShop);
        engine.sceneManager().LoadScene("Shop");
        engine.Tick(1.0f / 60.0f);
        driver = std::make_unique<ScriptDriver>(engine);
    }

    // Runs the script; returns the output lines.
    std::vector<std::string> Lines(const std::string& script) {
        // Empties the shared stream, so the result holds the output of this script alone.
        out.str("");
        ScriptRunResult r = driver->Run(script, out);
        EXPECT_TRUE(r.ok) << r.Describe();
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // An empty printed line still counts as a line. A query with an empty answer gives one
        // empty string, which differs from a command that prints nothing.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string One(const std::string& line) {
        auto lines = Lines(line);
        EXPECT_EQ(lines.size(), 1u) << line;
        // The size check above does not end the test, so an empty result must not be indexed.
        return lines.empty() ? "" : lines[0];
    }
    // Looks the object up by path at each call and dereferences it unchecked; the scene must be
    // loaded and Canvas/Title present.
    Text& Title() { return *engine.activeScene().Find("Canvas/Title")->GetComponent<Text>(); }
};

TEST_F(DriverWorld, QueriesPrintOneLineEach) {
    struct Case {
        std::string line, expected;
    };
    // Cars/Spare exists only below the second Cars root, so its query passes only if the search
    // goes on after the first. `find` prints the paths of its matches on one line with spaces
    // between them.
    for (const Case& c : std::vector<Case>{
             {"scene", "Shop"},
             {"text Canvas/Title", "Garage"},
             {"text Canvas/Buy", "Buy now"},  // a button's label
             {"active Canvas/Buy", "1"},
             {"active Canvas/Hidden/Inner", "0"},
             {"interactable Canvas/Locked", "0"},
             {"interactable Canvas/Buy", "1"},
             {"value Canvas/Volume", "0"},
             {"value Canvas/Music", "0"},
             {"value Canvas/Quality", "0"},
             {"value Canvas/Name", ""},
             {"value Canvas/Fuel", "0.75"},
             {"color Canvas/Title", "0.250 0.500 0.750 1.000"},
             {"color Canvas/Buy", "0.200 0.400 0.600 0.800"},
             {"position Cars/Car1/Door", "11.000 2.000 2.500"},
             {"position Cars/Spare", "0.000 0.000 0.000"},
             {"get ShopPanel.money", "100"},
             {"get ShopPanel.rate", "0.25"},
             {"get ShopPanel.open", "1"},
             {"get ShopPanel.title", "Shop"},
             {"get ShopPanel.tint", "1.000 0.500 0.000 1.000"},
             {"get ShopPanel.panel", "Canvas"},
             {"get ShopPanel.prices", "10 20"},
             {"get ShopPanel.prices[1]", "20"},
             {"get ShopPanel.cars[0]", "Cars/Car0"},
             {"find Door", "Cars/Car0/Door Cars/Car1/Door"},
             {"find Nobody", ""},
         }) {
        EXPECT_EQ(One(c.line), c.expected) << c.line;
    }
}

TEST_F(DriverWorld, FieldReferencesNameObjects) {
    struct Case {
        std::string target, path;
    };
    // A target can start from a component type and a field, then take an index and a child path.
    // For ShopPanel.cars[1]/Door, the field gives the list, [1] gives Car1, and Door is looked up
    // below it. A field that holds a component, such as buyButton, leads to the object that
    // carries it.
    for (const Case& c : std::vector<Case>{{"ShopPanel.panel", "Canvas"},
                                           {"ShopPanel.buyButton", "Canvas/Buy"},
                                           {"ShopPanel.buyButton/Label", "Canvas/Buy/Label"},
                                           {"ShopPanel.cars[1]", "Cars/Car1"},
                                           {"ShopPanel.cars[1]/Door", "Cars/Car1/Door"},
                                           {"ShopPanel.labels[0]", "Canvas/Title"},
                                           {"Cars/Car0/Door", "Cars/Car0/Door"}}) {
        auto found = driver->ResolveTarget(c.target);
        ASSERT_TRUE(found) << c.target << ": " << found.error();
        EXPECT_EQ((*found)->path(), c.path) << c.target;
    }
    EXPECT_EQ(One("text ShopPanel.buyButton/Label"), "Buy now");
}

TEST_F(DriverWorld, ActionsChangeTheGame) {
    EXPECT_EQ(Lines("click Canvas/Buy\ntext Canvas/Title"), (std::vector<std::string>{"Bought"}));
    // `get Button.isHeld` names a type and not an object. Canvas/Locked has an active Button too,
    // so the 1 shows that the one on Canvas/Buy was read.
    EXPECT_EQ(Lines("press ShopPanel.buyButton\ntext Canvas/Title\nget Button.isHeld\nrelease Canvas/Buy\n"
                    "text Canvas/Title"),
              (std::vector<std::string>{"Holding", "1", "Let go"}));
    EXPECT_EQ(Lines("type Canvas/Name \"Sara Karimi\"\nvalue Canvas/Name"),
              (std::vector<std::string>{"Sara Kar"}));
    EXPECT_EQ(
        Lines("slide Canvas/Volume 7.6\nvalue Canvas/Volume\nslide Canvas/Volume 99\nvalue Canvas/Volume"),
        (std::vector<std::string>{"8", "10"}));
    // `toggle` sets a given state, while `click` flips the current one, so the second value is 0.
    EXPECT_EQ(Lines("toggle Canvas/Music on\nvalue Canvas/Music\nclick Canvas/Music\nvalue Canvas/Music"),
              (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(Lines("choose Canvas/Quality 1\nvalue Canvas/Quality\ntext Canvas/Quality"),
              (std::vector<std::string>{"1", "High"}));
    // Starts from 100: Buy takes 10 and Add gives 25, which leaves 115.
    EXPECT_EQ(Lines("call ShopPanel.Buy\ncall ShopPanel.Add 25\nget ShopPanel.money"),
              (std::vector<std::string>{"115"}));

    Lines("drive gas 1\ndrive steer -0.5\ndrive nitro 0\nframes 2");
    EXPECT_FLOAT_EQ(engine::Input::Of(engine).GetAxis("gas"), 1.0f);  // held until changed
    EXPECT_FLOAT_EQ(engine::Input::Of(engine).GetAxis("steer"), -0.5f);
    Lines("key space down");
    EXPECT_TRUE(engine::Input::Of(engine).GetKey(KeyCode::Space));
    // The key name is quoted because it contains a space and would otherwise split into two
    // arguments.
    Lines("key \"left shift\" down\nkey space up\nframes 1");
    EXPECT_FALSE(engine::Input::Of(engine).GetKey(KeyCode::Space));
    EXPECT_TRUE(engine::Input::Of(engine).GetKey(KeyCode::LeftShift));
    Lines("touch 0 begin 100 200");
    ASSERT_EQ(engine::Input::Of(engine).touchCount(), 1);
    EXPECT_EQ(engine::Input::Of(engine).GetTouch(0).position, glm::vec2(100.0f, 200.0f));
}

TEST_F(DriverWorld, AFailingOperationIsLoggedAndTheScriptGoesOn) {
    // Takes what the setup may have logged, so that `log` prints just the line from Break. The
    // exception does not fail the script, and the money is still 100.
    log.TakeRecent();
    std::vector<std::string> lines = Lines("call ShopPanel.Break\nlog\nget ShopPanel.money");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing reference"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("ShopPanel"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "100");
    EXPECT_EQ(One("log"), "");  // taken
}

TEST_F(DriverWorld, WaitsStepFramesAndSurviveAPausedGame) {
    int64_t start = engine.time().frameCount();
    Lines("frames 5");
    EXPECT_EQ(engine.time().frameCount(), start + 5);
    Lines("wait 0.5");
    // The 5 frames from before plus 0.5 s at 60 frames a second, which is 30 more.
    EXPECT_EQ(engine.time().frameCount(), start + 35);
    engine.time().SetTimeScale(0.0f);
    double before = engine.time().unscaledTimeAsDouble();
    Lines("wait 1");  // counts unscaled time: ends although game time stands still
    // The tolerance is a little over one frame of 1/60 s, as a wait can end only on a frame.
    EXPECT_NEAR(engine.time().unscaledTimeAsDouble() - before, 1.0, 0.02);
    Lines("frames 0\nwait 0");
}

TEST_F(DriverWorld, FailuresNameTheLineAndStopTheRun) {
    struct Case {
        std::string bad;
        std::string message;
    };
    // Index cases use lists of two elements, so [2] is the first index out of range. A whole list
    // is refused as a target although `get` can print one. The `gas` axis stops at 0, unlike
    // `steer`, which takes -0.5 in another test.
    for (const Case& c : std::vector<Case>{
             {"jump Canvas/Buy", "unknown command 'jump'"},
             {"click Canvas/Nope", "no object at path 'Canvas/Nope'"},
             {"click Canvas//Buy", "empty name"},
             {"click Canvas/Hidden/Inner", "inactive"},
             {"click Canvas/Locked", "not interactable"},
             {"click Canvas/Title", "has no Button or Toggle"},
             {"press Canvas/Title", "has no Button"},
             {"slide Canvas/Volume loud", "expected a number, got 'loud'"},
             {"slide Canvas/Volume nan", "expected a number"},
             {"toggle Canvas/Music maybe", "expected on or off"},
             {"choose Canvas/Quality 2", "no option 2"},
             {"frames -1", "frames needs"},
             {"frames 1.5", "whole number"},
             {"wait -1", "wait needs"},
             {"drive throttle 1", "unknown axis 'throttle'"},
             {"drive gas 2", "gas must be between 0 and 1"},
             {"key warp down", "unknown key 'warp'"},
             {"text", "usage: text TARGET"},
             {"scene now", "usage: scene"},
             {"get ShopPanel.speed", "speed"},
             {"get Nobody.money", "unknown component type 'Nobody'"},
             {"get ShopPanel.prices[2]", "has 2 elements, no [2]"},
             {"text ShopPanel.cars", "is a list"},
             {"text ShopPanel.cars[5]", "has 2 elements, no [5]"},
             {"text ShopPanel.nothing", "ShopPanel.nothing is null"},
             {"text ShopPanel.labels[1]", "is null"},
             {"text ShopPanel.money", "holds a int, not an object"},
             {"text ShopPanel.cars[0]/Window", "no object at path 'Window' below Cars/Car0"},
             {"call ShopPanel.Sell", "has no operation 'Sell'"},
             {"call ShopPanel.Add lots", "ShopPanel.Add"},
             {"call ShopPanel.Buy 3", "takes no argument"},
             {"screenshot shot.png", "no window"},
         }) {
        std::string script = "# setup\nclick Canvas/Buy\n\n" + c.bad + "\nclick Canvas/Locked\n";
        // Reset for each case because the world is shared; otherwise "Bought" could be left over
        // from the previous one.
        Title().text = "Garage";
        out.str("");
        ScriptRunResult r = driver->Run(script, out);
        EXPECT_FALSE(r.ok) << c.bad;
        EXPECT_EQ(r.line, 4) << c.bad;
        EXPECT_EQ(r.command, c.bad);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.bad << " -> " << r.message;
        EXPECT_NE(r.Describe().find("line 4 (" + c.bad + ")"), std::string::npos) << r.Describe();
        EXPECT_EQ(Title().text, "Bought");  // the lines before ran
    }
}

TEST_F(DriverWorld, ASyntaxErrorRunsNothing) {
    ScriptRunResult r = driver->Run("click Canvas/Buy\ntype Canvas/Name \"open\n", out);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(Title().text, "Garage");
}

TEST_F(DriverWorld, TheGameAddsItsOwnCommands) {
    // The two numbers are the fewest and the most arguments allowed. The cast to ShopPanel relies
    // on the lookup by that same type name, so the two have to change together.
    driver->AddCommand("money", "", 0, 0, [](ScriptCommand& cmd) {
        auto shop = cmd.driver().FindActiveComponent("ShopPanel");
        if (!shop) return CommandResult::Fail(shop.error());
        cmd.Print(std::to_string(static_cast<ShopPanel*>(*shop)->money));
        return CommandResult::Ok();
    });
    driver->AddCommand("waitfor", "TEXT", 1, 1, [this](ScriptCommand& cmd) {
        std::string wanted = cmd.arg(1);
        // The condition is tested again on later frames, after this handler has returned, so
        // `wanted` is captured by value. The 1.0 is the limit in seconds, and the last string ends
        // the timeout message.
        return CommandResult::Until([this, wanted] { return Title().text == wanted; }, 1.0,
                                    "title " + wanted);
    });
    EXPECT_EQ(One("money"), "100");
    EXPECT_TRUE(driver->HasCommand("money"));

    // A condition that a routine of the game fulfils later.
    Title().text = "Garage";
    int64_t start = engine.time().frameCount();
    auto* shop = engine.FindObjectOfType<ShopPanel>();
    // The title is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, whereas captures live in the lambda object, which is gone by the time the
    // routine resumes.
    shop->StartCoroutine([](Text* title) -> Routine {
        co_await WaitForSeconds(0.1f);
        title->text = "Ready";
    }(&Title()));
    Lines("waitfor Ready");
    // 0.1 s is about six frames, so more than three must pass; a command that returned at once
    // would fail here.
    EXPECT_GT(engine.time().frameCount(), start + 3);

    ScriptRunResult r = driver->Run("waitfor Never", out);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("timed out after 1 s waiting for title Never"), std::string::npos) << r.message;
}

TEST_F(DriverWorld, RunLineAndSteppingShareTheState) {
    // The last argument is the line number to report, which lets a caller that feeds single lines
    // keep its own count.
    ScriptRunResult r = driver->RunLine("click Canvas/Buy", out, 7);
    EXPECT_TRUE(r.ok) << r.Describe();
    EXPECT_EQ(Title().text, "Bought");
    r = driver->RunLine("click Canvas/Nowhere", out, 8);
    EXPECT_EQ(r.line, 8);

    // Stepped from an outer loop that ticks.
    ASSERT_TRUE(driver->Load("frames 3\ntext Canvas/Title"));
    out.str("");
    int ticks = 0;
    // Step runs commands until one needs a frame, and the caller does the ticking. `frames 3` asks
    // for three ticks, then `text` runs in the next step without another. The title is still
    // "Bought" from the RunLine call above.
    while (driver->Step(out) == ScriptDriver::StepStatus::NeedFrame) {
        engine.Tick(1.0f / 60.0f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(out.str(), "Bought\n");
    // The failed RunLine before the load must not show in the result of the new script.
    EXPECT_TRUE(driver->result().ok);
}

}  // namespace
}  // namespace engine
