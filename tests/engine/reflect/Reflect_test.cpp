/*
 * Exercises the reflection layer: types describe their fields and operations by name, and
 * SetField, GetField, InvokeOperation and BindOperation work on a live component through that
 * description. Garage is the main subject, with one field or operation for most of the value
 * kinds, and the classes derived from it cover the different ways to inherit or repeat its
 * description. The tests build a headless World, act by name, and then read the C++ members
 * directly to see what really happened. Refusals are compared by their exact text, and an empty
 * error text means success.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/BindOperation.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/HeadlessWorld.h"

using engine::GameObject;
using engine::Value;
using engine::ValueKind;

namespace {

// Has no members to describe; it exists so that Garage can refer to a component type other than
// itself.
class Wheel : public engine::Component {
    VORNIK_COMPONENT(Wheel)
};

class Garage : public engine::Component {
    VORNIK_COMPONENT(Garage)
public:
    GameObject* BuyVehicle = nullptr;
    int selectedIndex = 0;
    float price = 0.0f;
    bool open = false;
    std::string title;
    glm::vec3 spot{0.0f};
    engine::Color paint;
    Wheel* frontWheel = nullptr;
    std::vector<GameObject*> Cars;
    std::vector<std::string> names;
    std::vector<int> prices;
    std::vector<Wheel*> wheels;
    int nextCalls = 0;
    // Starts at a value the tests do not pass, so a refused SetQuality call can be told from one
    // that went through.
    int quality = -1;
    std::string lastName;
    GameObject* lastTarget = nullptr;
    bool routineRan = false;

    void NextCar() { ++nextCalls; }
    void SetQuality(int level) { quality = level; }
    // Stores into price instead of a member of its own; the tests read price to see the argument
    // after its conversion to float.
    void SetVolume(float v) { price = v; }
    void SetName(const std::string& n) { lastName = n; }
    void Target(GameObject* o) { lastTarget = o; }
    engine::Routine ConfirmBuy() {
        // The wait splits the routine, so routineRan turns true only after a later frame, not
        // during the call that starts it.
        co_await engine::NextFrame();
        routineRan = true;
    }

    // The strings are the names used for lookup and in error texts, independent of the C++ names.
    // The value kind of a field or argument follows from the type of the member pointer. The order
    // matters too, since one test compares it with the list in ShortGarage.
    static void Reflect(engine::TypeBuilder<Garage>& t) {
        t.Field("BuyVehicle", &Garage::BuyVehicle)
            .Field("selectedIndex", &Garage::selectedIndex)
            .Field("price", &Garage::price)
            .Field("open", &Garage::open)
            .Field("title", &Garage::title)
            .Field("spot", &Garage::spot)
            .Field("paint", &Garage::paint)
            .Field("frontWheel", &Garage::frontWheel)
            .Field("Cars", &Garage::Cars)
            .Field("names", &Garage::names)
            .Field("prices", &Garage::prices)
            .Field("wheels", &Garage::wheels)
            .Op("NextCar", &Garage::NextCar)
            .Op("SetQuality", &Garage::SetQuality)
            .Op("SetVolume", &Garage::SetVolume)
            .Op("SetName", &Garage::SetName)
            .Op("Target", &Garage::Target)
            .Op("ConfirmBuy", &Garage::ConfirmBuy);
    }
};

class TunedGarage : public Garage {
    VORNIK_COMPONENT(TunedGarage)
public:
    int level = 0;
    // Not virtual: it only hides the base method. A call by name reaches it because the
    // description below registers NextCar again, and adding 10 instead of 1 shows which of the two
    // ran.
    void NextCar() { nextCalls += 10; }
    static void Reflect(engine::TypeBuilder<TunedGarage>& t) {
        // Base takes over the description of Garage, after which the entry for NextCar replaces
        // the inherited one of the same name.
        t.Base<Garage>().Field("level", &TunedGarage::level).Op("NextCar", &TunedGarage::NextCar);
    }
};

// The same fields as Garage, named once each; mixed with explicit fields and a templated helper.
class ShortGarage : public Garage {
    VORNIK_COMPONENT(ShortGarage)
public:
    // Registered as level without the underscore, to show that the explicit form can give a name
    // different from the member's.
    int level_ = 0;
    template <class T>
    static void ReflectTail(engine::TypeBuilder<T>& t) {
        // Here the owner type is a template parameter, so the macro has to work with a dependent
        // builder type as well.
        VORNIK_FIELDS(t, prices, wheels);
    }
    static void Reflect(engine::TypeBuilder<ShortGarage>& t) {
        // Base is not called here, so the fields listed in this class are its whole description.
        // The macro yields the builder, which lets the explicit Field be chained to it.
        VORNIK_FIELDS(t, BuyVehicle, selectedIndex, price, open,
                      title)  // a list broken over lines keeps its names
            .Field("level", &ShortGarage::level_);
        VORNIK_FIELDS(t, spot, paint, frontWheel, Cars, names);
        ReflectTail(t);
        t.Op("NextCar", &Garage::NextCar);
    }
};

// No Reflect of its own: inherits the base's description.
class PlainGarage : public Garage {
    VORNIK_COMPONENT(PlainGarage)
};

// A headless engine with one Garage on an object that is also called Garage. The object name shows
// up in printed values, the type name in error texts.
struct World : testsupport::HeadlessWorld {
    GameObject* object;
    Garage* garage;
    World() {
        object = engine.CreateGameObject("Garage");
        garage = object->AddComponent<Garage>();
    }
};

TEST(Reflect, TypesRegisterOnFirstUseAndDescribeThemselves) {
    World w;
    // The World above has already added a Garage, which is the first use that puts the type in the
    // registry.
    const engine::TypeInfo* type = engine::TypeRegistry::Find("Garage");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(&w.garage->Type(), type);
    EXPECT_EQ(type->FindField("selectedIndex")->kind, ValueKind::Int);
    EXPECT_EQ(type->FindField("frontWheel")->kind, ValueKind::ComponentRef);
    // The kind says only that the field refers to a component; the name of the required type is
    // kept separately, and assignments are checked against it.
    EXPECT_EQ(type->FindField("frontWheel")->componentType, "Wheel");
    EXPECT_EQ(type->FindField("wheels")->kind, ValueKind::ComponentList);
    EXPECT_EQ(type->FindOperation("SetQuality")->argKind, ValueKind::Int);
    EXPECT_TRUE(type->FindOperation("ConfirmBuy")->isRoutine);
    EXPECT_EQ(type->FindField("nope"), nullptr);
    // The lookup by string goes by component type, although the object has the same name here.
    EXPECT_EQ(w.object->GetComponent("Garage"), w.garage);
    EXPECT_EQ(w.garage->TypeName(), "Garage");
}

TEST(Reflect, FieldsNamedOnceMatchTheExplicitFormInOrder) {
    const engine::TypeInfo& full = Garage::StaticType();
    const engine::TypeInfo& named = ShortGarage::StaticType();
    std::vector<std::string> expected;
    for (const auto& f : full.fields()) expected.push_back(f.name);
    // ShortGarage registers level right after its first five names, BuyVehicle to title, so it
    // belongs at index 5; the other names keep the order of Garage.
    expected.insert(expected.begin() + 5, "level");
    std::vector<std::string> got;
    for (const auto& f : named.fields()) got.push_back(f.name);
    EXPECT_EQ(got, expected);
    for (const auto& f : full.fields()) {
        const engine::FieldInfo* same = named.FindField(f.name);
        ASSERT_NE(same, nullptr) << f.name;
        EXPECT_EQ(same->kind, f.kind) << f.name;
        EXPECT_EQ(same->componentType, f.componentType) << f.name;
    }
    EXPECT_EQ(named.FindField("level")->kind, ValueKind::Int);
    // The member name itself must not be registered when another name was given.
    EXPECT_EQ(named.FindField("level_"), nullptr);

    testsupport::HeadlessWorld w;
    auto* g = w.engine.CreateGameObject("Short")->AddComponent<ShortGarage>();
    ASSERT_EQ(engine::SetField(*g, "title", Value(std::string("Bank"))).error(), "");
    ASSERT_EQ(engine::SetField(*g, "level", Value(4)).error(), "");
    EXPECT_EQ(g->title, "Bank");
    EXPECT_EQ(g->level_, 4);
}

// One assignment and the text its result should print as. Comparing text lets a single test cover
// values of different kinds.
struct FieldCase {
    const char* field;
    Value value;
    const char* text;  // ValueToText after setting
};

class FieldRoundTrip : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldRoundTrip, SetThenGet) {
    World w;
    const FieldCase& c = GetParam();
    // Comparing the error text with an empty string, instead of asking ok, prints the reason when
    // the assignment fails.
    ASSERT_EQ(engine::SetField(*w.garage, c.field, c.value).error(), "");
    auto got = engine::GetField(*w.garage, c.field);
    ASSERT_TRUE(got) << got.error();
    EXPECT_EQ(engine::ValueToText(*got), c.text);
}

// An int widens to a float field and prints without a decimal part. The colour prints as hex with
// alpha, and a Value built without arguments clears an object field to null.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldRoundTrip,
    testing::Values(FieldCase{"selectedIndex", Value(3), "3"}, FieldCase{"price", Value(2.5f), "2.5"},
                    FieldCase{"price", Value(4), "4"},  // int converts to float
                    FieldCase{"open", Value(true), "true"},
                    FieldCase{"title", Value(std::string("Bank")), "Bank"},
                    FieldCase{"spot", Value(glm::vec3(1, 2, 3)), "(1, 2, 3)"},
                    FieldCase{"paint", Value(engine::Color(1, 0, 0, 1)), "#FF0000FF"},
                    FieldCase{"names", Value(std::vector<std::string>{"a", "b"}), "[a, b]"},
                    FieldCase{"prices", Value(std::vector<int>{1000, 2500}), "[1000, 2500]"},
                    FieldCase{"BuyVehicle", Value(), "null"}));

TEST(Reflect, ObjectAndComponentFields) {
    World w;
    GameObject* car = w.engine.CreateGameObject("Car");
    Wheel* wheel = car->AddComponent<Wheel>();
    EXPECT_EQ(engine::SetField(*w.garage, "BuyVehicle", Value(car)).error(), "");
    EXPECT_EQ(w.garage->BuyVehicle, car);
    // The assigned value is an object but the field wants a component, so the Wheel on that object
    // is looked up and stored.
    EXPECT_EQ(engine::SetField(*w.garage, "frontWheel", Value(car)).error(), "");  // object: its Wheel
    EXPECT_EQ(w.garage->frontWheel, wheel);
    EXPECT_EQ(engine::SetField(*w.garage, "Cars", Value(std::vector<GameObject*>{car, w.object})).error(),
              "");
    EXPECT_EQ(engine::ValueToText(*engine::GetField(*w.garage, "Cars")), "[Car, Garage]");
    // The value is a list of the base type Component, while the field holds Wheel pointers; the
    // elements are converted on the way in.
    EXPECT_EQ(engine::SetField(*w.garage, "wheels", Value(std::vector<engine::Component*>{wheel})).error(),
              "");
    EXPECT_EQ(w.garage->wheels, std::vector<Wheel*>{wheel});
    EXPECT_EQ(engine::ValueToText(*engine::GetField(*w.garage, "frontWheel")), "Wheel on Car");
}

struct BadSet {
    const char* field;
    Value value;
    const char* error;
};

class BadFieldSet : public testing::TestWithParam<BadSet> {};

TEST_P(BadFieldSet, ClearErrorAndNothingChanges) {
    World w;
    // Set to something other than the default 0, so that an unwanted reset would be noticed as
    // well as an unwanted write.
    w.garage->selectedIndex = 7;
    GameObject* plain = w.engine.CreateGameObject("Plain");
    Value v = GetParam().value;
    // The table is built before any engine exists, so its object case can only carry a null
    // pointer of the right kind. It is swapped for a live object without a Wheel, whose name Plain
    // appears in the expected text.
    if (std::holds_alternative<GameObject*>(v)) v = plain;
    auto set = engine::SetField(*w.garage, GetParam().field, v);
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.error(), GetParam().error);
    EXPECT_EQ(w.garage->selectedIndex, 7);
    EXPECT_EQ(w.garage->frontWheel, nullptr);
}

// The conversions go one way: an int is accepted for a float, but a float is refused for an int,
// and an int is no bool.
INSTANTIATE_TEST_SUITE_P(Table, BadFieldSet,
                         testing::Values(BadSet{"selectedIndex", Value(std::string("3")),
                                                "Garage.field selectedIndex: expected an int, got a string"},
                                         BadSet{"selectedIndex", Value(2.5f),
                                                "Garage.field selectedIndex: expected an int, got a float"},
                                         BadSet{"missing", Value(1), "Garage has no field \"missing\""},
                                         BadSet{"frontWheel", Value(static_cast<GameObject*>(nullptr)),
                                                "Garage.field frontWheel: object Plain has no Wheel"},
                                         BadSet{"open", Value(5),
                                                "Garage.field open: expected a bool, got an int"}));

TEST(Reflect, InvokeOperationsByName) {
    World w;
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "NextCar").error(), "");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "SetQuality", Value(2)).error(), "");
    // The int argument is converted for the float parameter, which the check on price confirms
    // below.
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "SetVolume", Value(1)).error(), "");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "SetName", Value(std::string("Ali"))).error(), "");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "Target", Value(w.object)).error(), "");
    EXPECT_EQ(w.garage->nextCalls, 1);
    EXPECT_EQ(w.garage->quality, 2);
    EXPECT_FLOAT_EQ(w.garage->price, 1.0f);
    EXPECT_EQ(w.garage->lastName, "Ali");
    EXPECT_EQ(w.garage->lastTarget, w.object);
}

// Covers the four refusals: unknown name, wrong kind, missing argument and unwanted argument. The
// members are read at the end to show that no method was called.
TEST(Reflect, WrongOperationCallsGiveClearErrors) {
    World w;
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "Fly").error(), "Garage has no operation \"Fly\"");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "SetQuality", Value(std::string("high"))).error(),
              "Garage.operation SetQuality: expected an int, got a string");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "SetQuality").error(),
              "Garage.SetQuality needs an int argument");
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "NextCar", Value(1)).error(),
              "Garage.NextCar takes no argument (got int)");
    EXPECT_EQ(w.garage->quality, -1);
    EXPECT_EQ(w.garage->nextCalls, 0);
}

TEST(Reflect, RoutineOperationsStartOnTheComponent) {
    World w;
    EXPECT_EQ(engine::InvokeOperation(*w.garage, "ConfirmBuy").error(), "");
    // The routine is waiting at its NextFrame, so it counts as running; a single tick carries it
    // to the end.
    EXPECT_EQ(w.engine.runningRoutineCount(), 1u);
    w.engine.Tick(1.0f / 60);
    EXPECT_TRUE(w.garage->routineRan);
}

TEST(Reflect, DerivedTypesInheritAndOverride) {
    World w;
    auto* tuned = w.engine.CreateGameObject("Tuned")->AddComponent<TunedGarage>();
    EXPECT_EQ(engine::SetField(*tuned, "selectedIndex", Value(4)).error(), "");
    EXPECT_EQ(tuned->selectedIndex, 4);
    EXPECT_EQ(engine::InvokeOperation(*tuned, "NextCar").error(), "");
    // 10 and not 11: the derived operation replaces the base one and does not run in addition to
    // it.
    EXPECT_EQ(tuned->nextCalls, 10);
    EXPECT_TRUE(tuned->Type().IsA("Garage"));
    // A lookup by the base type name also finds a component of a derived type.
    EXPECT_EQ(tuned->gameObject()->GetComponent("Garage"), tuned);
}

TEST(Reflect, DerivedTypeWithoutReflectInheritsTheBase) {
    World w;
    auto* plain = w.engine.CreateGameObject("Plain")->AddComponent<PlainGarage>();
    // The type keeps its own name although its fields and operations all come from Garage.
    EXPECT_EQ(plain->Type().name(), "PlainGarage");
    EXPECT_TRUE(plain->Type().IsA("Garage"));
    EXPECT_EQ(engine::InvokeOperation(*plain, "SetQuality", Value(2)).error(), "");
    EXPECT_EQ(plain->quality, 2);
}

TEST(Reflect, BoundListenersCallByNameAndWatchTheirComponent) {
    World w;
    // Three forms of listener: without an argument, with an int supplied at each call, and with a
    // value fixed at binding time.
    auto next = engine::BindOperation(*w.garage, "NextCar");
    auto quality = engine::BindOperation<int>(*w.garage, "SetQuality");
    auto fixed = engine::BindOperation(*w.garage, "SetQuality", Value(5));
    next();
    quality(3);
    EXPECT_EQ(w.garage->quality, 3);
    fixed();
    EXPECT_EQ(w.garage->quality, 5);
    // BindOperation accepts an unknown name and reports it only when the listener is called, by
    // throwing.
    auto missing = engine::BindOperation(*w.garage, "Fly");
    EXPECT_THROW(missing(), std::runtime_error);
    // TryBindOperation gives the answer at binding time instead, as an empty result for an unknown
    // name or a kind that does not fit. An int offered to an operation without arguments is
    // refused, while an int for the float of SetVolume is accepted.
    EXPECT_FALSE(engine::TryBindOperation(*w.garage, "Fly", ValueKind::None));
    EXPECT_FALSE(engine::TryBindOperation(*w.garage, "SetQuality", ValueKind::String));
    EXPECT_FALSE(engine::TryBindOperation(*w.garage, "NextCar", ValueKind::Int));
    EXPECT_TRUE(engine::TryBindOperation(*w.garage, "SetVolume", ValueKind::Int));
    auto bound = engine::TryBindOperation(*w.garage, "SetQuality", ValueKind::Int);
    ASSERT_TRUE(bound);
    (*bound)(Value(1));
    EXPECT_EQ(w.garage->quality, 1);
    // From here on w.garage must not be used; the listener bound earlier has to notice by itself
    // that its component is gone.
    w.engine.Destroy(w.garage);
    w.engine.Tick(1.0f / 60);
    EXPECT_NO_THROW(next());  // the component is gone: nothing happens
}

// One text to parse for a given kind. The printed form is compared only when ok is true, so the
// refused cases leave it empty.
struct TextCase {
    ValueKind kind;
    const char* text;
    bool ok;
    const char* printed;
};

class TextParse : public testing::TestWithParam<TextCase> {};

TEST_P(TextParse, FromText) {
    const TextCase& c = GetParam();
    auto v = engine::ValueFromText(c.kind, c.text);
    ASSERT_EQ(v.ok(), c.ok) << c.text << ": " << v.error();
    if (c.ok) {
        EXPECT_EQ(engine::ValueToText(*v), c.printed);
    }
}

// The whole text has to fit the kind: 4x has a tail, 99999999999 is beyond an int, nan is no
// accepted float and 1,2 lacks a component. A colour without alpha becomes opaque, so #00FF00
// prints as #00FF00FF. An object cannot be made from text, even by the name of a type.
INSTANTIATE_TEST_SUITE_P(Table, TextParse,
                         testing::Values(TextCase{ValueKind::Int, "42", true, "42"},
                                         TextCase{ValueKind::Int, "-7", true, "-7"},
                                         TextCase{ValueKind::Int, "4x", false, ""},
                                         TextCase{ValueKind::Int, "99999999999", false, ""},
                                         TextCase{ValueKind::Float, "0.5", true, "0.5"},
                                         TextCase{ValueKind::Float, "nan", false, ""},
                                         TextCase{ValueKind::Bool, "true", true, "true"},
                                         TextCase{ValueKind::Bool, "yes", false, ""},
                                         TextCase{ValueKind::String, "سلام", true, "سلام"},
                                         TextCase{ValueKind::Vec3, "(1, 2.5, -3)", true, "(1, 2.5, -3)"},
                                         TextCase{ValueKind::Vec3, "1,2", false, ""},
                                         TextCase{ValueKind::Color, "#00FF00", true, "#00FF00FF"},
                                         TextCase{ValueKind::Object, "Garage", false, ""}));

}  // namespace
