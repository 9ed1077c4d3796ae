#include "childtest.h"

#include "flow/fio.h"
#include "flow/first.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace childtest;

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}

// A property of a shown window as the X server holds it, the text the window manager puts in the title bar.
QByteArray windowProperty(QWidget *window, const char *name)
{
    xcb_connection_t *c = connection();
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, true, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!atom)
        return "(no atom)";
    const auto id = xcb_window_t(window->windowHandle()->winId());
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, false, id, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::free(atom);
    if (!reply)
        return "(no reply)";
    const QByteArray value = reply->type == XCB_ATOM_NONE
        ? QByteArray("(not set)")
        : QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

} // namespace

// The title bars as the window manager is told to draw them, on a real X server.
class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleBars_data();
    void titleBars();
};

void TestTitleBar::initTestCase()
{
    QVERIFY2(connection(), "this suite needs an X server (xvfb-run with QT_QPA_PLATFORM=xcb)");
}

void TestTitleBar::titleBars_data()
{
    QTest::addColumn<bool>("nameEntry");
    QTest::addColumn<QString>("title");
    QTest::newRow("welcome window") << false << QStringLiteral("Тестирующая программа для начальных классов");
    QTest::newRow("name-entry window") << true << QString();
}

// The welcome window's title bar shows its caption; the name-entry window's shows nothing at all,
// not the program's name.
void TestTitleBar::titleBars()
{
    QFETCH(bool, nameEntry);
    QFETCH(QString, title);
    Run run;
    Form_7->show();
    if (nameEntry)
        click(control(Form_7, "Button1"));
    QWidget *window = nameEntry ? static_cast<QWidget *>(Form_8) : Form_7;
    QVERIFY(window->isVisible());
    QCOMPARE(QString::fromUtf8(windowProperty(window, "_NET_WM_NAME")), title);
    if (title.isEmpty())
        QCOMPARE(windowProperty(window, "WM_NAME"), QByteArray());
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
