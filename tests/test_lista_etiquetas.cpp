// The first generation with artist and title from the files' tags: tagged files keep their tags
// ("10cc" keeps its name), the rest fall back to the title cut at the delimiter, and unreadable
// files are counted.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "listgen/lista_etiquetas.h"
#include "settings/entradas.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "support/mp3_teste.h"
#include "tracklist/faixa.h"

using namespace korvan;

namespace {

// Options with " - " as the artist/song delimiter and every other option left at its default.
opcoes_lista hifen() {
    opcoes_lista o;
    o.delimitador_musica = QStringLiteral(" - ");
    return o;
}

// Fixture in which faixas grows with each helper call; the count so far is passed to
// montar_linha_faixa, so call order sets the track numbers 001, 002 and so on.
class lista_etiquetas : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    QStringList faixas;  // track rows, in project order

    // Creates a test MP3 with the given kind of tag and appends its track row; an empty artist or
    // title is passed through as given.
    void faixa_mp3(const QString& nome, tipo_etiqueta tipo, const QString& artista = {},
                   const QString& titulo = {}) {
        const QString caminho = dir.filePath(nome);
        ASSERT_TRUE(criar_mp3_teste(caminho, tipo, artista, titulo));
        faixas << montar_linha_faixa(faixas.size(), caminho);
    }
    // The file holds plain text, so it has no readable tags, yet its row is still appended like
    // any other track.
    void faixa_danificada(const QString& nome) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nao e musica");
        f.close();
        faixas << montar_linha_faixa(faixas.size(), caminho);
    }
};

// One track: the kind of tag written, the file name, the tag text, and the row expected from it.
struct caso_etiquetas {
    const char* descricao;
    tipo_etiqueta tipo;
    QString nome_arquivo, artista, titulo;
    QString linha;  // the row generated with the hyphen and no option set
};

TEST_F(lista_etiquetas, cada_faixa_tira_artista_e_musica_das_etiquetas_ou_do_titulo) {
    const caso_etiquetas casos[] = {
        {"tags: no leading numbers cut", tipo_etiqueta::id3v2_utf16, "01 - x - y.mp3", "10cc",
         "2. I'm Not in Love", "001;10cc;2. I'm Not in Love"},
        {"ID3v1 tags", tipo_etiqueta::id3v1, "02 - x - y.mp3", "Banda", "Faixa", "002;Banda;Faixa"},
        {"no tags: title path",
         tipo_etiqueta::nenhuma,
         "03 - Artista Nome - Musica.mp3",
         {},
         {},
         "003;Artista Nome;Musica"},
        {"artist only: title path",
         tipo_etiqueta::id3v2_utf16,
         "04 - Outro - Titulo.mp3",
         "So",
         {},
         "004;Outro;Titulo"},
    };
    for (const caso_etiquetas& c : casos) faixa_mp3(c.nome_arquivo, c.tipo, c.artista, c.titulo);
    // The damaged file still gets a row from its name, cut at the hyphen into Quebrado;Arquivo,
    // and is counted as unreadable.
    faixa_danificada("05 - Quebrado - Arquivo.mp3");

    ui.mostrar_aguarde(QStringLiteral("Processando"));
    const geracao_etiquetas g = gerar_lista_etiquetas(faixas, hifen(), ui, lerid);
    ui.fechar_aguarde();

    ASSERT_EQ(g.linhas.size(), 5);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].descricao);
        EXPECT_EQ(g.linhas.at(i), casos[i].linha);
    }
    EXPECT_EQ(g.linhas.at(4), "005;Quebrado;Arquivo");
    EXPECT_EQ(g.ilegiveis, 1);
    EXPECT_FALSE(g.interrompida);
    // The stop choice is offered exactly once, labelled with the copia_parar text.
    EXPECT_EQ(ui.paradas_oferecidas, QStringList{lerid(entrada::copia_parar)});
    EXPECT_TRUE(ui.textos_aguarde.contains(lerid(entrada::etiquetas_lendo)));
    // Only the opening words are compared, which shows the count 3 is inserted into the message.
    EXPECT_EQ(mensagem_etiquetas_ilegiveis(lerid, 3).left(18), "As etiquetas de 3 ");
}

TEST_F(lista_etiquetas, termos_remocoes_opcionais_caixa_e_ordem_valem_para_as_etiquetas) {
    // Tag text goes through the same options as title text: " (ao vivo)" is removed and "rocky
    // iii" becomes "Rocky III".
    faixa_mp3("a.mp3", tipo_etiqueta::id3v2_utf16, "10cc", "rocky iii (ao vivo)");
    // The leading "02" goes from the song, and sorting by song puts Rocky before Waterloo; "abba"
    // keeps its case because formatting applies only to songs.
    faixa_mp3("b.mp3", tipo_etiqueta::id3v2_utf16, "abba", "02 waterloo");
    opcoes_lista o = hifen();
    o.lista_remover = QStringList{" (ao vivo)"};
    // Leading numbers go from the artist when the user asks, but digits against a letter are
    // part of the name.
    o.remove_artista = true;
    o.remove_musicas = true;
    o.formata_musica = true;
    o.tipo_musica = 1;  // "Aaa"
    o.ordenar_por = ordenar_musica;

    const geracao_etiquetas g = gerar_lista_etiquetas(faixas, o, ui, lerid);
    EXPECT_EQ(g.linhas, (QStringList{"001;10cc;Rocky III", "002;abba;Waterloo"}));
}

// Untagged files give exactly the rows that the title-only generation makes from the same track
// rows, including its sorting.
TEST_F(lista_etiquetas, sem_etiquetas_o_resultado_e_o_de_sempre) {
    faixa_mp3("07 - Alfa - Um.mp3", tipo_etiqueta::nenhuma);
    faixa_mp3("1 Love 1 Life - X.mp3", tipo_etiqueta::nenhuma);
    faixa_mp3("03. Mr. Jones - Intro.mp3", tipo_etiqueta::nenhuma);
    opcoes_lista o = hifen();
    o.ordenar_por = ordenar_artista;
    o.na_ordem = ordem_decrescente;

    const geracao_etiquetas g = gerar_lista_etiquetas(faixas, o, ui, lerid);
    EXPECT_EQ(g.linhas, gerar_linhas_lista(linhas_origem_faixas(faixas), o));
}

// Event 2 falls among the four reading events and event 6 after them, in the generation; a stop at
// either point leaves no rows.
TEST_F(lista_etiquetas, parada_pedida_na_leitura_ou_na_geracao_nao_gera_nada) {
    for (int i = 0; i < 4; ++i) faixa_mp3(QString("%1.mp3").arg(i), tipo_etiqueta::id3v1, "A", "B");
    // Reading lets events through once per file; the rows are made after the fourth.
    for (const int evento : {2, 6}) {
        SCOPED_TRACE(evento);
        interacao_roteirizada ui_parada;
        ui_parada.parar_no_evento = evento;
        const geracao_etiquetas g = gerar_lista_etiquetas(faixas, hifen(), ui_parada, lerid);
        EXPECT_TRUE(g.interrompida);
        EXPECT_TRUE(g.linhas.isEmpty());
    }
}

}  // namespace
