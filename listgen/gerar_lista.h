#pragma once
// Generation of the track list to print: artist and title cut out of each track's title at the
// user's delimiter, cleaned, formatted and sorted.
//
// A list row (linha_lista) is "track;artist;title": three fields joined by ";", no quoting, no
// escaping. The generated list is the ordered sequence of these rows.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

class interacao;

using linha_lista = QString;

// Sort keys and orders offered by the list window, in the order of their combo box items.
enum chave_ordenacao : int { ordenar_faixa = 0, ordenar_artista = 1, ordenar_musica = 2 };
enum ordem_lista : int { ordem_crescente = 0, ordem_decrescente = 1 };

// Maximum number of terms the window's grid holds (and "--remove" accepts).
constexpr int maximo_termos_remover = 20;

// The options of one generation, one field per control of the list window.
struct opcoes_lista {
    QString delimitador_musica;  // exactly as typed; trimmed by the generation
    QStringList lista_remover;   // terms to remove, in grid order; empty ones are skipped
    bool remove_artista = false;
    bool remove_musicas = false;
    bool formata_artista = false;
    int tipo_artista = 0;  // tipo_caixa
    bool formata_musica = false;
    int tipo_musica = 0;  // tipo_caixa
    int ordenar_por = ordenar_faixa;
    int na_ordem = ordem_crescente;
};

// The three fields of a list row.
struct campos_lista {
    QString faixa;
    QString artista;
    QString musica;
};

// Field access on list rows ("line breaks" and letter case as pegar_campo).
campos_lista campos_da_linha(const linha_lista& linha);
linha_lista montar_linha_lista(const campos_lista& campos);

// Source rows of a first generation: "number;title" of every track row, in track-list order.
QStringList linhas_origem_faixas(const QStringList& linhas_faixa);
// Source rows of a later generation: "track;artist" + delimiter exactly as typed + "title" of
// every list row, in list order, so the whole chain runs again over the user's edits.
QStringList linhas_origem_lista(const QStringList& linhas, const QString& delimitador);

// The steps applied to every source row, in their order. "delimitador" is the trimmed delimiter;
// the one of the options, as typed, splits the texts that hold it.
// Removal of the user's terms from the whole row, the split at ";", the removal of leading
// numbers from the whole text, the split at the delimiter, then ajustar_campos.
campos_lista extrair_campos(const QString& linha_origem, const QString& delimitador,
                            const opcoes_lista& opcoes);
// The steps after the split: the title trimmed, the optional removals of leading numbers and
// the optional case formats.
void ajustar_campos(campos_lista& campos, const opcoes_lista& opcoes);
// The rows in the order of the options: by the sort row of the key (its three fields joined by
// ";"), compared without regard to case by the collation of the user's locale; descending is the
// reverse of ascending.
QStringList ordenar_linhas(QVector<campos_lista> campos, const opcoes_lista& opcoes,
                           interacao* ui = nullptr);

// The new generated list for the source rows. "ui", when given, processes pending events while
// the rows are worked on. Source rows handed over (moved) are let go once their fields are cut
// out, before the sort.
QStringList gerar_linhas_lista(QStringList linhas_origem, const opcoes_lista& opcoes,
                               interacao* ui = nullptr);

}  // namespace korvan
