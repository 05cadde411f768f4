#pragma once
// A first generation of the list that takes artist and title from the tags of the tracks' files.
// A track whose file has both keeps them as they are, with no leading numbers cut off (a band
// named "10cc" keeps its name); the user's terms, the optional removals and the case formats
// still apply. Every other track goes the usual way, its title cut at the delimiter.

#include <QStringList>
#include <QVector>

#include "listgen/duracoes.h"
#include "listgen/etiquetas.h"
#include "listgen/gerar_lista.h"

namespace korvan {

class interacao;
class tabela_traducao;

// The fields of a row whose artist and title come from the tags: the user's terms removed from
// "track;artist;title" as from a source row, then ajustar_campos.
campos_lista extrair_campos_etiquetas(const QString& faixa, const etiquetas_faixa& etiquetas,
                                      const opcoes_lista& opcoes);

// The new generated list for the source rows of a first generation (linhas_origem_faixas) and the
// tags of the same tracks, in the same order.
QStringList gerar_linhas_lista_etiquetas(const QStringList& linhas_origem,
                                         const QVector<etiquetas_faixa>& etiquetas,
                                         const opcoes_lista& opcoes, interacao* ui = nullptr);

struct geracao_etiquetas {
    QStringList linhas;         // the new generated list; empty when interrompida
    int ilegiveis = 0;          // files whose tags could not be read, which fell back to the title
    bool interrompida = false;  // the user pressed stop: nothing was generated
    duracoes_faixas duracoes;   // the playing times, when they were asked for
};

// The whole first generation with tags for the track rows: the tags of every track's file read
// under the waiting window the caller shows (with its stop button), then the generation. With
// "com_duracoes" the same reading gives the playing times.
geracao_etiquetas gerar_lista_etiquetas(const QStringList& linhas_faixa, const opcoes_lista& opcoes,
                                        interacao& ui, const tabela_traducao& lerid,
                                        bool com_duracoes = false);

// The one message for the files whose tags could not be read.
QString mensagem_etiquetas_ilegiveis(const tabela_traducao& lerid, int ilegiveis);

}  // namespace korvan
