#pragma once

#include <QString>

namespace toolkit {

// The confirmation box: a question icon, the title "Confirm", the text and the buttons "&Yes"
// (the default, for Enter) and "Cancel" (for Esc and the close box); modal, centred on the
// screen. True only for Yes.
bool confirm(const QString &text);

} // namespace toolkit
