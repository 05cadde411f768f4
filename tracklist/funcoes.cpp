/*
 * Provides the text and file helpers of the track list. pegar_campo turns the separator and every
 * kind of line break into "\n" before splitting. formatar_tamanho picks the unit by dividing by
 * 1024. casa_mascara does "*" and "?" matching without regard to case, and it is the only matcher
 * used by the listings. listar_arquivos splits its mask text and hands it to listar_pasta, which
 * walks one folder mask by mask and then recurses into real subfolders. nomes_por_mascaras filters
 * a single folder the same way, keeping the file system's order.
 */
#include "tracklist/funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "platform/caminhos.h"

namespace korvan {

// Example: field 2 of "001;Song;3,00 MB;x.mp3" with ";" is "Song"; field 5 is empty. Any n below 1
// is empty.
QString pegar_campo(int n, const QString& separador, const QString& texto) {
    if (n < 1) return QString();
    QString quebrado = texto;
    if (!separador.isEmpty())
        quebrado.replace(separador, QStringLiteral("\n"), Qt::CaseInsensitive);
    // CRLF is turned into one "\n" before lone CRs, so a Windows line break opens one field, not
    // two.
    quebrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    quebrado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList campos = quebrado.split(QLatin1Char('\n'));
    // A break at the very end of the text opens no further field.
    if (!campos.isEmpty() && campos.last().isEmpty() && quebrado.endsWith(QLatin1Char('\n')))
        campos.removeLast();
    return n <= campos.size() ? campos.at(n - 1) : QString();
}

QString completar_zeros(const QString& texto, int largura) {
    // Longer text is never cut: ("1234", 3) stays "1234", while (7, 3) gives "007".
    if (texto.size() >= largura) return texto;
    return QString(largura - texto.size(), QLatin1Char('0')) + texto;
}

QString completar_zeros(int numero, int largura) {
    return completar_zeros(QString::number(numero), largura);
}

QString titulo_arquivo(const QString& caminho) {
    QString nome = nome_arquivo(caminho);
    const int ponto = nome.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "c:/m/b.c.mp3" gives "b.c", and a name without a dot is kept
    // whole.
    if (ponto >= 0) nome.truncate(ponto);
    return nome;
}

qint64 tamanho_arquivo(const QString& caminho) {
#ifdef Q_OS_UNIX
    // Read once for every track of a project that opens: one system call, without QFileInfo's
    // own bookkeeping, which costs as much again on a large project.
    struct stat estado {};
    // An empty path, a failed stat or a folder gives -1. stat follows links, so a link to a file
    // gives that file's size.
    if (caminho.isEmpty() || ::stat(QFile::encodeName(caminho).constData(), &estado) != 0 ||
        S_ISDIR(estado.st_mode))
        return -1;
    return static_cast<qint64>(estado.st_size);
#else
    const QFileInfo info(caminho);
    // On other systems, QFileInfo makes the same checks: a missing entry or a folder gives -1.
    if (!info.exists() || info.isDir()) return -1;
    return info.size();
#endif
}

QString formatar_tamanho(long double bytes, const QLocale& local) {
    static const char* const unidades[] = {" Bytes", " KB", " MB", " GB"};
    long double d = bytes;
    int unidade = 0;
    // The unit is chosen before rounding: 1048575 bytes read 1.024,00 KB.
    while (unidade < 3 && static_cast<long long>(d / 1024.0L) != 0) {
        d /= 1024.0L;
        ++unidade;
    }
    return local.toString(static_cast<double>(d), 'f', 2) + QLatin1String(unidades[unidade]);
}

QString texto_entre(const QString& texto, QChar caractere) {
    const int primeiro = texto.indexOf(caractere);
    if (primeiro < 0) return texto;
    const int ultimo = texto.lastIndexOf(caractere);
    // A single occurrence gives empty text. For ("a|b|c|d", '|') the result is "b|c".
    if (ultimo == primeiro) return QString();
    return texto.mid(primeiro + 1, ultimo - primeiro - 1);
}

QString abreviar_texto(const QString& texto, int n) {
    // Text of exactly n characters also gets the dots: ("abc", 3) gives "abc...".
    if (texto.size() < n) return texto;
    return texto.left(n) + QStringLiteral("...");
}

bool casa_mascara(const QString& nome, const QString& mascara) {
    const QString texto = nome.toCaseFolded();
    const QString padrao = mascara.toCaseFolded();
    // Greedy matching with one step back: on a mismatch, the last "*" takes one more character.
    qsizetype t = 0, p = 0, estrela = -1, retomada = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && (padrao[p] == QLatin1Char('?') || padrao[p] == texto[t])) {
            ++t;
            ++p;
        } else if (p < padrao.size() && padrao[p] == QLatin1Char('*')) {
            estrela = p++;
            retomada = t;
        } else if (estrela >= 0) {
            p = estrela + 1;
            t = ++retomada;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == QLatin1Char('*')) ++p;
    return p == padrao.size();
}

namespace {

bool casa_alguma(const QString& nome, const QStringList& mascaras) {
    return std::any_of(mascaras.begin(), mascaras.end(),
                       [&](const QString& m) { return casa_mascara(nome, m); });
}

void listar_pasta(QStringList& lista, const QString& pasta, const QStringList& mascaras,
                  bool subpastas) {
    const QString base = com_separador(pasta);
    const QDir dir(base);
    // QDir::Unsorted keeps the order in which the file system returns the entries.
    const QFileInfoList entradas = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Masks form the outer loop, so ";"-separated masks such as "*.mp3;*.wma" list every mp3
    // first, then every wma. An entry matching two masks is listed twice.
    for (const QString& mascara : mascaras) {
        for (const QFileInfo& entrada : entradas) {
            if (!casa_mascara(entrada.fileName(), mascara)) continue;
            QString caminho = base + entrada.fileName();
            // isDir() follows links: a link to a folder is a folder to the list's readers.
            if (entrada.isDir()) caminho += separador_pasta();
            lista.append(caminho);
        }
    }
    if (!subpastas) return;
    // A link to a folder is listed but not descended into, so linked folders cannot make the walk
    // loop.
    for (const QFileInfo& sub : entradas)
        if (sub.isDir() && !sub.isSymLink())
            listar_pasta(lista, base + sub.fileName(), mascaras, true);
}

}  // namespace

QStringList nomes_por_mascaras(const QString& pasta, const QStringList& mascaras,
                               QDir::Filters filtros) {
    QStringList nomes = QDir(pasta).entryList(filtros | QDir::NoDotAndDotDot, QDir::Unsorted);
    // remove_if keeps the survivors in the file system's order.
    nomes.erase(std::remove_if(nomes.begin(), nomes.end(),
                               [&](const QString& n) { return !casa_alguma(n, mascaras); }),
                nomes.end());
    return nomes;
}

void listar_arquivos(QStringList& lista, const QString& pasta, const QString& mascaras,
                     bool acrescentar, bool subpastas) {
    if (!acrescentar) lista.clear();
    QStringList separadas = mascaras.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // An empty mask text lists every entry.
    if (mascaras.isEmpty()) separadas = {QStringLiteral("*")};
    listar_pasta(lista, pasta, separadas, subpastas);
}

}  // namespace korvan
