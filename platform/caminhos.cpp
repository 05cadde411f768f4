#include "platform/caminhos.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace korvan {

namespace {

qsizetype fim_da_pasta(const QString& caminho) {
    qsizetype corte =
        std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(separador_pasta()));
#ifdef Q_OS_WIN
    corte = std::max(corte, caminho.lastIndexOf(QLatin1Char(':')));
#endif
    return corte;
}

}  // namespace

QChar separador_pasta() {
    return QDir::separator();
}

QString com_separador(const QString& pasta) {
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(separador_pasta())) return pasta;
    return pasta + separador_pasta();
}

QString nome_arquivo(const QString& caminho) {
    return caminho.mid(fim_da_pasta(caminho) + 1);
}

QString pasta_do_arquivo(const QString& caminho) {
    return caminho.left(fim_da_pasta(caminho) + 1);
}

bool dentro_de(const QString& caminho, const QString& pasta) {
    const auto com_barra = [](const QString& c) {
        return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
    };
    return pasta.isEmpty() || com_barra(caminho).startsWith(com_barra(pasta));
}

QString caminho_sistema(const QString& caminho) {
#ifdef Q_OS_WIN
    // MAX_PATH (260) counts the terminating null.
    constexpr qsizetype maior_caminho_curto = 259;
    const QString nativo =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()));
    if (nativo.size() <= maior_caminho_curto || nativo.startsWith(QLatin1String("\\\\?\\")))
        return nativo;
    if (nativo.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + nativo.mid(2);
    return QStringLiteral("\\\\?\\") + nativo;
#else
    return caminho;
#endif
}

}  // namespace korvan
