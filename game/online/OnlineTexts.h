#pragma once

namespace game {

/// The online screens' Persian texts, stored shaped and in visual order (drawn as stored).
struct OnlineTexts {
    /// An error occurred! Please check the device's internet.
    static constexpr char NoConnection[] = ".ﺪﯿﻨﮐ ﯽﺳﺭﺮﺑ ﺍﺭ ﻩﺎﮕﺘﺳﺩ ﺖﻧﺮﺘﻨﯾﺍ ﺎﻔﻄﻟ ! ﺩﺍﺩ ﺥﺭ ﯽﯾﺎﻄﺧ";
    /// Last save: empty
    static constexpr char LastSaveEmpty[] = "ﯽﻟﺎﺧ : ﻩﺮﯿﺧﺫ ﻦﯾﺮﺧﺁ";
    /// the label "Last save", put after the server's description
    static constexpr char LastSaveLabel[] = " : ﻩﺮﯿﺧﺫ ﻦﯾﺮﺧﺁ";
    /// Latest progress saved! / Returning to the garage ...
    static constexpr char SavedReturning[] = "! ﺪﺷ ﻩﺮﯿﺧﺫ ﺖﻓﺮﺸﯿﭘ ﻦﯾﺮﺧﺁ\n... ﮊﺍﺭﺎﮔ ﻪﺑ ﺖﺸﮔﺮﺑ ﻝﺎﺣ ﺭﺩ";
    /// Latest progress loaded! / Returning to the garage ...
    static constexpr char LoadedReturning[] = "! ﺪﺷ ﯼﺭﺍﺰﮔﺭﺎﺑ ﺖﻓﺮﺸﯿﭘ ﻦﯾﺮﺧﺁ\n... ﮊﺍﺭﺎﮔ ﻪﺑ ﺖﺸﮔﺮﺑ ﻝﺎﺣ ﺭﺩ";
    /// This gift code does not exist or has already been used!
    static constexpr char GiftRefused[] = "! ﻩﺪﺷ ﻩﺩﺎﻔﺘﺳﺍ ﻼﺒﻗ ﺎﯾ ﺩﺭﺍﺪﻧ ﺩﻮﺟﻭ ﻪﯾﺪﻫ ﺪﮐ ﻦﯾﺍ";
    /// Congratulations! You received « amount » banknotes! (before the amount)
    static constexpr char GiftGrantedBefore[] = "! ﺪﯾﺩﺮﮐ ﺖﻓﺎﯾﺭﺩ ﺱﺎﻨﮑﺳﺍ « ";
    /// (after the amount)
    static constexpr char GiftGrantedAfter[] = " » ﮏﯾﺮﺒﺗ";
};

}  // namespace game
