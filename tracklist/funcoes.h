#pragma once
// The shared helpers of the track list: field access on separated text, zero padding, file sizes
// and their display text, the title of a file, two text helpers for dialogs and the listing of a
// folder by masks.
//
// Track rows themselves live in tracklist/faixa.h.

#include <QDir>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace korvan {

// Field n (1-based) of the text split at the separator (matched without regard to case), or empty
// text when there are fewer fields. Line breaks also end a field; a trailing separator opens none.
QString pegar_campo(int n, const QString& separador, const QString& texto);

// The text with "0" put in front until it is "largura" characters long.
QString completar_zeros(const QString& texto, int largura);
QString completar_zeros(int numero, int largura);

// The file name without folder and without extension.
QString titulo_arquivo(const QString& caminho);

// Size of the file in bytes, or -1 when no file matches the path.
qint64 tamanho_arquivo(const QString& caminho);

// Size text: two decimals with the locale's separators, then " Bytes", " KB", " MB" or " GB".
QString formatar_tamanho(long double bytes, const QLocale& local = QLocale());

// The text strictly between the first and the last occurrence of the character; the whole text
// when it does not occur.
QString texto_entre(const QString& texto, QChar caractere);

// The text itself when shorter than n characters, else its first n characters followed by "...".
QString abreviar_texto(const QString& texto, int n);

// Whether the file name matches the mask: "*" stands for any run of characters, "?" for one;
// letters match in either case, as the folder listings of both systems match them.
bool casa_mascara(const QString& nome, const QString& mascara);

// The names of the entries of "pasta" that match one of the masks, in the order the file system
// returns them; "filtros" chooses which entries (files, folders, hidden ones) as QDir does.
// Listings that may run on a worker thread use this rather than QDir's name filters: those
// compile a regular expression, whose per-thread stack the Windows runtime frees too early when
// a std::thread ends, so the thread's end crashes the program.
QStringList nomes_por_mascaras(const QString& pasta, const QStringList& mascaras,
                               QDir::Filters filtros);

// Puts into "lista" the paths of the entries of "pasta" matching the ";"-separated masks, mask by
// mask, hidden and system entries included; folders end in a separator. Unless "acrescentar" the
// list is emptied first; with "subpastas" subfolders are listed too, recursively.
void listar_arquivos(QStringList& lista, const QString& pasta, const QString& mascaras,
                     bool acrescentar, bool subpastas);

}  // namespace korvan
