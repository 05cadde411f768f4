/*
 * Starts the Python FUSE daemon over a temporary folder, passing only the lies that were asked
 * for, and waits until the kernel lists its mount point; estado_ becomes montada only then, and
 * motivo_ keeps the reason otherwise. The destructor releases any held operation, unmounts with
 * retries and a lazy fallback, and waits for the daemon to end.
 */
#include "support/midia_corrompida.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

namespace {

const QString python = QStringLiteral("/usr/bin/python3");

QString script() {
    return QStringLiteral(KORVAN_SOURCE_DIR "/tests/support/fuse_corrompida.py");
}

// Field 4 of each mountinfo line is the mount point. It is compared as raw bytes, without undoing
// the octal escapes.
bool montado(const QString& ponto) {
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly)) return false;
    const QByteArray alvo = QFile::encodeName(ponto);
    for (const QByteArray& linha : info.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        if (campos.size() > 4 && campos.at(4) == alvo) return true;
    }
    return false;
}

// Debian's python3 is the one with fusepy; another python first in PATH may lack it.
bool fusepy_instalado() {
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QStringLiteral("import fusepy")});
    // True only when the import runs and exits with status 0 within 30 seconds.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

midia_corrompida::midia_corrompida(const mentiras_midia& mentiras) {
    // Opening the device is the probe for FUSE support; it is closed again at once.
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // As for the real media: only a machine without FUSE skips.
        estado_ = errno == ENOENT ? estado_midia::sem_suporte : estado_midia::falhou;
        motivo_ = QStringLiteral("/dev/fuse cannot be opened");
        return;
    }
    ::close(fd);
    if (!fusepy_instalado()) {
        estado_ = estado_midia::falhou;
        motivo_ = QStringLiteral("python3-fusepy is not installed");
        return;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("fundo"));
    QDir(dir_.path()).mkpath(QStringLiteral("volume"));
    QStringList argumentos{script(), fundo(), ponto_montagem()};
    const std::pair<const char*, QString> opcoes[] = {
        {"--corromper", mentiras.corromper},
        {"--encurtar", mentiras.encurtar},
        {"--reter", mentiras.reter},
        {"--falhar-descarga", mentiras.falhar_descarga},
        {"--recusar-remocao", mentiras.recusar_remocao},
    };
    for (const auto& [opcao, palavra] : opcoes)
        if (!palavra.isEmpty()) argumentos << QString::fromLatin1(opcao) << palavra;
    if (mentiras.ordem_propria) argumentos << QStringLiteral("--ordem-propria");
    if (mentiras.falhar_renomeacao > 0)
        argumentos << QStringLiteral("--falhar-renomeacao")
                   << QString::number(mentiras.falhar_renomeacao);
    if (mentiras.reter_renomeacao > 0)
        argumentos << QStringLiteral("--reter-renomeacao")
                   << QString::number(mentiras.reter_renomeacao);
    // Merged channels, so the failure text below carries both the daemon's output and its errors.
    processo_.setProcessChannelMode(QProcess::MergedChannels);
    processo_.start(python, argumentos);
    if (!processo_.waitForStarted()) {
        // estado_ keeps its initial value, falhou.
        motivo_ = processo_.errorString();
        return;
    }
    // Polls every 50 ms for up to about 15 seconds. A daemon that exits first ends the wait at
    // once, and its output becomes the reason.
    for (int espera = 0; espera < 15000; espera += 50) {
        if (montado(ponto_montagem())) {
            estado_ = estado_midia::montada;
            return;
        }
        if (processo_.waitForFinished(50)) break;
    }
    motivo_ = QStringLiteral("fuse_corrompida.py did not mount: ") +
              QString::fromLocal8Bit(processo_.readAll());
}

midia_corrompida::~midia_corrompida() {
    if (processo_.state() == QProcess::NotRunning) {
        // A daemon killed by the test leaves a mount that answers nothing.
        if (estado_ == estado_midia::montada && montado(ponto_montagem()))
            QProcess::execute(QStringLiteral("fusermount"), {"-u", "-z", ponto_montagem()});
        return;
    }
    // Lets held reads and renames go on first, so none of them is left waiting when the mount goes
    // away.
    liberar();
    // Up to 20 tries a tenth of a second apart. A lazy unmount follows if the mount is still
    // listed.
    for (int tentativa = 0; tentativa < 20 && montado(ponto_montagem()); ++tentativa) {
        if (QProcess::execute(QStringLiteral("fusermount"), {"-u", ponto_montagem()}) != 0)
            QProcess::execute(QStringLiteral("sleep"), {"0.1"});
    }
    if (montado(ponto_montagem()))
        QProcess::execute(QStringLiteral("fusermount"), {"-u", "-z", ponto_montagem()});
    // The daemon gets 30 seconds to exit after the unmount before it is killed.
    if (!processo_.waitForFinished(30000)) {
        processo_.kill();
        processo_.waitForFinished();
    }
}

QString midia_corrompida::ponto_montagem() const {
    return dir_.filePath(QStringLiteral("volume"));
}

QString midia_corrompida::fundo() const {
    return dir_.filePath(QStringLiteral("fundo"));
}

void midia_corrompida::liberar() const {
    QFile marca(dir_.filePath(QStringLiteral("fundo.liberar")));
    // The signal is the file fundo.liberar appearing beside the backing folder; it is only
    // created, never written.
    marca.open(QIODevice::WriteOnly);
}

bool midia_corrompida::renomeacao_retida() const {
    // Checks for the marker file fundo.retida beside the backing folder; nothing in this class
    // creates it.
    return QFileInfo::exists(dir_.filePath(QStringLiteral("fundo.retida")));
}
