/*
 * Finds the running program's folder from the system's own record of its file: GetModuleFileNameW
 * on Windows, /proc/self/exe elsewhere. It falls back to the application object only when that
 * fails and the object exists.
 */
#include "platform/programa_em_execucao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvan {

namespace {

QString arquivo_do_executavel() {
#ifdef Q_OS_WIN
    // Long enough for a path in the long form.
    std::vector<wchar_t> caminho(32768);
    const DWORD tamanho =
        GetModuleFileNameW(nullptr, caminho.data(), static_cast<DWORD>(caminho.size()));
    // Zero means failure, and a size that fills the buffer means the path was cut short, so
    // neither is used.
    if (tamanho == 0 || tamanho >= caminho.size()) return {};
    return QFileInfo(QString::fromWCharArray(caminho.data(), static_cast<int>(tamanho)))
        .canonicalFilePath();
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
}

}  // namespace

QString pasta_do_executavel() {
    const QString arquivo = arquivo_do_executavel();
    if (!arquivo.isEmpty()) return QFileInfo(arquivo).absolutePath();
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                   : QString();
}

}  // namespace korvan
