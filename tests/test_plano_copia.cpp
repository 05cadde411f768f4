// The copy plan and the destination-name rule.
#include <gtest/gtest.h>

#include "copy/plano_copia.h"
#include "platform/caminhos.h"
#include "support/impressao_qt.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

const QString sep = QString(separador_pasta());

// The track row of the track at position p, titled "titulo", made from "origem".
QString linha_faixa(int p, const QString& titulo, const QString& origem) {
    return completar_zeros(p, 3) + ";" + titulo + ";1,00 MB;" + origem;
}

TEST(nome_destino, regra_do_nome) {
    struct caso {
        QString diretorio;
        bool numero;
        bool na_pasta;
        QString pasta;
        QString titulo;
        QString origem;
        QString esperado;
    };
    const QString musica = "/home/u/Music/Song.MP3";
    const caso casos[] = {
        {"/media/E", false, false, "", "Song", musica, "/media/E/Song.mp3"},
        {"/media/E/", false, false, "", "Song", musica, "/media/E/Song.mp3"},
        {"/media/E", true, false, "", "Song", musica, "/media/E/007.Song.mp3"},
        {"/media/E", true, true, "Car", "Song", musica, "/media/E/Car/007.Song.mp3"},
        {"/media/E/Music", false, true, "Car", "Song", musica, "/media/E/Music/Car/Song.mp3"},
        {"/media/E/Music/", true, false, "", "Song", musica, "/media/E/Music/007.Song.mp3"},
        // a volume at the root of the tree gets no second separator
        {"/", true, false, "", "Song", musica, "/007.Song.mp3"},
        // blanks around the folder name are carried into the path as typed
        {"/media/E", false, true, " Car ", "Song", musica, "/media/E/ Car /Song.mp3"},
        // the title as the list holds it, the extension from the source's last dot, lowered
        {"/media/E", false, false, "", "My Title", "/m/Track.Live.MP3", "/media/E/My Title.mp3"},
        {"/media/E", false, false, "", "README", "/m/README", "/media/E/README"},
        {"/media/E", false, false, "", "x", "/m.dir/README", "/media/E/x"},
        {"/media/E", false, false, "", "x", "/m/y.ÄMP3", "/media/E/x.Ämp3"},
        {"/media/E", false, false, "", "x", "/m/y.WmA", "/media/E/x.wma"},
    };
    for (const caso& c : casos) {
        const QString pasta = parte_pasta(c.na_pasta, c.pasta);
        EXPECT_EQ(nome_destino(c.diretorio, pasta, 7, linha_faixa(7, c.titulo, c.origem), c.numero),
                  QString(c.esperado).replace("/", sep))
            << c.diretorio.toStdString() << " " << c.origem.toStdString();
    }
}

TEST(montar_plano_copia, ordem_direta_e_reversa) {
    const QStringList faixas = {linha_faixa(1, "A", "/m/A.mp3"), linha_faixa(2, "B", "/m/B.mp3"),
                                linha_faixa(3, "C", "/m/C.wma")};
    const plano_copia direto = montar_plano_copia(faixas, "/media/E", QString(), true, false);
    const plano_copia esperado = {{"/m/A.mp3", "/media/E/001.A.mp3", "001"},
                                  {"/m/B.mp3", "/media/E/002.B.mp3", "002"},
                                  {"/m/C.wma", "/media/E/003.C.wma", "003"}};
    ASSERT_EQ(direto.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(direto[i].destino, QString(esperado[i].destino).replace("/", sep));
        EXPECT_EQ(direto[i].origem, esperado[i].origem);
        EXPECT_EQ(direto[i].numero, esperado[i].numero);
        EXPECT_EQ(direto[i].faixa, i);
    }
    // Reversed: the same rows read backwards, each still naming its track row; the names keep
    // their own positions.
    const plano_copia reverso = montar_plano_copia(faixas, "/media/E", QString(), true, true);
    ASSERT_EQ(reverso.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reverso[i], direto[2 - i]);
    EXPECT_EQ(direto[0].texto(), direto[0].origem + ";" + direto[0].destino + ";001");
}

TEST(montar_plano_copia, numero_da_linha_e_posicao_sao_independentes) {
    // A row whose number text does not match its position keeps its text in the third field,
    // while the name prefix comes from the position.
    const plano_copia plano =
        montar_plano_copia({linha_faixa(9, "A", "/m/A.mp3")}, "/d", QString(), true, false);
    ASSERT_EQ(plano.size(), 1);
    EXPECT_EQ(plano[0].numero, "009");
    EXPECT_TRUE(plano[0].destino.endsWith(sep + "001.A.mp3"));
}

TEST(montar_plano_copia, mil_faixas) {
    QStringList faixas;
    for (int p = 1; p <= 1000; ++p) faixas << linha_faixa(p, "T", "/m/t.mp3");
    const plano_copia plano = montar_plano_copia(faixas, "/d", QString(), true, false);
    ASSERT_EQ(plano.size(), 1000);
    EXPECT_TRUE(plano[998].destino.endsWith(sep + "999.T.mp3"));
    EXPECT_TRUE(plano[999].destino.endsWith(sep + "1000.T.mp3"));
    EXPECT_EQ(plano[999].numero, "1000");
    EXPECT_TRUE(montar_plano_copia({}, "/d", QString(), true, true).isEmpty());
}

}  // namespace
