#pragma once
// Qt's own texts in Japanese: the buttons of message boxes (はい, いいえ,
// キャンセル), the file dialogs and every other dialog Qt draws, with dates
// and sizes written the Japanese way.

namespace tarvelo {

// Loads Qt's Japanese translation once for the running application; false
// when the translation is not installed (Qt's English texts stay).
bool Speak_Japanese();

}  // namespace tarvelo
