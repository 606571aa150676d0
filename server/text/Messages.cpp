/*
 * Writes the player messages in logical-order Persian and converts them through PersianText, so
 * callers receive text that is ready to draw and must not convert it again.
 */
#include "server/text/Messages.h"

#include "server/text/PersianText.h"

namespace vornik::server {
namespace {

// Each text goes through ToVisual exactly once; a literal typed in visual order would come out
// reversed.
Messages Build() {
    auto v = [](const char* logical) { return PersianText::ToVisual(logical); };
    Messages m;
    m.registered = v("ثبت نام با موفقیت انجام شد ! اکنون وارد حساب خود شوید.");
    // The limits are plain text here: 3 to 20 repeats TextRules::IsValidUsername, and changing the
    // rule means editing this sentence too.
    m.usernameInvalid = v("نام کاربری باید 3 تا 20 حرف انگلیسی، عدد یا _ . - باشد.");
    m.emailInvalid = v("ایمیل وارد شده معتبر نیست.");
    m.passwordInvalid = v("رمز عبور باید بین 6 تا 64 حرف باشد.");
    m.usernameTaken = v("این نام کاربری قبلا ثبت شده است.");
    m.loginFailed = v("نام کاربری یا رمز عبور اشتباه است.");
    m.tooManyAttempts = v("تلاش های ناموفق زیاد بود ، چند دقیقه دیگر دوباره امتحان کنید.");
    m.tooManyRegistrations = v("ثبت نام های زیادی از این شبکه انجام شد ، کمی بعد دوباره امتحان کنید.");
    m.tooManyGiftCodes = v("کدهای اشتباه زیادی وارد شد ، کمی بعد دوباره امتحان کنید.");
    m.noSave = v("هیچ ذخیره ای برای این حساب وجود ندارد.");
    m.itemsInvalid = v("اطلاعات ذخیره معتبر نیست.");
    m.itemsTooLarge = v("حجم اطلاعات ذخیره بیش از حد مجاز است.");
    m.dollarsInvalid = v("مقدار پول معتبر نیست.");
    m.badRequest = v("درخواست نامعتبر است.");
    m.tooLarge = v("حجم درخواست بیش از حد مجاز است.");
    m.notFound = v("صفحه مورد نظر پیدا نشد.");
    m.methodNotAllowed = v("این درخواست پشتیبانی نمی شود.");
    m.serverError = v("خطای داخلی سرور رخ داد ، بعدا امتحان کنید");
    m.serverBusy = v("سرور مشغول است ، بعدا امتحان کنید");
    m.dollarsLabel = v("دلار");
    return m;
}

}  // namespace

const Messages& Messages::Get() {
    // The first call builds the set and later calls share it; C++ makes this initialisation
    // thread-safe.
    static const Messages messages = Build();
    return messages;
}

}  // namespace vornik::server
