#include "app/stage.h"

#include "toolkit/messagebox.h"

#include <cstdio>
#include <cstdlib>

quint8 Stage = 0;

namespace app {

namespace {

std::function<void()> &terminator()
{
    static std::function<void()> instance = [] {
        // Stop here and now: no window is closed first and no handler runs any more.
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    };
    return instance;
}

} // namespace

void setTerminator(std::function<void()> replacement)
{
    terminator() = std::move(replacement);
}

void confirmExit()
{
    if (toolkit::confirm(QStringLiteral("Вы хотите выйти сейчас?")))
        terminator()();
}

} // namespace app
