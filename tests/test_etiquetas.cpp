// Artist and title from the tags of MP3 and WMA files: tags read through TagLib, files without
// them, and files that are damaged or not music at all.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "listgen/etiquetas.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "support/mp3_teste.h"

using namespace korvan;

namespace {

// Each test gets a fresh temporary folder, which is deleted along with the fixture.
class etiquetas : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    // EXPECT is used rather than ASSERT, because ASSERT can only be used in a void function. A
    // failed creation is reported and the path is still returned, so the later read fails in
    // sight.
    QString mp3(const QString& nome, tipo_etiqueta tipo, const QString& artista = {},
                const QString& titulo = {}) {
        const QString caminho = dir.filePath(nome);
        EXPECT_TRUE(criar_mp3_teste(caminho, tipo, artista, titulo)) << nome.toStdString();
        return caminho;
    }

    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
};

struct caso_lido {
    const char* descricao;
    tipo_etiqueta tipo;
    QString artista, titulo;  // as written
    // These are the expected values after reading. Blanks are trimmed, a semicolon becomes a comma
    // so it cannot split the list's fields, a line break becomes a blank, and several artists are
    // joined with " / ".
    QString artista_lido, titulo_lido;
};

TEST_F(etiquetas, le_artista_e_titulo_das_etiquetas_id3) {
    const caso_lido casos[] = {
        {"ID3v2 UTF-16", tipo_etiqueta::id3v2_utf16, "10cc", "I'm Not in Love", "10cc",
         "I'm Not in Love"},
        {"ID3v2 outside Latin-1", tipo_etiqueta::id3v2_utf16, QString::fromUtf8("Björk Ωμέγα 東京"),
         QString::fromUtf8("Ação — 𝄞"), QString::fromUtf8("Björk Ωμέγα 東京"),
         QString::fromUtf8("Ação — 𝄞")},
        {"ID3v1 only", tipo_etiqueta::id3v1, "01 Banda", QString::fromUtf8("Canção"), "01 Banda",
         QString::fromUtf8("Canção")},
        {"blanks around", tipo_etiqueta::id3v2_utf16, "  Banda ", " Faixa  ", "Banda", "Faixa"},
        {"semicolon and line break", tipo_etiqueta::id3v2_utf16, "AC;DC", "Linha\nDois", "AC,DC",
         "Linha Dois"},
        // Windows programs write ID3v1 in Windows-1252: quotes and the euro sign are not controls.
        {"ID3v1 from Windows", tipo_etiqueta::id3v1_1252, QString::fromUtf8("Guns N’ Roses"),
         QString::fromUtf8("5 € – “Live”"), QString::fromUtf8("Guns N’ Roses"),
         QString::fromUtf8("5 € – “Live”")},
        {"two artists", tipo_etiqueta::id3v2_varios, "Artist A\nArtist B", "Duet",
         "Artist A / Artist B", "Duet"},
    };
    // The counter gives each case its own file.
    int i = 0;
    for (const caso_lido& c : casos) {
        SCOPED_TRACE(c.descricao);
        const etiquetas_faixa lidas =
            ler_etiquetas(mp3(QString("f%1.mp3").arg(i++), c.tipo, c.artista, c.titulo));
        EXPECT_EQ(lidas.estado, estado_etiquetas::lidas);
        EXPECT_EQ(lidas.artista, c.artista_lido);
        EXPECT_EQ(lidas.titulo, c.titulo_lido);
    }
}

TEST_F(etiquetas, le_os_atributos_de_um_wma) {
    // The WMA comes from a fixed file in the sources, since the helper writes only MP3 files.
    const etiquetas_faixa lidas = ler_etiquetas(KORVAN_SOURCE_DIR "/tests/data/etiquetas.wma");
    EXPECT_EQ(lidas.estado, estado_etiquetas::lidas);
    EXPECT_EQ(lidas.artista, QString::fromUtf8("Élan Vital"));
    EXPECT_EQ(lidas.titulo, QString::fromUtf8("Canção do Mar"));
}

// A track counts as tagged only when it has both an artist and a title. Either one alone, or an
// artist of blanks only, gives ausentes with both fields empty.
TEST_F(etiquetas, arquivo_sem_artista_e_titulo_juntos_nao_tem_etiquetas) {
    const QString caminhos[] = {
        mp3("sem.mp3", tipo_etiqueta::nenhuma),
        mp3("so_artista.mp3", tipo_etiqueta::id3v2_utf16, "Banda"),
        mp3("so_titulo.mp3", tipo_etiqueta::id3v1, {}, "Faixa"),
        mp3("em_branco.mp3", tipo_etiqueta::id3v2_utf16, "   ", "Faixa"),
    };
    for (const QString& caminho : caminhos) {
        SCOPED_TRACE(caminho.toStdString());
        const etiquetas_faixa lidas = ler_etiquetas(caminho);
        EXPECT_EQ(lidas.estado, estado_etiquetas::ausentes);
        EXPECT_TRUE(lidas.artista.isEmpty() && lidas.titulo.isEmpty());
    }
}

TEST_F(etiquetas, arquivo_danificado_ou_que_nao_e_musica_e_ilegivel) {
    // A tagged MP3 cut right after its tag: the tag is there, the music is gone.
    const QString cortado = mp3("cortado.mp3", tipo_etiqueta::id3v2_utf16, "Banda", "Faixa");
    QFile f(cortado);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The file loses 4 × 417 − 3 bytes from its end. As the comment above says, this keeps the tag
    // and drops the music, and such a file must read as ilegiveis even though its tag is intact.
    ASSERT_TRUE(f.resize(f.size() - 4 * 417 + 3));
    f.close();

    // A missing file, an empty file, text under .mp3, text under an uppercase .WMA name and the
    // cut file all count as ilegiveis, never ausentes.
    const QString caminhos[] = {
        dir.filePath("nao_existe.mp3"),
        arquivo("vazio.mp3", {}),
        arquivo("texto.mp3", QByteArray("isto e um texto, nao uma musica\n").repeated(40)),
        arquivo("texto.WMA", QByteArray("isto tambem nao\n").repeated(40)),
        cortado,
    };
    for (const QString& caminho : caminhos) {
        SCOPED_TRACE(caminho.toStdString());
        EXPECT_EQ(ler_etiquetas(caminho).estado, estado_etiquetas::ilegiveis);
    }
}

TEST_F(etiquetas, leitura_de_varias_faixas_conta_as_ilegiveis_e_deixa_eventos_passarem) {
    const QStringList caminhos = {
        mp3("a.mp3", tipo_etiqueta::id3v2_utf16, "A", "1"),
        arquivo("b.mp3", "lixo"),
        mp3("c.mp3", tipo_etiqueta::nenhuma),
        dir.filePath("d.mp3"),
    };
    interacao_roteirizada ui;
    // Results stay in the order of the paths. b.mp3 (garbage) and d.mp3 (missing) make the 2
    // ilegiveis. c.mp3 has no tags, so it counts as ausentes and not as ilegiveis.
    const leitura_etiquetas leitura = ler_etiquetas_faixas(caminhos, ui);
    EXPECT_FALSE(leitura.interrompida);
    ASSERT_EQ(leitura.faixas.size(), 4);
    EXPECT_EQ(leitura.faixas[0].artista, "A");
    EXPECT_EQ(leitura.faixas[2].estado, estado_etiquetas::ausentes);
    EXPECT_EQ(leitura.ilegiveis, 2);
    // Events are let through at least once per file, so the window keeps responding during a long
    // reading.
    EXPECT_GE(ui.eventos_processados, 4);
}

TEST_F(etiquetas, leitura_para_quando_o_usuario_pede) {
    QStringList caminhos;
    for (int i = 0; i < 5; ++i) {
        caminhos.append(mp3(QString("%1.mp3").arg(i), tipo_etiqueta::id3v1, "A", "B"));
    }
    interacao_roteirizada ui;
    // Stop is answered at the third event, so the reading returns only the two tracks read by then
    // and is marked as interrupted.
    ui.parar_no_evento = 3;
    const leitura_etiquetas leitura = ler_etiquetas_faixas(caminhos, ui);
    EXPECT_TRUE(leitura.interrompida);
    EXPECT_EQ(leitura.faixas.size(), 2);
}

}  // namespace
