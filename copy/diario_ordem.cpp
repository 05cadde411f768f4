/*
 * Keeps on disk the journal of a target folder's entries that are moved into numbered batch
 * subfolders of a work folder, so that an interrupted run can be found again and finished.
 * gravar_diario writes the text under a temporary name, renames it into place and flushes the
 * folder. marcar_volta adds an empty marker that ler_diario reports as volta. ler_diario parses
 * and checks both journal versions. reparo_pendente looks for a work folder inside the folder and
 * then in its parent. remover_trabalho deletes the work folder once only its own files are left.
 */
#include "copy/diario_ordem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>

#include "platform/meio.h"

namespace korvan {

namespace {

const QByteArray cabecalho = QByteArrayLiteral("korvan MP3 ordem 2");
// A journal of the first version, which moved every entry, has no line for the entries that stay.
const QByteArray cabecalho_1 = QByteArrayLiteral("korvan MP3 ordem 1");
// A batch size above this in a journal makes ler_diario reject the journal.
const int maior_lote = 100000;
// The target is named relative to the work folder, so that the journal holds wherever the medium
// is mounted next time.
const QString o_proprio_pai = QStringLiteral(".");

QString caminho(const QString& pasta, const QString& nome) {
    return QDir(pasta).filePath(nome);
}

// The file's own data reaches the medium before its name is the journal's. A flush the medium
// refuses is let pass, as it always was: the renames that follow report a medium that fails.
bool gravar_tudo(const QString& arquivo, const QByteArray& conteudo, QString* erro = nullptr) {
    int numero = 0;
    const std::unique_ptr<arquivo_meio> f = meio_do_sistema().criar_destino(arquivo, &numero);
    const bool gravado = f && f->gravar(conteudo.constData(), conteudo.size()) == conteudo.size();
    if (f) f->descarregar();
    // A file that opened but took fewer bytes than given has numero still 0, so EIO is reported.
    if (!gravado && erro) *erro = texto_erro_sistema(numero ? numero : EIO);
    return gravado;
}

void descarregar_pasta(const QString& pasta) {
    meio_do_sistema().abrir_pasta(pasta)->descarregar_entradas();
}

// Zero-padded to at least three digits: batch 7 is "007", batch 1234 stays "1234".
QString nome_lote(int numero) {
    return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

}  // namespace

// Entry i waits in batch i / lote: with lote 100, entry 250 goes to "002"; with lote 0 every entry
// waits in the work folder itself.
QString diario_ordem::espera(int i) const {
    return lote > 0 ? caminho(trabalho, nome_lote(i / lote)) : trabalho;
}

QStringList diario_ordem::lotes() const {
    QStringList r;
    // Only indices 0 to mover-1 are moved, one path per started batch: 250 moved with lote 100
    // gives 000, 001 and 002.
    const int mover = static_cast<int>(entradas.size()) - ficam;
    for (int i = 0; lote > 0 && i < mover; i += lote) r << espera(i);
    return r;
}

// An empty root (unresolvable) also counts as a root; canonical paths make different spellings of
// one folder compare equal.
bool raiz_do_volume(const QString& pasta) {
    const QString raiz = QDir(QStorageInfo(pasta).rootPath()).canonicalPath();
    return raiz.isEmpty() || raiz == QDir(pasta).canonicalPath();
}

// At a volume root the work folder goes inside the target, elsewhere beside it in the parent, so
// it stays on the target's volume.
QString pasta_trabalho_para(const QString& alvo) {
    const QString pasta = QDir(alvo).absolutePath();
    if (raiz_do_volume(pasta)) return caminho(pasta, nome_pasta_trabalho);
    return caminho(QFileInfo(pasta).absolutePath(), nome_pasta_trabalho);
}

bool gravar_diario(const diario_ordem& diario, QString* erro) {
    const QDir trabalho(diario.trabalho);
    const QString pai = QFileInfo(diario.trabalho).absolutePath();
    // When the work folder lies inside the target, its parent is the target and "." is stored;
    // otherwise only the target's name is stored.
    const QString alvo = QDir(diario.alvo).absolutePath() == QDir(pai).absolutePath()
                             ? o_proprio_pai
                             : QFileInfo(diario.alvo).fileName();
    // Version 2 layout: header, target, faixas, ficam and lote, then one entry per line, ending in
    // a newline; ler_diario expects these five lines first.
    QByteArray texto = cabecalho + '\n' + alvo.toUtf8() + '\n' + QByteArray::number(diario.faixas) +
                       '\n' + QByteArray::number(diario.ficam) + '\n' +
                       QByteArray::number(diario.lote);
    for (const QString& e : diario.entradas) texto += '\n' + e.toUtf8();
    texto += '\n';
    // Written under another name first: a journal cut short must not pass for a whole one.
    const QString provisorio = trabalho.filePath(nome_diario + QStringLiteral(".novo"));
    if (!gravar_tudo(provisorio, texto, erro)) {
        QFile::remove(provisorio);
        return false;
    }
    // Renaming over the old journal swaps in the complete text in one step.
    const resultado_renomeacao r =
        meio_do_sistema().renomear(provisorio, trabalho.filePath(nome_diario));
    if (r.situacao != situacao_renomeacao::feita) {
        if (erro) *erro = r.erro;
        QFile::remove(provisorio);
        return false;
    }
    // Flushed so that the renamed entry itself reaches the medium.
    descarregar_pasta(diario.trabalho);
    return true;
}

bool marcar_volta(const diario_ordem& diario) {
    // Only the marker's existence counts; ler_diario reads it back as volta.
    if (!gravar_tudo(caminho(diario.trabalho, nome_marca_volta), QByteArray())) return false;
    descarregar_pasta(diario.trabalho);
    return true;
}

std::optional<diario_ordem> ler_diario(const QString& trabalho) {
    QFile f(caminho(trabalho, nome_diario));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QList<QByteArray> linhas = f.readAll().split('\n');
    // The final newline leaves an empty last piece, dropped so that it is not taken for an entry.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    const bool primeira = !linhas.isEmpty() && linhas.at(0) == cabecalho_1;
    // Version 1 has three leading lines (no ficam or lote), version 2 five; any other first line
    // rejects the journal.
    const qsizetype inicio = primeira ? 3 : 5;
    if (linhas.size() < inicio || (!primeira && linhas.at(0) != cabecalho)) return std::nullopt;
    bool numero = false;
    diario_ordem d;
    d.faixas = linhas.at(2).toInt(&numero);
    // faixas and ficam may not exceed the number of entry lines: five leading lines and three
    // entries allow at most 3.
    if (!numero || d.faixas < 0 || d.faixas > linhas.size() - inicio) return std::nullopt;
    if (!primeira) {
        d.ficam = linhas.at(3).toInt(&numero);
        if (!numero || d.ficam < 0 || d.ficam > linhas.size() - inicio) return std::nullopt;
        d.lote = linhas.at(4).toInt(&numero);
        if (!numero || d.lote < 0 || d.lote > maior_lote) return std::nullopt;
    } else {
        // A version 1 journal reads as lote 0, so every entry waits in the work folder and lotes()
        // is empty.
        d.lote = 0;
    }
    const QString pai = QFileInfo(QDir(trabalho).absolutePath()).absolutePath();
    const QString alvo = QString::fromUtf8(linhas.at(1));
    // A stored target must be "." or a single name; a slash or ".." would lead out of the parent
    // folder.
    if (alvo.isEmpty() || alvo.contains(QLatin1Char('/')) || alvo == QLatin1String(".."))
        return std::nullopt;
    // Resolved against the work folder's parent as it is now, wherever the medium is mounted.
    d.alvo = alvo == o_proprio_pai ? pai : caminho(pai, alvo);
    d.trabalho = QDir(trabalho).absolutePath();
    for (qsizetype i = inicio; i < linhas.size(); ++i)
        d.entradas << QString::fromUtf8(linhas.at(i));
    d.volta = QFileInfo::exists(caminho(trabalho, nome_marca_volta));
    return d;
}

bool remover_trabalho(const diario_ordem& diario) {
    QDir trabalho(diario.trabalho);
    // A subfolder that still holds an entry stays: that entry needs the journal to find its way
    // back.
    for (const QString& lote : diario.lotes()) QDir().rmdir(lote);
    // The journal, the marker and a leftover temporary journal are the only files allowed to
    // remain.
    const QStringList proprios{nome_diario, nome_marca_volta,
                               nome_diario + QStringLiteral(".novo")};
    const QStringList restantes =
        trabalho.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Any other entry, a batch subfolder that rmdir left because it is not empty included, keeps
    // everything in place.
    for (const QString& e : restantes)
        if (!proprios.contains(e)) return false;
    trabalho.remove(nome_marca_volta);
    trabalho.remove(nome_diario + QStringLiteral(".novo"));
    trabalho.remove(nome_diario);
    const bool removida = QDir().rmdir(diario.trabalho);
    // The parent is flushed so that the work folder's removal reaches the medium.
    descarregar_pasta(QFileInfo(diario.trabalho).absolutePath());
    return removida;
}

std::optional<diario_ordem> reparo_pendente(const QString& pasta) {
    const QString propria = QDir(pasta).absolutePath();
    // The folder itself is searched first (the volume-root case), then its parent; the first
    // readable journal is returned.
    for (const QString& lugar : {propria, QFileInfo(propria).absolutePath()}) {
        const QString trabalho = caminho(lugar, nome_pasta_trabalho);
        if (!QFileInfo(trabalho).isDir()) continue;
        if (std::optional<diario_ordem> d = ler_diario(trabalho)) return d;
    }
    return std::nullopt;
}

}  // namespace korvan
