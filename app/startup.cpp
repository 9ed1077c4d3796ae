#include "app/startup.h"

#include "app/journalhookup.h"
#include "app/stage.h"
#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "flow/fio.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/picture.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

void prepareApplication()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QCoreApplication::setApplicationName(QStringLiteral("Ступени"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts a child meets, such as the edits' right-click menu, in Russian.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // The layouts ask for Garamond and MS Sans Serif. Garamond is the bundled EB Garamond
    // (renamed, so that an installed EB Garamond without Cyrillic bold cannot stand in for it);
    // bold is synthesised from the regular face, which has every Cyrillic letter.
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/StupeniGaramond-Regular.otf"));
    const int italic = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/StupeniGaramond-Italic.otf"));
    Q_UNUSED(regular);
    Q_UNUSED(italic);
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("Stupeni Garamond"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

template <typename Window>
void create(Window *&reference)
{
    reference = new Window;
}

void createWindows()
{
    Stage = 0;
    create(Form_7);
    // The welcome window's picture is decoded while the other windows are made.
    toolkit::decodePicturesAhead(Form_7);
    create(Form_8);
    create(Form_1);
    create(Form_5);
    create(Form_4);
    create(Form_6);
    create(Form_9);
    create(Form_2);
    create(Form_3);
    attachJournal();
}

template <typename Window>
void destroy(Window *&reference)
{
    delete reference;
    reference = nullptr;
}

void destroyWindows()
{
    detachJournal();
    destroy(Form_3);
    destroy(Form_2);
    destroy(Form_9);
    destroy(Form_6);
    destroy(Form_4);
    destroy(Form_5);
    destroy(Form_1);
    destroy(Form_8);
    destroy(Form_7);
}

} // namespace app
