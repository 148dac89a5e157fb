/*
 * Sets the default locale to Japanese and installs Qt's Japanese translation; a static pointer
 * remembers success, so later calls return true at once.
 */
#include "platform/qt_japanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvelo {

bool Speak_Japanese() {
    static QTranslator* qt_texts = nullptr;
    if (qt_texts) return true;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing is remembered on failure, so the next call tries again.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qt_texts = t;
    return true;
}

}  // namespace tarvelo
