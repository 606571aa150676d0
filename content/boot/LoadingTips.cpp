#include "content/boot/LoadingTips.h"

namespace content {

const std::vector<std::string_view>& LoadingTips() {
    static const std::vector<std::string_view> tips = {
        "ﺪﯾﻭﺮﺑ ﮊﺍﺭﺎﮔ ﻪﺑ ﻪﻌﻄﻗ ﺪﯾﺮﺧ ﯼﺍﺮﺑ",  // Go to the garage to buy parts
        "ﺪﯾﺭﻭﺁ ﺖﺳﺩ ﻪﺑ ﻝﻮﭘ ﺖﻔﯾﺭﺩ ﺎﺑ",      // Earn money by drifting
        "ﺪﯿﻧﺰﺑ ﻑﺎﺻ ﻩﺩﺎﺟ ﺭﺩ ﺍﺭ ﻭﺮﺘﯿﻧ",     // Fire the nitro on a straight road
        "ﺪﯿﻧﺎﺳﺮﺑ ﺪﺼﻘﻣ ﻪﺑ ﻢﻟﺎﺳ ﺍﺭ ﺭﺎﺑ",    // Deliver the cargo in one piece
        "ﺪﯿﻨﮐ ﺭﺍﺮﻓ ﺲﯿﻠﭘ ﺖﺳﺩ ﺯﺍ",          // Shake off the police
        "ﺪﯿﻨﮐ ﮓﻧﺭ ﺍﺭ ﺩﻮﺧ ﻦﯿﺷﺎﻣ",          // Paint your car
    };
    return tips;
}

}  // namespace content
