#pragma once

#include "toolkit/errors.h"

#include <QObject>

namespace toolkit {

// Connects a control's signal to a handler that takes the control as its sender, the way every
// handler of the program is called; an error the handler leaves uncaught goes to the error box.
template <typename Control, typename Signal, typename Target, typename Handler>
void onEvent(Control *control, Signal signal, Target *target, Handler handler)
{
    QObject::connect(control, signal, target, [control, target, handler] {
        runHandler([&] { (target->*handler)(control); });
    });
}

} // namespace toolkit
