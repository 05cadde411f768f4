#pragma once
// The playing time of the tracks in a printed list: read from the files with the tags, kept by
// track number (which every list row carries in its first field), shown after each row and as
// a total at the end.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "listgen/etiquetas.h"

namespace korvan {

class interacao;
class tabela_traducao;

// Playing time in milliseconds by the track number of the track rows.
using duracoes_faixas = QHash<QString, qint64>;

// "m:ss", or "h:mm:ss" from one hour on (always with "com_horas"), rounded to the second.
QString formatar_duracao(qint64 milissegundos, bool com_horas = false);

// The times of the files read, by the track number of the track row at the same position; a
// file whose time was not read is left out.
duracoes_faixas duracoes_por_faixa(const QStringList& linhas_faixa,
                                   const QVector<etiquetas_faixa>& lidas);

struct leitura_duracoes {
    duracoes_faixas duracoes;
    int ilegiveis = 0;          // files that could not be read: they show no time
    bool interrompida = false;  // the user pressed stop: nothing was kept
};

// Reads the playing time of every track's file under the waiting window the caller shows (with
// its stop button).
leitura_duracoes ler_duracoes(const QStringList& linhas_faixa, interacao& ui,
                              const tabela_traducao& lerid);

// The one message for the files whose time could not be read.
QString mensagem_duracoes_ilegiveis(const tabela_traducao& lerid, int ilegiveis);

}  // namespace korvan
