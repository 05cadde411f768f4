#include "platform/destino_gravacao.h"

#include <QFile>
#include <QFileInfo>

#include "platform/caminhos.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan {

namespace {

bool mesmo_arquivo(const QString& caminho, const QString& origem) {
    if (origem.isEmpty()) return false;
    const QString destino_real = QFileInfo(caminho).canonicalFilePath();
    return !destino_real.isEmpty() && destino_real == QFileInfo(origem).canonicalFilePath();
}

#ifdef Q_OS_WIN
recusa_destino avaliar_existente(const QString& caminho) {
    // "CON.txt" in any folder is the console, not a file.
    if (!dispositivo_windows(nome_arquivo(caminho)).isEmpty()) return recusa_destino::nao_comum;
    const QFileInfo info(caminho);
    if (!info.exists()) return recusa_destino::nenhuma;
    if (!info.isFile()) return recusa_destino::nao_comum;
    return info.isWritable() ? recusa_destino::nenhuma : recusa_destino::somente_leitura;
}
#else
recusa_destino avaliar_existente(const QString& caminho) {
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat info {};
    // stat follows links: a link is judged by what it leads to. A dangling one makes a new file.
    if (::stat(nome.constData(), &info) != 0) return recusa_destino::nenhuma;
    if (!S_ISREG(info.st_mode)) return recusa_destino::nao_comum;
    // The administrator may write anything, so a file nobody may write counts as marked read-only
    // and is not replaced behind the mark's back.
    constexpr mode_t escrita = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((info.st_mode & escrita) == 0 || ::access(nome.constData(), W_OK) != 0)
        return recusa_destino::somente_leitura;
    return recusa_destino::nenhuma;
}
#endif

}  // namespace

recusa_destino avaliar_destino(const QString& caminho, const QString& origem) {
    if (mesmo_arquivo(caminho, origem)) return recusa_destino::e_a_origem;
    return avaliar_existente(caminho);
}

QString texto_recusa(recusa_destino recusa) {
    switch (recusa) {
        case recusa_destino::nenhuma:
            break;
        case recusa_destino::e_a_origem:
            return QStringLiteral("it is the file being read");
        case recusa_destino::nao_comum:
            return QStringLiteral("it is not a regular file");
        case recusa_destino::somente_leitura:
            return QStringLiteral("the file is read-only");
    }
    return QString();
}

}  // namespace korvan
