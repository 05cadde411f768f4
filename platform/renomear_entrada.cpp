#include "platform/renomear_entrada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/mensagem_sistema.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <cerrno>
#include <cstdio>
#endif

namespace korvan {

#ifdef Q_OS_WIN

resultado_renomeacao renomear_entrada(const QString& de, const QString& para) {
    if (QFileInfo::exists(para)) return {situacao_renomeacao::destino_existe, QString()};
    const std::wstring origem = QDir::toNativeSeparators(de).toStdWString();
    const std::wstring destino = QDir::toNativeSeparators(para).toStdWString();
    if (MoveFileExW(origem.c_str(), destino.c_str(), 0)) return {};
    const DWORD erro = GetLastError();
    const QString texto = qt_error_string(static_cast<int>(erro));
    switch (erro) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_ACCESS_DENIED:
            return {situacao_renomeacao::presa, texto};
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return {situacao_renomeacao::destino_existe, texto};
        default:
            return {situacao_renomeacao::falha_meio, texto};
    }
}

#else

resultado_renomeacao renomear_entrada(const QString& de, const QString& para) {
    // rename() replaces a file at the new name; RENAME_NOREPLACE is not offered by every FUSE
    // driver, and the folders moved between are the program's own while it works.
    if (QFileInfo::exists(para) || QFileInfo(para).isSymLink())
        return {situacao_renomeacao::destino_existe, QString()};
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) == 0)
        return {};
    const int erro = errno;
    const QString texto = mensagem_do_sistema(erro);
    switch (erro) {
        case EBUSY:
        case EACCES:
        case EPERM:
        case ETXTBSY:
            return {situacao_renomeacao::presa, texto};
        case EEXIST:
        case ENOTEMPTY:
            return {situacao_renomeacao::destino_existe, texto};
        default:
            return {situacao_renomeacao::falha_meio, texto};
    }
}

#endif

}  // namespace korvan
