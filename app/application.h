#pragma once

#include <QApplication>

// The application object. An error that escapes a handler all the way to the event loop is
// shown in the error box, and the run goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
