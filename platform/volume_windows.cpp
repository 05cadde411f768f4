#include "platform/volume_windows.h"

#ifdef Q_OS_WIN

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QDir>
#include <vector>

#include "platform/caminhos.h"

namespace korvan {

namespace {

const wchar_t* largo(const QString& texto) {
    return reinterpret_cast<const wchar_t*>(texto.utf16());
}

QString de_largo(const wchar_t* texto) {
    return QString::fromWCharArray(texto);
}

// The path of an open handle as the drive-letter form ("E:\Carro"), without the long prefix.
QString caminho_da_alca(HANDLE alca) {
    std::vector<wchar_t> caminho(32768);
    const DWORD tamanho =
        GetFinalPathNameByHandleW(alca, caminho.data(), static_cast<DWORD>(caminho.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (tamanho == 0 || tamanho >= caminho.size()) return QString();
    QString texto = de_largo(caminho.data());
    if (texto.startsWith(QLatin1String("\\\\?\\UNC\\")))
        return QStringLiteral("\\\\") + texto.mid(8);
    if (texto.startsWith(QLatin1String("\\\\?\\"))) return texto.mid(4);
    return texto;
}

descarga_volume por_erro(DWORD erro) {
    switch (erro) {
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
        // Wine opens the volume but has no flush for it.
        case ERROR_INVALID_FUNCTION:
        case ERROR_NOT_SUPPORTED:
            return descarga_volume::recusada;
        default:
            return descarga_volume::falhou;
    }
}

}  // namespace

int abrir_pasta_windows(const QString& pasta) {
    // Folders open only with backup semantics; reading attributes asks for no right to the data.
    const HANDLE alca = CreateFileW(largo(caminho_sistema(pasta)), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (alca == INVALID_HANDLE_VALUE) return -1;
    const int descritor = _open_osfhandle(reinterpret_cast<intptr_t>(alca), _O_RDONLY);
    if (descritor < 0) CloseHandle(alca);
    return descritor;
}

QString nome_do_volume(const QString& caminho) {
    std::vector<wchar_t> raiz(32768);
    if (!GetVolumePathNameW(largo(QDir::toNativeSeparators(caminho)), raiz.data(),
                            static_cast<DWORD>(raiz.size())))
        return QString();
    // The volume's own name serves a drive letter and a folder a volume is mounted on alike.
    wchar_t volume[MAX_PATH] = {};
    if (GetVolumeNameForVolumeMountPointW(raiz.data(), volume, MAX_PATH)) {
        QString nome = de_largo(volume);
        if (nome.endsWith(QLatin1Char('\\'))) nome.chop(1);
        return nome;
    }
    // A drive letter the mount manager knows no name for still opens as a device.
    const QString letra = de_largo(raiz.data());
    if (letra.size() == 3 && letra.at(1) == QLatin1Char(':'))
        return QStringLiteral("\\\\.\\") + letra.left(2);
    return QString();
}

descarga_volume descarregar_volume_da_pasta(int pasta) {
    const auto alca = reinterpret_cast<HANDLE>(_get_osfhandle(pasta));
    if (alca == INVALID_HANDLE_VALUE) return descarga_volume::falhou;
    const QString caminho = caminho_da_alca(alca);
    const QString volume = caminho.isEmpty() ? QString() : nome_do_volume(caminho);
    if (volume.isEmpty()) return descarga_volume::falhou;
    // A volume's flush needs a handle that may write, which only an administrator gets.
    const HANDLE alca_volume =
        CreateFileW(largo(volume), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (alca_volume == INVALID_HANDLE_VALUE) return por_erro(GetLastError());
    const bool descarregado = FlushFileBuffers(alca_volume);
    const DWORD erro = GetLastError();
    CloseHandle(alca_volume);
    return descarregado ? descarga_volume::feita : por_erro(erro);
}

}  // namespace korvan

#endif
