/*
 * Types cheat codes into the airport's panel and reads their effects off the player's car: its
 * height, turn, scale, hidden parts, textures and tilt. CheatRun boots the game and enters the map
 * once, and Type then goes through the panel's own button, text field and accept button. The long
 * test plays its codes one after another on the same car, so their effects pile up and the order
 * of its steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/challenges/CheatCode.h"
#include "game/garage/Customizeation_V3.h"
#include "tests/content/challenges/ChallengeGame.h"

namespace {

using challengetest::ChallengeGame;

// The airport, its player-car lookup done, and the panel's code typed as a player types it.
struct CheatRun : ChallengeGame {
    CheatRun() {
        Boot();
        Run("call LoadingScript.LoadLevel Airport\nwaitscene Airport 10\nwait 2.5");
    }
    void Type(const std::string& code) {
        // The click opens the panel, so it should be closed before the call. The quotes keep
        // leading and trailing spaces and let an empty code through, and the last frame lets the
        // effect show.
        Run("click CheatCodeCanvas/CheatCodeButton\ntype CheatCodeCanvas/CheatCodePanel/InputTXT \"" + code +
            "\"\nclick CheatCodeCanvas/CheatCodePanel/Acsept\nframes 1");
    }
    engine::GameObject& root() { return *car()->gameObject(); }
    engine::GameObject& chassis() { return *root().Find("Chassis"); }
    game::Customizeation_V3* look() { return root().GetComponent<game::Customizeation_V3>(); }
    int LiveProjectors() {
        int n = 0;
        for (auto* p : root().GetComponentsInChildren<engine::Projector>(true)) n += p->enabled() ? 1 : 0;
        return n;
    }
    // The y of the car's up vector is the cosine of its angle to the vertical: about 0.966 gives
    // 15 degrees. The clamp keeps rounding from pushing the value past 1, where acos gives NaN.
    float TiltDegrees() {
        const glm::vec3 up = car()->transform()->rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    }
};

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(CheatCodes, NearMissesDoNothingAndLeaveThePanelOpen) {
    CheatRun run;
    ASSERT_NE(run.car(), nullptr);
    const glm::vec3 at = run.car()->transform()->position();
    // Capitals, a space at either end and an extra letter all spoil a code: the match is exact.
    for (const char* typed : {"Zuli", "zuli ", "ZULI", " vensa", "vensaa", ""}) {
        SCOPED_TRACE(typed);
        run.Type(typed);
        EXPECT_EQ(run.Ask("active CheatCodeCanvas/CheatCodePanel"), "1");
        EXPECT_EQ(run.Ask("text CheatCodeCanvas/CheatCodePanel/InputTXT"), typed);
        // The height would jump by 250 if "zuli" were accepted; one metre leaves room for the car
        // settling on its springs.
        EXPECT_LT(std::abs(run.car()->transform()->position().y - at.y), 1.0f);
        EXPECT_FLOAT_EQ(run.car()->transform()->localScale().x, 1.0f);
        // A refused code leaves the panel open, and the next Type begins by opening it.
        run.Run("click CheatCodeCanvas/CheatCodePanel/Close");
    }
}

TEST(CheatCodes, EveryWordDoesItsTrick) {
    CheatRun run;
    ASSERT_NE(run.car(), nullptr);
    ASSERT_NE(run.look(), nullptr);
    // An accepted code closes the panel and empties its text field, ready for the next one.
    auto closed = [&] {
        EXPECT_EQ(run.Ask("active CheatCodeCanvas/CheatCodePanel"), "0");
        EXPECT_EQ(run.Ask("text CheatCodeCanvas/CheatCodePanel/InputTXT"), "");
    };

    const float ground = run.car()->transform()->position().y;
    run.Type("zuli");
    closed();
    // The car is already falling during the frames run by Type, hence the tolerance of 2.
    EXPECT_NEAR(run.car()->transform()->position().y, ground + 250.0f, 2.0f);
    run.Run("wait 9");  // back down

    run.Type("pemoru");
    closed();
    for (const char* wheel : {"Default_FL", "Default_FR", "Default_RL", "Default_RR"})
        EXPECT_FALSE(run.root().Find(wheel)->activeSelf()) << wheel;
    // A look may lack separate tyre objects, so each pointer is checked before use.
    for (engine::GameObject* tyre :
         {run.look()->FL_Tire, run.look()->FR_Tire, run.look()->RL_Tire, run.look()->RR_Tire})
        if (tyre) {
            EXPECT_FALSE(tyre->activeSelf());
        }

    run.Type("kitra");
    EXPECT_LT(
        AngleBetween(run.chassis().transform()->rotation(), glm::quat(glm::radians(glm::vec3(0, 0, 180)))),
        1.0f);
    // The turn replaces the earlier one. Added to the half turn about z left by "kitra", a half
    // turn about y would come out as one about x, and this check would fail.
    run.Type("morik");
    EXPECT_LT(
        AngleBetween(run.chassis().transform()->rotation(), glm::quat(glm::radians(glm::vec3(0, 180, 0)))),
        1.0f);

    run.Type("dulse");
    for (auto* mesh : run.chassis().GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_FALSE(mesh->enabled());
    if (run.look()->PelakFront) {
        EXPECT_FALSE(run.look()->PelakFront->activeSelf());
    }
    if (run.look()->PelakRear) {
        EXPECT_FALSE(run.look()->PelakRear->activeSelf());
    }
    if (run.look()->BehindWindowSprite) {
        EXPECT_FALSE(run.look()->BehindWindowSprite->enabled());
    }

    // Without a lit projector beforehand, the count of zero below would prove nothing.
    ASSERT_GT(run.LiveProjectors(), 0) << "the car's lights are projectors";
    run.Type("vensa");
    closed();
    EXPECT_FLOAT_EQ(run.car()->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(run.car()->transform()->localScale().z, 0.5f);
    EXPECT_EQ(run.LiveProjectors(), 0);
    // Halving again would give 0.25.
    run.Type("vensa");
    EXPECT_FLOAT_EQ(run.car()->transform()->localScale().y, 0.5f) << "twice is still half";
    run.Run("call CheatCode.DisableVensa");
    EXPECT_FLOAT_EQ(run.car()->transform()->localScale().y, 1.0f);
    EXPECT_EQ(static_cast<size_t>(run.LiveProjectors()),
              run.root().GetComponentsInChildren<engine::Projector>(true).size())
        << "every projector on again";
    // Undoing twice must leave the scale at 1; a plain doubling would make it 2.
    run.Run("call CheatCode.DisableVensa");
    EXPECT_FLOAT_EQ(run.car()->transform()->localScale().x, 1.0f) << "undoing without the code";

    run.Type("quarnivelo");
    auto* codes = run.engine.FindObjectOfType<game::CheatCode>();
    for (engine::Renderer* body : run.look()->BodyRendrers)
        if (body) {
            EXPECT_EQ(body->material()->GetTexture("_DiffuseMap"), codes->DecalMolvek);
        }
    if (run.look()->BehindWindowSprite) {
        EXPECT_EQ(run.look()->BehindWindowSprite->sprite, codes->WinMolvek);
        EXPECT_EQ(run.look()->BehindWindowSprite->transform()->localScale(), glm::vec3(0.25f, 0.25f, 0.1f));
    }

    // The car stands still on the hand brake first, so that the tilt measured below comes from the
    // code and not from driving.
    run.Run("drive handbrake 1\nwait 2");
    run.Type("telbo");
    float most = 0.0f;
    // The peak over 75 frames is kept, since the car may have swung back by the last one.
    for (int i = 0; i < 75; ++i) {
        run.Run("frames 1");
        most = std::max(most, run.TiltDegrees());
    }
    EXPECT_GT(most, 15.0f) << "tilted a second after the code";
}

}  // namespace
