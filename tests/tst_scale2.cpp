#include "childtest.h"
#include "levelplay.h"

#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/gifanimator.h"
#include "toolkit/jpeg.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/scaledpicture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

using namespace childtest;

// The program on a large screen: CTest runs this suite with QT_SCALE_FACTOR=2, so every window
// has two device pixels to a pixel. Layouts keep their sizes, and pictures are drawn from their
// larger drawings instead of being blown up from their own pixels.
class TestScale2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsDouble_data();
    void windowsDouble();
    void picturesSharp_data();
    void picturesSharp();
    void answerPicturesKeepTheirPixels_data();
    void answerPicturesKeepTheirPixels();
    void levelPlaysThrough();
    void sharperVariantFound_data();
    void sharperVariantFound();

private:
    std::unique_ptr<Run> m_run;
};

namespace {

struct Window
{
    const char *ui;
    QWidget *(*form)();
};

const Window windows[] = {
    {"TestProgram", [] { return static_cast<QWidget *>(Form_1); }},
    {"TestProgram2", [] { return static_cast<QWidget *>(Form_2); }},
    {"TestProgram3", [] { return static_cast<QWidget *>(Form_3); }},
    {"trueanswer", [] { return static_cast<QWidget *>(Form_4); }},
    {"mistake", [] { return static_cast<QWidget *>(Form_5); }},
    {"Ozenka", [] { return static_cast<QWidget *>(Form_6); }},
    {"first", [] { return static_cast<QWidget *>(Form_7); }},
    {"fio", [] { return static_cast<QWidget *>(Form_8); }},
    {"Piedestal", [] { return static_cast<QWidget *>(Form_9); }},
};

// The window's size as its layout gives it.
QSize layoutSize(const char *ui)
{
    QFile file(QStringLiteral(STUPENI_SOURCE_DIR "/assets/%1.ui").arg(QLatin1String(ui)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QSize size;
    while (!xml.atEnd() && (size.width() <= 0 || size.height() <= 0)) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("width"))
            size.setWidth(xml.readElementText().toInt());
        else if (xml.isStartElement() && xml.name() == QLatin1String("height"))
            size.setHeight(xml.readElementText().toInt());
    }
    return size;
}

// Lowest and highest value within `radius` pixels of each pixel (a square window).
QList<QList<uchar>> windowExtremes(const QImage &gray, int radius, bool highest)
{
    const int w = gray.width();
    const int h = gray.height();
    auto pick = [highest](uchar a, uchar b) { return highest ? qMax(a, b) : qMin(a, b); };
    QList<QList<uchar>> across(h, QList<uchar>(w));
    for (int y = 0; y < h; ++y) {
        const uchar *row = gray.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar value = row[x];
            for (int dx = qMax(0, x - radius); dx <= qMin(w - 1, x + radius); ++dx)
                value = pick(value, row[dx]);
            across[y][x] = value;
        }
    }
    QList<QList<uchar>> result = across;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uchar value = across[y][x];
            for (int dy = qMax(0, y - radius); dy <= qMin(h - 1, y + radius); ++dy)
                value = pick(value, across[dy][x]);
            result[y][x] = value;
        }
    }
    return result;
}

// Share of the pixels near strong edges whose brightness lies well between the two sides, "near"
// meaning within one of the picture's own pixels. A picture drawn for the screen's pixels crosses
// an edge in about one device pixel; blown up from its own pixels it takes two or more.
double edgeSoftness(const QImage &image, int devicePixelsPerPixel)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int radius = devicePixelsPerPixel;
    const auto low = windowExtremes(gray, radius, false);
    const auto high = windowExtremes(gray, radius, true);
    qint64 near = 0;
    qint64 between = 0;
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
            const int range = high[y][x] - low[y][x];
            if (range < 128)
                continue;
            ++near;
            const int value = gray.constScanLine(y)[x];
            if (value > low[y][x] + range / 3 && value < high[y][x] - range / 3)
                ++between;
        }
    }
    return near ? double(between) / double(near) : 1.0;
}

// The picture file a control shows, and which frame of it.
QString shownFile(QWidget *control)
{
    if (auto *picture = qobject_cast<Picture *>(control))
        return picture->picture();
    if (auto *animator = qobject_cast<GifAnimator *>(control))
        return animator->fileName();
    return {};
}

void setShownFile(QWidget *control, const QString &file)
{
    if (auto *picture = qobject_cast<Picture *>(control))
        picture->setPicture(file);
    else if (auto *animator = qobject_cast<GifAnimator *>(control))
        animator->setFileName(file);
}

QImage frameOf(const QString &file, int frame)
{
    if (file.endsWith(QLatin1String(".jpg")))
        return toolkit::loadJpeg(file);
    QImageReader reader(file);
    QImage image = reader.read();
    for (int i = 0; i < frame; ++i)
        image = reader.read();
    // As the program keeps its frames.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The controls of every window that show a stored picture: "TForm_1/Image7".
QList<QWidget *> pictureControls()
{
    QList<QWidget *> found;
    for (const Window &window : windows) {
        const auto controls = window.form()->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            if (!shownFile(control).isEmpty())
                found << control;
        }
    }
    return found;
}

QByteArray rowName(QWidget *control)
{
    return (control->window()->objectName() + QLatin1Char('/') + control->objectName() + QLatin1Char(' ')
            + shownFile(control).section(QLatin1Char('/'), -1)).toUtf8();
}

} // namespace

void TestScale2::initTestCase()
{
    m_run = std::make_unique<Run>();
    // Without the scale the suite would compare 1x with 1x.
    QCOMPARE(Form_7->devicePixelRatioF(), 2.0);
}

void TestScale2::windowsDouble_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(windows)); ++i)
        QTest::newRow(windows[i].ui) << i;
}

// Nothing is clipped: a window keeps its layout size and is drawn with exactly twice the pixels.
void TestScale2::windowsDouble()
{
    QFETCH(int, index);
    QWidget *window = windows[index].form();
    const QSize size = layoutSize(windows[index].ui);
    QVERIFY(size.isValid());
    QCOMPARE(window->size(), size);
    const QPixmap shot = window->grab();
    QCOMPARE(shot.size(), size * 2);
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    // The title bar's little face comes from its larger drawing too.
    if (!window->windowIcon().isNull())
        QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

void TestScale2::picturesSharp_data()
{
    QTest::addColumn<QWidget *>("control");
    for (QWidget *control : pictureControls()) {
        if (!toolkit::sharperVariant(shownFile(control), 2.0).isEmpty())
            QTest::newRow(rowName(control)) << control;
    }
}

// A picture with a larger drawing shows it: its edges are as thin as at 1x and thinner than the
// same picture blown up from its own pixels, in the same place and size.
void TestScale2::picturesSharp()
{
    QFETCH(QWidget *, control);
    const QString file = shownFile(control);
    const int frame = control->property("FrameIndex").isValid() ? control->property("FrameIndex").toInt() : 0;
    const bool centred = control->property("center").toBool() || control->property("Center").toBool();
    const bool stretched = control->property("Stretch").toBool();
    // At 1x a stretched animation shows its frame smoothly scaled to the control.
    const QImage own = stretched ? frameOf(file, frame).scaled(control->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 : frameOf(file, frame);
    QVERIFY(!own.isNull());
    const QPoint origin = centred ? QPoint((control->width() - own.width()) / 2, (control->height() - own.height()) / 2)
                                  : QPoint(0, 0);

    // What lies beneath the picture, at 2x and at 1x.
    setShownFile(control, QString());
    const QImage beneath = control->grab().toImage();
    QImage beneath1x(control->size(), QImage::Format_ARGB32_Premultiplied);
    control->render(&beneath1x);
    setShownFile(control, file);
    control->setProperty("FrameIndex", frame);

    const QImage shown = control->grab().toImage();
    QCOMPARE(shown.size(), control->size() * 2);
    QImage shown1x = beneath1x;
    QPainter(&shown1x).drawImage(origin, own);
    // The same picture blown up from its own pixels, as it was shown before it had a 2x drawing:
    // pixel by pixel, and smoothed.
    QImage blocky = beneath;
    QPainter(&blocky).drawImage(origin, own);
    QImage smoothed = beneath;
    QPainter painter(&smoothed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(origin, own);
    painter.end();

    snapshot(control, QStringLiteral("scale2_%1_%2").arg(control->window()->objectName(), control->objectName()));
    const double sharp = edgeSoftness(shown, 2);
    const double at1x = edgeSoftness(shown1x, 1);
    const double blownUp = qMin(edgeSoftness(blocky, 2), edgeSoftness(smoothed, 2));
    qInfo("edge softness: 2x %.4f, 1x %.4f, blown up %.4f", sharp, at1x, blownUp);
    QVERIFY2(sharp < 0.95 * blownUp, "the picture is blown up, not drawn at 2x");
    QVERIFY2(sharp < 0.95 * at1x, "the picture's edges are softer than at 1x");

    // And what is shown is the larger drawing itself, in the picture's place.
    QImage larger = frameOf(toolkit::sharperVariant(file, 2.0), frame);
    QCOMPARE(larger.size(), frameOf(file, frame).size() * 2);
    if (stretched)
        larger = larger.scaled(control->size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    larger.setDevicePixelRatio(2.0);
    QImage expected = beneath;
    QPainter(&expected).drawImage(origin, larger);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

void TestScale2::answerPicturesKeepTheirPixels_data()
{
    QTest::addColumn<QWidget *>("control");
    for (QWidget *control : pictureControls()) {
        if (toolkit::sharperVariant(shownFile(control), 2.0).isEmpty())
            QTest::newRow(rowName(control)) << control;
    }
}

// A picture whose pixels the checks count (the houses' windows, the shapes) has one exact size:
// the program reads and shows it pixel for pixel, each pixel as two by two device pixels.
void TestScale2::answerPicturesKeepTheirPixels()
{
    QFETCH(QWidget *, control);
    auto *picture = qobject_cast<Picture *>(control);
    QVERIFY(picture);
    const QImage own = picture->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(own.devicePixelRatio(), 1.0);
    QCOMPARE(own, frameOf(picture->picture(), 0).convertToFormat(QImage::Format_RGB32));
    QVERIFY(!picture->center());
    const QImage shown = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int width = qMin(own.width(), control->width());
    const int height = qMin(own.height(), control->height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = own.pixel(x, y);
            if (shown.pixel(2 * x, 2 * y) != pixel || shown.pixel(2 * x + 1, 2 * y + 1) != pixel)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not shown as it is").arg(x).arg(y)));
        }
    }
}

// A child plays Level I through at twice the scale; every page is kept for a look by eye.
void TestScale2::levelPlaysThrough()
{
    m_run.reset();
    Run run;
    Form_7->show();
    enterNames(QStringLiteral("Петров"), QStringLiteral("2б"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    auto *pages = control<PageControl>(Form_1, "PageControl1");
    for (int page = 0; page < 5; ++page) {
        pages->setActivePageIndex(page);
        const QString path = snapshot(Form_1, QStringLiteral("scale2_level1_page%1").arg(page + 1));
        QCOMPARE(QImage(path).size(), Form_1->size() * 2);
    }
    pages->setActivePageIndex(0);
    Dialogs dialogs;
    playLevel1({true, true, true, true, true}, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QCOMPARE(Form_6->rightAnswers(), QStringLiteral("Количество правильных ответов  5"));
    snapshot(Form_9, QStringLiteral("scale2_pedestal"));
}

void TestScale2::sharperVariantFound_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("larger");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("found");
    // A stored picture's larger drawing comes with the program.
    QTest::newRow("stored, ratio 2") << ":/pictures/flow/bear_right.gif" << QSize() << 2.0 << true;
    QTest::newRow("stored, ratio 1.5") << ":/pictures/flow/bear_right.gif" << QSize() << 1.5 << true;
    QTest::newRow("stored, ratio 1") << ":/pictures/flow/bear_right.gif" << QSize() << 1.0 << false;
    QTest::newRow("stored, answer picture") << ":/pictures/level1/house_left.png" << QSize() << 2.0 << false;
    // A grade picture in the working folder: a teacher may have put in one of their own.
    QTest::newRow("folder, twice the size") << "grade.png" << QSize(640, 700) << 2.0 << true;
    QTest::newRow("folder, replaced picture") << "grade.png" << QSize(500, 500) << 2.0 << false;
    QTest::newRow("folder, no larger one") << "grade.png" << QSize() << 2.0 << false;
    QTest::newRow("folder, ratio 1") << "grade.png" << QSize(640, 700) << 1.0 << false;
}

// The larger drawing of a picture is used only where it is the same picture at twice the size.
void TestScale2::sharperVariantFound()
{
    QFETCH(QString, picture);
    QFETCH(QSize, larger);
    QFETCH(qreal, ratio);
    QFETCH(bool, found);
    QTemporaryDir folder;
    QString path = picture;
    if (!picture.startsWith(QLatin1Char(':'))) {
        path = folder.filePath(picture);
        QVERIFY(QImage(320, 350, QImage::Format_RGB32).save(path));
        if (larger.isValid())
            QVERIFY(QImage(larger, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("grade@2x.png"))));
    }
    const QString variant = toolkit::sharperVariant(path, ratio);
    QCOMPARE(!variant.isEmpty(), found);
    if (found)
        QVERIFY(variant.endsWith(QLatin1String("@2x.") + QFileInfo(path).suffix()));
}

QTEST_MAIN(TestScale2)
#include "tst_scale2.moc"
