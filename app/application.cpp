/*
 * Sends every event through toolkit::runHandler, so an error thrown in any handler is caught there
 * and the event loop keeps running.
 */
#include "app/application.h"

#include "toolkit/errors.h"

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Stays false when runHandler does not let the lambda finish.
    bool handled = false;
    toolkit::runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
