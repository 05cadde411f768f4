#include "copy/trava_destino.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "copy/nomes_midia.h"
#include "copy/plano_copia.h"
#include "copy/sistema_arquivos.h"
#include "platform/caminhos.h"

namespace korvan {

QString pasta_dos_arquivos(const QString& diretorio, bool na_pasta, const QString& pasta_criada) {
    return com_separador(diretorio) + parte_pasta(na_pasta, pasta_criada);
}

QString chave_pasta_destino(const QString& pasta) {
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(pasta)));
    QString canonica = info.canonicalFilePath();
    QString existente = canonica;
    if (canonica.isEmpty()) {
        existente = QFileInfo(info.absolutePath()).canonicalFilePath();
        // In the toolkit's form, as a folder that exists already gives it: the key of a folder
        // must not change once the first copy has made it.
        canonica = existente.isEmpty() ? info.absoluteFilePath()
                                       : QDir(existente).filePath(info.fileName());
    }
    if (existente.isEmpty() || !ignora_caixa(identificar_sistema(existente))) return canonica;
    // Only the part on the medium: the folders above its mount point keep their case.
    QString raiz = QStorageInfo(existente).rootPath();
    if (!raiz.endsWith(QLatin1Char('/'))) raiz += QLatin1Char('/');
    if (!canonica.startsWith(raiz)) return maiusculas_midia(canonica);
    return raiz + maiusculas_midia(canonica.mid(raiz.size()));
}

std::shared_ptr<trava_arquivo> travar_pasta_destino(const QString& pasta,
                                                    const QString& pasta_estado) {
    const QByteArray nome =
        QCryptographicHash::hash(chave_pasta_destino(pasta).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    auto trava =
        std::make_shared<trava_arquivo>(com_separador(pasta_estado) + QStringLiteral("travas/") +
                                        QString::fromLatin1(nome) + QStringLiteral(".trava"));
    if (!trava->obtida()) return nullptr;
    return trava;
}

}  // namespace korvan
