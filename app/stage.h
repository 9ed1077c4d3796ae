#pragma once

#include <QtGlobal>
#include <functional>

// Which level the run has reached: 0 on the welcome and name-entry windows, then 1 to 3. The
// pedestal window reads it to know what to praise and where "Дальше" leads.
extern quint8 Stage;

namespace app {

// "Вы хотите выйти сейчас?" with Yes and Cancel. Yes ends the program at once, with nothing
// saved; any other answer returns and leaves everything as it was.
void confirmExit();

// How Yes ends the program. Tests put a recorder here instead of ending their own process.
void setTerminator(std::function<void()> terminator);

} // namespace app
