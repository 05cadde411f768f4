/*
 * Writes text and raw bytes to the standard streams and hooks the Windows console's close events.
 * On Windows, text bound for a real console goes through WriteConsoleW, and anything else goes out
 * as UTF-8 through the C stream. Byte output puts the descriptor in binary mode only for the write
 * and then restores the old mode. The close hook keeps one action in a file-scope pointer that the
 * control handler calls.
 */
#include "platform/console.h"

#include <QByteArray>
#include <QFile>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace korvan {

namespace {

#ifdef Q_OS_WIN
void (*acao_ao_fechar)() = nullptr;

BOOL WINAPI ao_evento_console(DWORD evento) {
    if (evento != CTRL_CLOSE_EVENT && evento != CTRL_LOGOFF_EVENT && evento != CTRL_SHUTDOWN_EVENT)
        return FALSE;
    if (acao_ao_fechar) acao_ao_fechar();
    // Returning ends the program at once; the program ends itself sooner when it can.
    Sleep(4000);
    return TRUE;
}

// The console behind the stream, or nothing when it goes to a file or a pipe.
HANDLE console_de(std::FILE* destino) {
    const auto alca = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(destino)));
    DWORD modo = 0;
    // GetConsoleMode fails on a file or pipe handle, which is how a console is told apart from
    // them.
    return alca != INVALID_HANDLE_VALUE && GetConsoleMode(alca, &modo) ? alca : nullptr;
}
#endif

}  // namespace

void escrever_no_console(std::FILE* destino, const QString& texto) {
#ifdef Q_OS_WIN
    if (const HANDLE console = console_de(destino)) {
        // Flushing first keeps text already buffered in the C stream ahead of text written
        // straight to the console handle.
        std::fflush(destino);
        DWORD escritos = 0;
        // size() counts UTF-16 code units, which is the wchar_t count that WriteConsoleW expects.
        WriteConsoleW(console, reinterpret_cast<const wchar_t*>(texto.utf16()),
                      static_cast<DWORD>(texto.size()), &escritos, nullptr);
        return;
    }
#endif
    const QByteArray bytes = texto.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), destino);
    std::fflush(destino);
}

bool escrever_bytes(std::FILE* destino, const QByteArray& bytes) {
    return escrever_sem_traducao(destino, [&](QIODevice& saida) { saida.write(bytes); });
}

bool escrever_sem_traducao(std::FILE* destino, const std::function<void(QIODevice&)>& escrever) {
#ifdef Q_OS_WIN
    std::fflush(destino);
    const int modo = _setmode(_fileno(destino), _O_BINARY);
#endif
    bool escritos = false;
    {
        QFile saida;
        if (saida.open(destino, QIODevice::WriteOnly)) {
            escrever(saida);
            escritos = saida.error() == QFileDevice::NoError && saida.flush();
        }
    }
    escritos = escritos && std::fflush(destino) == 0;
#ifdef Q_OS_WIN
    // _setmode answers -1 when it failed, and then there is no earlier mode to put back.
    if (modo != -1) _setmode(_fileno(destino), modo);
#endif
    return escritos;
}

void ao_fechar_console([[maybe_unused]] void (*acao)()) {
#ifdef Q_OS_WIN
    acao_ao_fechar = acao;
    SetConsoleCtrlHandler(ao_evento_console, TRUE);
#endif
}

}  // namespace korvan
