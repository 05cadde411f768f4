#include "app/ui_traducao_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString nome_tradutor = QStringLiteral("traducao_qt");

}  // namespace

void instalar_traducao_qt(const QString& localidade) {
    // Dates and sizes in the windows read as in the chosen language, whatever the system's locale
    // (often C on a bare system).
    QLocale::setDefault(localidade.isEmpty() ? QLocale::system() : QLocale(localidade));
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (!aplicacao) return;
    // The translator is a child of the application, found again by name when the language changes.
    if (auto* anterior =
            aplicacao->findChild<QTranslator*>(nome_tradutor, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(anterior);
        delete anterior;
    }
    if (localidade.isEmpty()) return;
    auto* tradutor = new QTranslator(aplicacao);
    tradutor->setObjectName(nome_tradutor);
    // The Windows program carries its own beside it; on Linux the system's toolkit has them.
    const QString nome = QStringLiteral("qtbase_") + localidade;
    if (tradutor->load(nome,
                       QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
        tradutor->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(tradutor);
    else
        delete tradutor;
}
