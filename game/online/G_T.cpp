/*
 * Redeems a gift code over the network and credits the amount the server grants. Pross starts the
 * CallGT coroutine, which posts the code through GameServer, waits, and sorts the reply into no
 * connection, refusal or grant. ParseAmount makes the last decision: only text that is a whole
 * number reaches the Wallet.
 */
#include "game/online/G_T.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Need.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Wallet.h"
#include "game/extras/DeviceIdUtility.h"
#include "game/online/GameServer.h"
#include "game/online/OnlineTexts.h"

namespace game {

namespace {

constexpr char kOwner[] = "G_T";
}  // namespace

void G_T::Reflect(engine::TypeBuilder<G_T>& t) {
    t.Field("Dollars", &G_T::Dollars)
        .Field("GF", &G_T::GF)
        .Field("GM", &G_T::GM)
        .Field("GL", &G_T::GL)
        .Field("txt", &G_T::txt)
        .Op("Pross", &G_T::Pross)
        .Op("CallGT", &G_T::CallGT);
}

// "500" gives 500 and "-20" gives -20, while "", "-", "+5" and "5 " give nullopt. "2147483648"
// passes the digit check but is one above the 32-bit maximum, so from_chars reports an error.
std::optional<int32_t> G_T::ParseAmount(std::string_view text) {
    std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void G_T::Pross() {
    StartCoroutine(CallGT());
}

engine::Routine G_T::CallGT() {
    // Shown for the length of the request and hidden again before the reply is examined, so no
    // outcome leaves it on.
    engine::Need(GL, kOwner, "GL").SetActive(true);
    engine::HttpRequest request =
        GameServer::Post(engine(), GameServer::Gift,
                         {{"DWDJDADNWDMANDKADJWODUFF", DeviceIdUtility::GetAndroidId(engine())},
                          {"POITQFDGWDBQDNDBYCAYSGC", engine::Need(GF, kOwner, "GF").text()}});
    co_await request;
    const std::string reply = GameServer::ReplyText(request);
    GL->SetActive(false);
    engine::Need(GM, kOwner, "GM").SetActive(true);
    // The field is emptied whatever the outcome, so another try needs the code typed again.
    GF->SetText("");
    engine::Text& message = engine::Need(txt, kOwner, "txt");
    // A network error arrives here as an empty text, which lacks the marker and so ends in the
    // same message as any other unusable reply.
    if (reply.find(":[{") == std::string::npos) {
        message.text = OnlineTexts::NoConnection;
        co_return;
    }
    auto record = GameServer::FirstRecord(reply, "STATE");
    if (!record) {
        message.text = OnlineTexts::NoConnection;  // not the record: nothing granted
        co_return;
    }
    // A record without a text MSG is handled like an explicit "ERROR": both end as a plain
    // refusal.
    const std::string msg = GameServer::TextMember(*record, "MSG").value_or("ERROR");
    std::optional<int32_t> amount = msg == "ERROR" ? std::nullopt : ParseAmount(msg);
    if (!amount) {
        // A Persian text in place of the amount is the server explaining a refusal (too many wrong codes in
        // a row): shown as it came. Anything else is a plain refusal.
        const bool explained = std::any_of(msg.begin(), msg.end(), [](char c) { return (c & 0x80) != 0; });
        message.text = explained ? msg : std::string(OnlineTexts::GiftRefused);
        co_return;
    }
    // Paid in before the display is refreshed, so that the refresh can pick up the new balance.
    Wallet(GameData::Of(engine()), &engine().log()).PayIn(*amount);
    if (Dollars) Dollars->GetDollar();
    // The server's own text is shown, not the parsed number: "007" pays 7 but reads 007.
    message.text = std::string(OnlineTexts::GiftGrantedBefore) + msg + OnlineTexts::GiftGrantedAfter;
}

}  // namespace game
