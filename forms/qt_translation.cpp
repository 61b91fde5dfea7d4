#include "forms/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace netcalc {

bool install_qt_translation()
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    // One translator for the application's life, found again by its name.
    static const QString name = QStringLiteral("ipv4_qt_translation");
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace netcalc
