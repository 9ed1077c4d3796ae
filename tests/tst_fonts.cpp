#include "childtest.h"

#include "app/startup.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

using namespace childtest;

// The bundled faces as the program sets its texts in them.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void digitsAreLining_data();
    void digitsAreLining();
};

namespace {

constexpr qreal pixelSize = 100;

QFont bundledFace(bool italic)
{
    QFont font(QStringLiteral("Stupeni Garamond"));
    font.setPixelSize(int(pixelSize));
    font.setItalic(italic);
    return font;
}

// The ink of one character, in pixels from its baseline point (y grows downwards).
QRectF inkOf(const QRawFont &raw, QChar character)
{
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(character));
    return glyphs.size() == 1 ? raw.pathForGlyph(glyphs.first()).boundingRect() : QRectF();
}

} // namespace

void TestFonts::initTestCase()
{
    app::prepareApplication();
}

void TestFonts::digitsAreLining_data()
{
    QTest::addColumn<bool>("italic");
    QTest::newRow("Stupeni Garamond") << false;
    QTest::newRow("Stupeni Garamond Italic") << true;
}

// A first-grader must read every digit as a digit: each stands on the baseline and is as tall as
// a capital, with nothing hanging below the line ("6" is not "б", "1" is not "ı").
void TestFonts::digitsAreLining()
{
    QFETCH(bool, italic);
    const QFont font = bundledFace(italic);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), QStringLiteral("Stupeni Garamond"));
    QCOMPARE(raw.style() == QFont::StyleItalic, italic);

    const QRectF capital = inkOf(raw, QLatin1Char('H'));
    QVERIFY(capital.height() > pixelSize / 2);
    // Garamond's lining 3, 5, 7 and 9 dip a little under the line by design (under 4 % of the size);
    // an old-style 3 hangs a quarter of the size below it, an old-style 1 is a third too short.
    const qreal tolerance = pixelSize * 0.05;
    const QString digits = QStringLiteral("0123456789");
    for (QChar digit : digits) {
        const QRectF ink = inkOf(raw, digit);
        QVERIFY2(!ink.isEmpty(), qPrintable(QString(digit)));
        QVERIFY2(qAbs(ink.bottom()) <= tolerance,
                 qPrintable(QStringLiteral("%1 reaches %2 px below the baseline").arg(digit).arg(ink.bottom())));
        QVERIFY2(qAbs(ink.top() - capital.top()) <= tolerance,
                 qPrintable(QStringLiteral("%1 is %2 px tall, a capital %3 px").arg(digit).arg(-ink.top()).arg(-capital.top())));
    }

    // The line as a window sets it, kept for a look by eye.
    QImage sample(1100, 160, QImage::Format_RGB32);
    sample.fill(Qt::white);
    QPainter painter(&sample);
    painter.setFont(font);
    painter.setPen(Qt::lightGray);
    painter.drawLine(0, 120, 1100, 120);
    painter.drawLine(0, 120 + int(capital.top()), 1100, 120 + int(capital.top()));
    painter.setPen(Qt::black);
    painter.drawText(10, 120, QStringLiteral("H 0123456789 и 6 блюдец"));
    painter.end();
    const QString folder = qEnvironmentVariable("STUPENI_SNAPSHOTS", QStringLiteral("."));
    QDir().mkpath(folder);
    QVERIFY(sample.save(folder + (italic ? QStringLiteral("/digits_italic.png") : QStringLiteral("/digits.png"))));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
