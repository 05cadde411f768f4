/*
 * Builds a file system image of the asked type in a temporary folder and mounts it: FAT16 and
 * FAT32 through a fusefat daemon kept as a child process, exFAT through a loop device and
 * exfat-fuse. Each step records its failure through falhar and stops the chain, and estado_
 * becomes montada only when all steps succeed. Listing and reading back first unmount the medium.
 * FAT images are then read directly with mtools, while exFAT is mounted again, read and unmounted.
 */
#include "midia_teste.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace {

// Bounds, in milliseconds, for any one tool run and for a FUSE mount to appear.
constexpr int espera_comando_ms = 60000;
constexpr int espera_montagem_ms = 15000;

struct resultado_comando {
    bool iniciou = false;
    int codigo = -1;
    QByteArray saida;
    QByteArray erro;

    // A tool that crashed or never started counts as failed, since codigo stays -1.
    bool ok() const { return iniciou && codigo == 0; }
    QString mensagem() const {
        // Standard error comes first. With both outputs empty, only the exit status is reported,
        // for example "exit status 1".
        const QByteArray texto = (erro + saida).trimmed();
        return texto.isEmpty() ? QStringLiteral("exit status %1").arg(codigo)
                               : QString::fromLocal8Bit(texto);
    }
};

// Where the tools live: root's PATH has the sbin folders, an ordinary user's often does not.
QString achar_programa(const QString& nome) {
    const QString achado = QStandardPaths::findExecutable(nome);
    if (!achado.isEmpty()) return achado;
    return QStandardPaths::findExecutable(
        nome, {"/usr/local/sbin", "/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

QProcessEnvironment ambiente_mtools() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The image is not listed in any mtools configuration, and names are wanted in UTF-8.
    ambiente.insert(QStringLiteral("MTOOLS_SKIP_CHECK"), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return ambiente;
}

resultado_comando executar(
    const QString& nome, const QStringList& argumentos,
    const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    resultado_comando r;
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(achar_programa(nome), argumentos);
    r.iniciou = processo.waitForStarted();
    if (!r.iniciou) {
        r.erro = (nome + QStringLiteral(": ") + processo.errorString()).toLocal8Bit();
        return r;
    }
    // A tool still running after 60 seconds is killed, and its exit then counts as -1, since it
    // did not end normally.
    if (!processo.waitForFinished(espera_comando_ms)) {
        processo.kill();
        processo.waitForFinished();
    }
    r.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    r.saida = processo.readAllStandardOutput();
    r.erro = processo.readAllStandardError();
    return r;
}

// Mount points as /proc lists them, with blanks and other special characters as octal escapes.
QString desfazer_escapes(const QByteArray& campo) {
    QByteArray bruto;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        // An escape is a backslash and three octal digits, so "/tmp/a\040b" becomes "/tmp/a b". A
        // backslash not followed by three octal digits is kept as it is.
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            bool ok = false;
            const int c = campo.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                bruto.append(static_cast<char>(c));
                i += 3;
                continue;
            }
        }
        bruto.append(campo[i]);
    }
    return QString::fromLocal8Bit(bruto);
}

bool esta_montado(const QString& ponto) {
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly)) return false;
    // The absolute path is compared, so a relative mount point still matches the kernel's absolute
    // one.
    const QString alvo = QFileInfo(ponto).absoluteFilePath();
    for (const QByteArray& linha : info.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        if (campos.size() > 4 && desfazer_escapes(campos.at(4)) == alvo) return true;
    }
    return false;
}

QString ler_registro(const QString& caminho) {
    QFile f(caminho);
    // A log that cannot be read gives an empty text.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(f.readAll().trimmed());
}

// A folder of the image relative to its root, without separators at the ends.
QString relativo(const QString& pasta) {
    QString limpo = pasta;
    while (limpo.startsWith(QLatin1Char('/'))) limpo.remove(0, 1);
    while (limpo.endsWith(QLatin1Char('/'))) limpo.chop(1);
    return limpo;
}

qint64 tamanho_padrao(tipo_midia tipo) {
    switch (tipo) {
        case tipo_midia::fat16:
            return qint64(16) << 20;
        case tipo_midia::fat32:
            return qint64(40) << 20;
        case tipo_midia::exfat:
            return qint64(8) << 20;
    }
    // Reached only for a value outside the enum.
    return qint64(40) << 20;
}

QStringList ferramentas(tipo_midia tipo) {
    // The tools each type needs; preparar fails the medium and names any of them that is not
    // found.
    if (tipo == tipo_midia::exfat) return {"mkfs.exfat", "mount.exfat-fuse", "losetup", "umount"};
    return {"mkfs.vfat", "fusefat", "fusermount", "mdir", "mcopy"};
}

}  // namespace

midia_teste::midia_teste(tipo_midia tipo, qint64 tamanho)
    : tipo_(tipo), tamanho_(tamanho > 0 ? tamanho : tamanho_padrao(tipo)) {
    // Steps run in order, and the first failure stops the rest, leaving estado_ short of montada
    // and motivo_ set by falhar.
    if (!preparar() || !formatar()) return;
    // exFAT is mounted from a block device, so the loop device must be attached before montar.
    if (tipo_ == tipo_midia::exfat && !anexar_loop()) return;
    if (montar()) estado_ = estado_midia::montada;
}

midia_teste::~midia_teste() {
    desmontar();
    // The loop device is detached only after the volume has been unmounted.
    if (!loop_.isEmpty()) executar(QStringLiteral("losetup"), {QStringLiteral("-d"), loop_});
    // Nothing may still be mounted below the folder when it is removed.
    if (esta_montado(ponto_montagem())) dir_.setAutoRemove(false);
}

QString midia_teste::ponto_montagem() const {
    return dir_.filePath(QStringLiteral("volume"));
}

QString midia_teste::imagem() const {
    return dir_.filePath(QStringLiteral("midia.img"));
}

void midia_teste::falhar(estado_midia estado, const QString& motivo) {
    estado_ = estado;
    motivo_ = motivo;
}

bool midia_teste::preparar() {
    // Only a machine without FUSE may skip: where /dev/fuse exists, a medium that cannot be made
    // is a fault of the machine's set-up (scripts/setup installs the tools) and fails the test.
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before the message is built, since later calls may change it.
        const int erro = errno;
        falhar(erro == ENOENT ? estado_midia::sem_suporte : estado_midia::falhou,
               QStringLiteral("/dev/fuse cannot be opened: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(erro))));
        return false;
    }
    ::close(fd);
    QStringList faltando;
    for (const QString& nome : ferramentas(tipo_))
        if (achar_programa(nome).isEmpty()) faltando << nome;
    if (!faltando.isEmpty()) {
        falhar(estado_midia::falhou,
               QStringLiteral("tools not installed (scripts/setup installs them): ") +
                   faltando.join(QStringLiteral(", ")));
        return false;
    }
    // Without root, the exFAT medium is skipped rather than failed.
    if (tipo_ == tipo_midia::exfat && ::geteuid() != 0) {
        falhar(estado_midia::sem_suporte, QStringLiteral("a loop device for exFAT needs root"));
        return false;
    }
    if (!dir_.isValid() || !QDir().mkpath(ponto_montagem())) {
        falhar(estado_midia::falhou, QStringLiteral("no temporary folder for the medium"));
        return false;
    }
    QFile arquivo(imagem());
    // A sparse file: the image costs only the blocks that are written.
    if (!arquivo.open(QIODevice::WriteOnly) || !arquivo.resize(tamanho_)) {
        falhar(estado_midia::falhou,
               QStringLiteral("cannot make the image: ") + arquivo.errorString());
        return false;
    }
    return true;
}

bool midia_teste::formatar() {
    resultado_comando r;
    if (tipo_ == tipo_midia::exfat) {
        // Both formats get the label KORVAN. For FAT, the -F argument picks 16 or 32 bits.
        r = executar(QStringLiteral("mkfs.exfat"), {"-L", "KORVAN", imagem()});
    } else {
        const QString bits =
            tipo_ == tipo_midia::fat16 ? QStringLiteral("16") : QStringLiteral("32");
        r = executar(QStringLiteral("mkfs.vfat"), {"-F", bits, "-n", "KORVAN", imagem()});
    }
    if (!r.ok()) falhar(estado_midia::falhou, QStringLiteral("mkfs: ") + r.mensagem());
    return r.ok();
}

bool midia_teste::anexar_loop() {
    const resultado_comando r = executar(QStringLiteral("losetup"), {"-f", "--show", imagem()});
    // With --show, losetup prints the device it attached. That path, trimmed, is kept for mounting
    // and for detaching in the destructor.
    loop_ = r.ok() ? QString::fromLocal8Bit(r.saida).trimmed() : QString();
    if (loop_.isEmpty())
        falhar(estado_midia::sem_suporte, QStringLiteral("no loop device: ") + r.mensagem());
    return !loop_.isEmpty();
}

bool midia_teste::montar() {
    // A second call while mounted does nothing.
    if (montada_) return true;
    montada_ = tipo_ == tipo_midia::exfat ? montar_exfat() : montar_fat();
    return montada_;
}

bool midia_teste::montar_fat() {
    // In the foreground, so that unmounting can wait for fusefat to finish writing the image.
    const QString registro = dir_.filePath(QStringLiteral("fusefat.log"));
    processo_ = std::make_unique<QProcess>();
    processo_->setProcessChannelMode(QProcess::MergedChannels);
    processo_->setStandardOutputFile(registro);
    processo_->start(achar_programa(QStringLiteral("fusefat")),
                     {"-f", "-o", "rw+", imagem(), ponto_montagem()});
    if (!processo_->waitForStarted()) {
        falhar(estado_midia::falhou, QStringLiteral("fusefat: ") + processo_->errorString());
        return false;
    }
    // Polls every 50 ms for up to 15 seconds. A daemon that exits before mounting ends the wait,
    // and its log becomes the reason.
    for (int espera = 0; espera < espera_montagem_ms; espera += 50) {
        if (esta_montado(ponto_montagem())) return true;
        if (processo_->waitForFinished(50)) break;
    }
    processo_->kill();
    processo_->waitForFinished();
    falhar(estado_midia::falhou,
           QStringLiteral("fusefat did not mount: ") + ler_registro(registro));
    return false;
}

bool midia_teste::montar_exfat() {
    // exfat-fuse goes to the background once the volume is mounted; unmounting a block device
    // waits for it to flush and close the volume.
    const resultado_comando r =
        executar(QStringLiteral("mount.exfat-fuse"), {loop_, ponto_montagem()});
    // The tool returning 0 is not enough; the mount point must also be listed.
    if (r.ok() && esta_montado(ponto_montagem())) return true;
    falhar(estado_midia::falhou, QStringLiteral("mount.exfat-fuse: ") + r.mensagem());
    return false;
}

bool midia_teste::desmontar() {
    if (!montada_) return true;
    const bool ok = tipo_ == tipo_midia::exfat ? desmontar_exfat() : desmontar_fat();
    // Cleared even when unmounting failed, so a later montar mounts again and a later desmontar
    // does not retry.
    montada_ = false;
    return ok;
}

bool midia_teste::desmontar_fat() {
    bool ok = false;
    // A program that has just closed its files may keep the volume busy for a moment.
    for (int tentativa = 0; tentativa < 20 && !ok; ++tentativa) {
        // Up to 20 tries 100 ms apart, about two seconds, before a lazy unmount that detaches the
        // volume at once.
        ok = executar(QStringLiteral("fusermount"), {"-u", ponto_montagem()}).ok();
        if (!ok) QThread::msleep(100);
    }
    if (!ok) executar(QStringLiteral("fusermount"), {"-u", "-z", ponto_montagem()});
    // Success also needs fusefat to end within 60 seconds; if it has to be killed, the result is
    // false.
    if (!processo_->waitForFinished(espera_comando_ms)) {
        ok = false;
        processo_->kill();
        processo_->waitForFinished();
    }
    // Dropping the process makes pid_daemon report 0 until the next mount.
    processo_.reset();
    return ok;
}

bool midia_teste::desmontar_exfat() {
    bool ok = false;
    for (int tentativa = 0; tentativa < 20 && !ok; ++tentativa) {
        ok = executar(QStringLiteral("umount"), {ponto_montagem()}).ok();
        if (!ok) QThread::msleep(100);
    }
    // The loop device stays attached after unmounting; only the destructor detaches it.
    if (!ok) executar(QStringLiteral("umount"), {"-l", ponto_montagem()});
    return ok;
}

QStringList midia_teste::listar_em_ordem(const QString& pasta) {
    // Unmounting first lets fusefat finish writing the image before anything is read.
    desmontar();
    // FAT is read from the image itself and stays unmounted. exFAT is mounted again just for the
    // listing and then unmounted, so both paths leave the medium unmounted.
    if (tipo_ != tipo_midia::exfat) return listar_fat(pasta);
    if (!montar()) return {};
    const QStringList nomes = listar_montada(pasta);
    desmontar();
    return nomes;
}

std::optional<QByteArray> midia_teste::ler_arquivo(const QString& caminho) {
    desmontar();
    // A failed read or mount gives nullopt, and the medium still ends unmounted.
    if (tipo_ != tipo_midia::exfat) return ler_fat(caminho);
    if (!montar()) return std::nullopt;
    const std::optional<QByteArray> bytes = ler_montada(caminho);
    desmontar();
    return bytes;
}

QStringList midia_teste::listar_fat(const QString& pasta) {
    // mdir walks the directory entries as they lie in the image; "-b" gives one full path a line,
    // folders ending in "/", without the volume label, "." and "..".
    const QString alvo = QStringLiteral("::/") + relativo(pasta);
    const resultado_comando r =
        executar(QStringLiteral("mdir"), {"-b", "-i", imagem(), alvo}, ambiente_mtools());
    // A failing mdir gives an empty list, the same as an empty folder.
    if (!r.ok()) return {};
    // For pasta "/Musica/", alvo is "::/Musica", and a line like "::/Musica/Track 01.mp3" gives
    // "Track 01.mp3". For the root, alvo "::/" is itself the prefix. Lines outside the prefix are
    // dropped.
    const QString prefixo = relativo(pasta).isEmpty() ? alvo : alvo + QLatin1Char('/');
    QStringList nomes;
    for (const QString& linha : QString::fromUtf8(r.saida).split(QLatin1Char('\n'))) {
        if (linha.startsWith(prefixo)) nomes << linha.mid(prefixo.size());
    }
    return nomes;
}

QStringList midia_teste::listar_montada(const QString& pasta) {
    // readdir hands out the entries in the order the file system keeps them on the disk.
    const QString caminho = ponto_montagem() + QLatin1Char('/') + relativo(pasta);
    DIR* d = ::opendir(QFile::encodeName(caminho).constData());
    if (!d) return {};
    QStringList nomes;
    while (const dirent* e = ::readdir(d)) {
        const QString nome = QFile::decodeName(e->d_name);
        if (nome == QLatin1String(".") || nome == QLatin1String("..")) continue;
        const bool pasta_filha = QFileInfo(caminho + QLatin1Char('/') + nome).isDir();
        // Child folders get a trailing '/', the same form mdir gives, so both kinds of media list
        // alike.
        nomes << (pasta_filha ? nome + QLatin1Char('/') : nome);
    }
    ::closedir(d);
    return nomes;
}

std::optional<QByteArray> midia_teste::ler_fat(const QString& caminho) {
    const resultado_comando r =
        executar(QStringLiteral("mcopy"), {"-n", "-i", imagem(), "::/" + relativo(caminho), "-"},
                 ambiente_mtools());
    if (!r.ok()) return std::nullopt;
    return r.saida;
}

std::optional<QByteArray> midia_teste::ler_montada(const QString& caminho) {
    QFile f(ponto_montagem() + QLatin1Char('/') + relativo(caminho));
    // Read through the mounted volume that montar set up just before.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

const char* nome_tipo_midia(tipo_midia tipo) {
    switch (tipo) {
        case tipo_midia::fat16:
            return "fat16";
        case tipo_midia::fat32:
            return "fat32";
        case tipo_midia::exfat:
            return "exfat";
    }
    // An empty name for a value outside the enum.
    return "";
}

qint64 midia_teste::pid_daemon() const {
    // 0 when no fusefat process is kept, as for exFAT or after FAT is unmounted.
    return processo_ ? processo_->processId() : 0;
}

int threads_do_processo() {
    // Each thread of the process has one folder under /proc/self/task, so the count of folders is
    // the count of threads.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

daemon_parado::daemon_parado(qint64 pid) : pid_(pid) {
    // parado_ records whether SIGSTOP was delivered; a pid of 0 or less sends nothing.
    parado_ = pid_ > 0 && ::kill(static_cast<pid_t>(pid_), SIGSTOP) == 0;
}

void daemon_parado::retomar() {
    // SIGCONT goes only to a process this object stopped, and at most once, since parado_ is then
    // cleared.
    if (parado_) ::kill(static_cast<pid_t>(pid_), SIGCONT);
    parado_ = false;
}
