#pragma once

#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/pagecontrol.h"

#include <QObject>
#include <QWidget>

#include <type_traits>

namespace toolkit {

// A control the child works: anything but a window or a page, which report their own showing
// and hiding.
template <typename Control>
constexpr bool childOperated = std::is_base_of_v<QWidget, Control> && !std::is_base_of_v<Form, Control>
    && !std::is_base_of_v<TabSheet, Control>;

// Connects a control's signal to a handler that takes the control as its sender, the way every
// handler of the program is called; an error the handler leaves uncaught goes to the error box.
// A control that is off screen does nothing: a key or click that reaches a button after its
// window has been hidden (a second Enter before the screen changed) must not act twice. The
// connection ends when the target window starts being destroyed.
template <typename Control, typename Signal, typename Target, typename Handler>
void onEvent(Control *control, Signal signal, Target *target, Handler handler)
{
    const QMetaObject::Connection connection = QObject::connect(control, signal, target, [control, target, handler] {
        if constexpr (childOperated<Control>) {
            if (!control->isVisible())
                return;
        }
        runHandler([&] { (target->*handler)(control); });
    });
    if constexpr (std::is_base_of_v<Form, Target>)
        target->holdHandler(connection);
}

} // namespace toolkit
