/*
 * Replicates a car's whole customization from its owner to the other devices. The owner's
 * OnStartLocalPlayer reads the stored options and sends them in one command; the handler unpacks
 * them into synced variables, and each variable's hook passes its change to the Customizeation_V3
 * on the same object. ApplyAll replays the current values on remote cars at Start. The command has
 * no field names, so its writer and its handler must agree on the order: plate string, 15
 * integers, 5 floats, 7 colours.
 */
#include "game/multiplayer/NetSync.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

namespace {

// Takes the distance from '0', so '7' gives 7; other characters throw rather than yield a number
// outside 0 to 9.
int Digit(char c) {
    if (c < '0' || c > '9')
        throw std::invalid_argument(std::string("plate character '") + c + "' is not a digit");
    return c - '0';
}

// The change hook that hands a variable's new value to one applier operation.
template <class T, class Apply>
void Forward(NetSync* self, engine::SyncVar<T>& variable, Apply apply) {
    // The hook looks up customization when it runs, not when it is set: the constructor installs
    // it before Awake has filled the pointer. Without an applier the change is only stored in the
    // variable.
    variable.SetHook([self, apply](const T&, const T& now) {
        if (self->customization) apply(*self->customization, now);
    });
}

}  // namespace

NetSync::NetSync() {
    // Registers 28 variables in all, grouped by type because each loop's pointer list must share
    // one type.
    RegisterSync(Pelak);
    for (auto* v :
         {&PelakAlphabet, &SpoilerID, &RingID, &EgzozID, &BokselBandID, &HoodID, &RoofID, &CoverID,
          &PolicyLightID, &DecalID, &BehindWindowID, &EmojiID, &ActivePelakID, &BodyCubeID, &AvizAynehID})
        RegisterSync(*v);
    for (auto* v : {&BodyReflectValue, &FrontSuspension, &RearSuspension, &FrontCamber, &RearCamber})
        RegisterSync(*v);
    for (auto* v :
         {&BodyColor, &DecalColor, &RimColor, &SpoilerColor, &DashboardColor, &WindowColor, &HeadlightColor})
        RegisterSync(*v);

    // The plate needs its own hook, since its string is first split into digits for two applier
    // calls.
    Pelak.SetHook([this](const std::string& o, const std::string& n) { OnPelakChanged(o, n); });
    // Each hook passes its new value on to the applier.
    Forward(this, PelakAlphabet, [](Customizeation_V3& c, const auto& v) { c.ChangePelakAlphabets(v); });
    Forward(this, SpoilerID, [](Customizeation_V3& c, const auto& v) { c.ChangeSpoiler(v); });
    Forward(this, RingID, [](Customizeation_V3& c, const auto& v) { c.ChangeRing(v); });
    Forward(this, EgzozID, [](Customizeation_V3& c, const auto& v) { c.ChangeEgzoz(v); });
    Forward(this, BokselBandID, [](Customizeation_V3& c, const auto& v) { c.ChangeBokselBand(v); });
    Forward(this, HoodID, [](Customizeation_V3& c, const auto& v) { c.ChangeHood(v); });
    Forward(this, RoofID, [](Customizeation_V3& c, const auto& v) { c.ChangeRoof(v); });
    Forward(this, CoverID, [](Customizeation_V3& c, const auto& v) { c.ChangeCovers(v); });
    Forward(this, PolicyLightID, [](Customizeation_V3& c, const auto& v) { c.ChangePolicyLight(v); });
    Forward(this, DecalID, [](Customizeation_V3& c, const auto& v) { c.ChangeDecal(v); });
    Forward(this, BehindWindowID, [](Customizeation_V3& c, const auto& v) { c.ChangeBehindWindowSprite(v); });
    Forward(this, EmojiID, [](Customizeation_V3& c, const auto& v) { c.ChangeEmoji(v); });
    Forward(this, ActivePelakID, [](Customizeation_V3& c, const auto& v) { c.ActiveAndDecativePelak(v); });
    Forward(this, AvizAynehID, [](Customizeation_V3& c, const auto& v) { c.ChangeAvizAyneh(v); });
    // The body finish is two variables but one applier call.
    BodyCubeID.SetHook([this](int32_t, int32_t n) {
        // Pairs the incoming number with the current reflect value: if 2 arrives while the value
        // is 0.3, the applier gets (2, 0.3). When both variables change, the applier is called
        // once for each.
        if (customization) customization->ChangeBodyReflect(n, BodyReflectValue.get());
    });
    BodyReflectValue.SetHook([this](float, float n) {
        if (customization) customization->ChangeBodyReflect(BodyCubeID.get(), n);
    });
    Forward(this, FrontSuspension, [](Customizeation_V3& c, const auto& v) { c.ChangeFrontSuspension(v); });
    Forward(this, RearSuspension, [](Customizeation_V3& c, const auto& v) { c.ChangeRearSuspension(v); });
    Forward(this, FrontCamber, [](Customizeation_V3& c, const auto& v) { c.ChangeFrontCamber(v); });
    Forward(this, RearCamber, [](Customizeation_V3& c, const auto& v) { c.ChangeRearCamber(v); });
    Forward(this, BodyColor, [](Customizeation_V3& c, const auto& v) { c.ChangeBodyColor(v); });
    Forward(this, DecalColor, [](Customizeation_V3& c, const auto& v) { c.ChangeDecalsColor(v); });
    Forward(this, RimColor, [](Customizeation_V3& c, const auto& v) { c.ChangeRimColor(v); });
    Forward(this, SpoilerColor, [](Customizeation_V3& c, const auto& v) { c.ChangeSpoilerColor(v); });
    Forward(this, DashboardColor, [](Customizeation_V3& c, const auto& v) { c.ChangeDashboardColor(v); });
    Forward(this, WindowColor, [](Customizeation_V3& c, const auto& v) { c.ChangeWindowColor(v); });
    Forward(this, HeadlightColor, [](Customizeation_V3& c, const auto& v) { c.ChangeHeadLightColor(v); });

    // Reads the whole message into locals before it touches a variable, so the car never takes on
    // half of a broken message.
    cmdSetAll_ = RegisterCommand("CmdSetAllCustomizations", [this](engine::NetReader& r) {
        const std::string pelak = r.ReadString(64);
        int32_t ints[15];
        // Read in the order the sender wrote them; ints[0] is the plate letter, ints[1] the
        // spoiler and ints[2] the ring.
        for (int32_t& i : ints) i = static_cast<int32_t>(r.ReadVarIntIn(INT32_MIN, INT32_MAX));
        float floats[5];
        for (float& f : floats) f = r.ReadFloat();
        engine::Color colours[7];
        for (engine::Color& c : colours) c = r.ReadColor();
        // One check covers the reads above; on failure all variables keep their old values.
        if (!r.ok()) return false;
        Pelak.Set(pelak);
        // This list repeats the order of the sender's integers, so ints[2] lands in RingID. A new
        // option has to be added at the same place here and in the sender, and the counts of 15
        // raised with it.
        engine::SyncVar<int32_t>* intVars[] = {&PelakAlphabet, &SpoilerID,  &RingID,         &EgzozID,
                                               &BokselBandID,  &HoodID,     &RoofID,         &CoverID,
                                               &PolicyLightID, &DecalID,    &BehindWindowID, &EmojiID,
                                               &ActivePelakID, &BodyCubeID, &AvizAynehID};
        for (int i = 0; i < 15; ++i) intVars[i]->Set(ints[i]);
        // The same pairing by position: floats[0] is the reflect value, followed by front and rear
        // suspension, then front and rear camber.
        engine::SyncVar<float>* floatVars[] = {&BodyReflectValue, &FrontSuspension, &RearSuspension,
                                               &FrontCamber, &RearCamber};
        for (int i = 0; i < 5; ++i) floatVars[i]->Set(floats[i]);
        // colours[4] is the dashboard colour, which the owner fills from the stored interior
        // colour.
        engine::SyncVar<engine::Color>* colourVars[] = {&BodyColor,     &DecalColor,     &RimColor,
                                                        &SpoilerColor,  &DashboardColor, &WindowColor,
                                                        &HeadlightColor};
        for (int i = 0; i < 7; ++i) colourVars[i]->Set(colours[i]);
        return true;
    });
}

// Fetches the applier once; it stays null on an object without one, and the hooks and ApplyAll
// then do nothing.
void NetSync::Awake() {
    customization = GetComponent<Customizeation_V3>();
    // Hooks may run before the applier's own start (a spawn's initial state).
    if (customization) customization->BuildArrays();
}

// The local player's car is skipped, and so is a car with netId 0, so both keep the look they
// already have.
void NetSync::Start() {
    // The applier's start dressed the car as this device's chosen car; a remote car wears its owner's.
    if (!isLocalPlayer() && netId() != 0) ApplyAll();
}

// Pushes the current values again without waiting for a change, because hooks that ran before
// Start may have had their result overwritten. Plate, parts and body finish are applied
// unconditionally; suspension, camber and colours only when they differ from their initial value.
void NetSync::ApplyAll() {
    if (!customization) return;
    // The old plate can be passed as empty because OnPelakChanged does not use its first argument.
    OnPelakChanged({}, Pelak.get());
    customization->ChangePelakAlphabets(PelakAlphabet);
    customization->ChangeSpoiler(SpoilerID);
    customization->ChangeRing(RingID);
    customization->ChangeEgzoz(EgzozID);
    customization->ChangeBokselBand(BokselBandID);
    customization->ChangeHood(HoodID);
    customization->ChangeRoof(RoofID);
    customization->ChangeCovers(CoverID);
    customization->ChangePolicyLight(PolicyLightID);
    customization->ChangeDecal(DecalID);
    customization->ChangeBehindWindowSprite(BehindWindowID);
    customization->ChangeEmoji(EmojiID);
    customization->ActiveAndDecativePelak(ActivePelakID);
    customization->ChangeAvizAyneh(AvizAynehID);
    // One call is enough here, as both halves of the finish are already known.
    customization->ChangeBodyReflect(BodyCubeID, BodyReflectValue);
    // Values still at their initial state were never sent; the template's own stay.
    auto set = [](const engine::SyncVar<engine::Color>& v) {
        // The clear colour marks a colour that was not received. The owner's white fallback
        // differs from it and is therefore applied.
        return !engine::NetEqual(v.get(), engine::Color::Clear());
    };
    // Zero means not received. For an unchanged suspension the owner sends 0.5, which passes this
    // test; for an unchanged camber it sends 0, which does not, so that camber stays as the
    // template has it.
    if (FrontSuspension.get() != 0.0f) customization->ChangeFrontSuspension(FrontSuspension);
    if (RearSuspension.get() != 0.0f) customization->ChangeRearSuspension(RearSuspension);
    if (FrontCamber.get() != 0.0f) customization->ChangeFrontCamber(FrontCamber);
    if (RearCamber.get() != 0.0f) customization->ChangeRearCamber(RearCamber);
    if (set(BodyColor)) customization->ChangeBodyColor(BodyColor);
    if (set(DecalColor)) customization->ChangeDecalsColor(DecalColor);
    if (set(RimColor)) customization->ChangeRimColor(RimColor);
    if (set(SpoilerColor)) customization->ChangeSpoilerColor(SpoilerColor);
    if (set(DashboardColor)) customization->ChangeDashboardColor(DashboardColor);
    if (set(WindowColor)) customization->ChangeWindowColor(WindowColor);
    if (set(HeadlightColor)) customization->ChangeHeadLightColor(HeadlightColor);
}

void NetSync::OnPelakChanged(const std::string&, const std::string& newValue) {
    // Eight characters are needed, seven digits and the frame; the empty initial string stops
    // here, and characters after the eighth are ignored.
    if (newValue.size() <= 7 || !customization) return;
    int d[7];
    // For "12345678" the numbers are 1 to 7 and the frame is 8. Every character is converted
    // before the applier is called.
    for (int i = 0; i < 7; ++i) d[i] = Digit(newValue[static_cast<size_t>(i)]);
    const int frame = Digit(newValue[7]);
    customization->ChangePelakNumbers(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    customization->ChangeGhabPelak(frame);
}

// Collects the selected car's stored options, puts a default where the player changed nothing, and
// sends the lot once. The small lambdas all build their keys from the same car index, so one call
// cannot mix the options of two cars.
void NetSync::OnStartLocalPlayer() {
    DATA& data = GameData::Of(engine());
    const int s = data.GetInt("CAR_Selected");
    auto key = [s](std::string_view suffix) { return DATA::CarKey(s, suffix); };
    auto i = [&](std::string_view suffix) { return data.GetInt(key(suffix)); };
    // Position 3 is missing from the string because it is the plate letter and travels as a
    // separate number. Each stored position must be a single digit: a 12 would add two characters
    // and shift all that follow.
    std::string pelak;
    for (const char* position : {"1", "2", "4", "5", "6", "7", "8"})
        pelak += std::to_string(i(std::string(DATA::Option_Pelak) + position));
    // The frame becomes the eighth character, the one OnPelakChanged reads at index 7.
    pelak += std::to_string(i(DATA::Option_GhabPelak));
    const float stored = data.GetFloat(key(DATA::Option_BodyReflectValue));
    // A stored 0 counts as not set and is sent as 0.3; a stored 0.8 is sent as it is.
    const float reflect = stored == 0.0f ? 0.3f : stored;
    auto flagged = [&](std::string_view flag, std::string_view value, float otherwise) {
        // The flag decides, not the value, so a suspension the player really set to 0 is told
        // apart from one never changed.
        return data.GetBool(key(flag)) ? data.GetFloat(key(value)) : otherwise;
    };
    auto colour = [&](std::string_view flag, std::string_view value, engine::Color otherwise) {
        return data.GetBool(key(flag)) ? data.GetColor(key(value)) : otherwise;
    };
    const engine::Color white = engine::Color::White();
    // The arguments are matched by position only, and neighbours share a type, so two swapped
    // options would compile and dress the car wrongly.
    CmdSetAllCustomizations(
        pelak, i(std::string(DATA::Option_Pelak) + "3"), i(DATA::Option_Spoiler), i(DATA::Option_Ring),
        i(DATA::Option_Egzoz), i(DATA::Option_BokselBand), i(DATA::Option_Hoods), i(DATA::Option_Roofs),
        i(DATA::Option_FarmoonCover), i(DATA::Option_PolicyLight), i(DATA::Option_Decals),
        i(DATA::Option_BehindWindowSprite), i(DATA::Option_EmojiDash), i(DATA::Option_ActivePelak),
        i(DATA::Option_BodyCubeValue), i(DATA::Option_AvizAyneh), reflect,
        flagged(DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension, 0.5f),
        flagged(DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension, 0.5f),
        flagged(DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber, 0.0f),
        flagged(DATA::Option_RearCamberChanged, DATA::Option_RearCamber, 0.0f),
        colour(DATA::Option_BodyColored, DATA::Option_BodyColor, white),
        colour(DATA::Option_DecalsColored, DATA::Option_DecalsColor, white),
        colour(DATA::Option_RimColored, DATA::Option_RimColor, white),
        colour(DATA::Option_SpoilerColored, DATA::Option_SpoilerColor, white),
        colour(DATA::Option_InteriorColored, DATA::Option_InteriorColor,
               engine::Color(0.5f, 0.5f, 0.5f, 1.0f)),
        colour(DATA::Option_WindowColored, DATA::Option_WindowColor, engine::Color(0.0f, 0.0f, 0.0f, 0.5f)),
        colour(DATA::Option_HeadLightColored, DATA::Option_HeadLightColor, white));
}

// Packs its arguments into one message, grouped by type, for the handler registered in the
// constructor. It changes no variable itself; that is left to the handler.
void NetSync::CmdSetAllCustomizations(const std::string& _pelak, int _pelakAlphabet, int _spoiler, int _ring,
                                      int _egzoz, int _boksel, int _hood, int _roof, int _cover, int _policy,
                                      int _decal, int _behindWindow, int _emoji, int _activePelak,
                                      int _bodyCube, int _aviz, float _reflect, float _frontSusp,
                                      float _rearSusp, float _frontCamber, float _rearCamber,
                                      const engine::Color& _bodyCol, const engine::Color& _decalCol,
                                      const engine::Color& _rimCol, const engine::Color& _spoilerCol,
                                      const engine::Color& _dashCol, const engine::Color& _winCol,
                                      const engine::Color& _headCol) {
    engine::NetWriter w;
    w.WriteString(_pelak);
    // The order must equal the handler's intVars list, because only the position tells which
    // option a number belongs to.
    for (int v : {_pelakAlphabet, _spoiler, _ring, _egzoz, _boksel, _hood, _roof, _cover, _policy, _decal,
                  _behindWindow, _emoji, _activePelak, _bodyCube, _aviz})
        w.WriteVarInt(v);
    for (float f : {_reflect, _frontSusp, _rearSusp, _frontCamber, _rearCamber}) w.WriteFloat(f);
    for (const engine::Color* c :
         {&_bodyCol, &_decalCol, &_rimCol, &_spoilerCol, &_dashCol, &_winCol, &_headCol})
        w.WriteColor(*c);
    // Uses the id that RegisterCommand returned in the constructor, which ties this message to its
    // handler.
    SendCommand(cmdSetAll_, w);
}

void NetSync::Reflect(engine::TypeBuilder<NetSync>& t) {
    t.Base<engine::NetworkBehaviour>();
    // Only the applier pointer is listed; the synced variables are registered in the constructor
    // instead.
    VORNIK_FIELDS(t, customization);
}

}  // namespace game
