// Artist and title cut out of the track titles: the text helpers and the generation.
#include <gtest/gtest.h>

#include <QLocale>

#include "listgen/gerar_lista.h"
#include "listgen/texto_lista.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Only the music delimiter is set. Every other option keeps its default, so the tests that start
// from this turn on just the options they check.
opcoes_lista hifen() {
    opcoes_lista o;
    o.delimitador_musica = QStringLiteral("-");
    return o;
}

// Runs the whole generation on a one-line list. It gives an empty QString when no line comes back,
// so a failing case shows up as a mismatch instead of a crash on first().
QString gerar_uma(const QString& origem, const opcoes_lista& o) {
    const QStringList r = gerar_linhas_lista({origem}, o);
    return r.isEmpty() ? QString() : r.first();
}

// The fields are UTF-16 literals so that Greek, Cyrillic, CJK, Arabic and astral-plane titles can
// sit in the source as they are. They are turned into QString with fromUtf16 at each use.
struct caso_extracao {
    const char16_t* origem;
    const char16_t* delimitador;
    const char16_t* esperado;
};

}  // namespace

TEST(gerar_lista, extrai_artista_e_musica_de_cada_titulo) {
    const caso_extracao casos[] = {
        // The prefix "01 - " goes, the artist keeps its blank, the title is trimmed.
        {u"007;01 - Artist Name - Song Title", u"-", u"007;Artist Name ;Song Title"},
        {u"001;Song Title", u"-", u"001;Song Title;"},
        // What follows a second delimiter is lost.
        {u"001;A - B - C", u"-", u"001;A ;B"},
        {u"001;03. Mr. Jones - Intro", u"-", u"001;Mr Jones ;Intro"},
        // The prefix is deleted wherever it occurs.
        {u"001;1 Love 1 Life - X", u"-", u"001;Love Life ;X"},
        {u"001;10 Anos - Canção", u"-", u"001;Anos ;Canção"},
        {u"001;12345", u"-", u"001;;"},
        {u"001;Artist - Song", u" - ", u"001;Artist;Song"},
        {u"001;Artist - Song", u"   ", u"001;Artist - Song;"},
        {u"001;Artist x Song", u"X", u"001;Artist ;Song"},
    };
    // Each case starts from default options, so the delimiter is the only thing that differs
    // between cases.
    for (const caso_extracao& c : casos) {
        opcoes_lista o;
        o.delimitador_musica = QString::fromUtf16(c.delimitador);
        // The source line goes to the failure message, so a failure names the case that broke.
        EXPECT_EQ(gerar_uma(QString::fromUtf16(c.origem), o), QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.origem).toStdString();
    }
}

TEST(gerar_lista, titulos_em_qualquer_escrita_sobrevivem_aos_numeros) {
    // Every Unicode letter is a letter; digits against a letter belong to the name.
    const caso_extracao casos[] = {
        {u"001;01 - Άλφα Βήτα - Ωμέγα", u" - ", u"001;Άλφα Βήτα;Ωμέγα"},
        {u"002;02. Кино - Группа крови", u" - ", u"002;Кино;Группа крови"},
        {u"003;坂本龍一 - 東京", u" - ", u"003;坂本龍一;東京"},
        {u"004;04 - فيروز - سلام", u" - ", u"004;فيروز;سلام"},
        {u"005;𠀋𡈽 - x", u" - ", u"005;𠀋𡈽;x"},
        {u"006;Élan - Song", u"-", u"006;Élan ;Song"},
        {u"007;Ñandú - Œuvre", u" - ", u"007;Ñandú;Œuvre"},
        {u"008;10cc - Rubber Bullets", u" - ", u"008;10cc;Rubber Bullets"},
        {u"009;09 - 2Pac - Changes", u" - ", u"009;2Pac;Changes"},
        {u"010;- 10 -", u" - ", u"010;;"},
    };
    for (const caso_extracao& c : casos) {
        opcoes_lista o;
        o.delimitador_musica = QString::fromUtf16(c.delimitador);
        EXPECT_EQ(gerar_uma(QString::fromUtf16(c.origem), o), QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.origem).toStdString();
    }
    // Spaces before the name are also removed, so the Greek title comes out with nothing in front
    // of it.
    EXPECT_EQ(remover_numeros_iniciais(QStringLiteral(u"  Ωμέγα")), QStringLiteral(u"Ωμέγα"));
}

TEST(gerar_lista, delimitador_digitado_preserva_nomes_hifenizados) {
    // Split at the delimiter as typed when the title holds it, else at the trimmed one.
    const caso_extracao casos[] = {
        {u"001;AC-DC - Back in Black", u" - ", u"001;AC-DC;Back in Black"},
        {u"002;Blink-182 - All the Small Things", u" - ", u"002;Blink-182;All the Small Things"},
        {u"003;Artist -Song", u" - ", u"003;Artist ;Song"},
        {u"004;A X B", u" x ", u"004;A;B"},
    };
    for (const caso_extracao& c : casos) {
        opcoes_lista o;
        o.delimitador_musica = QString::fromUtf16(c.delimitador);
        EXPECT_EQ(gerar_uma(QString::fromUtf16(c.origem), o), QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.origem).toStdString();
    }
}

// Each term removes only its first occurrence, and the number field is included. In "001", the
// term "0" leaves "01", and of the two "(Live)" only the first goes, leaving the double blank. The
// empty term changes nothing.
TEST(gerar_lista, termos_saem_da_linha_inteira) {
    opcoes_lista o = hifen();
    o.lista_remover = QStringList{QStringLiteral("0"), QString(), QStringLiteral("(Live)")};
    EXPECT_EQ(gerar_uma(QStringLiteral("001;A - Song (Live) (Live)"), o),
              QStringLiteral("01;A ;Song  (Live)"));
    // Removing ";" joins the number to the title, so the whole line becomes the number field, and
    // the artist and title come out empty.
    o.lista_remover = QStringList{QStringLiteral(";")};
    EXPECT_EQ(gerar_uma(QStringLiteral("001;A - B"), o), QStringLiteral("001A - B;;"));
}

// Traced: the artist "Banda" becomes "BANDA". The title "05 rocky iii" loses its number and gets
// initial capitals, with the roman numeral kept all upper-case.
TEST(gerar_lista, opcoes_de_numeros_e_caixa) {
    opcoes_lista o = hifen();
    o.remove_artista = true;
    o.remove_musicas = true;
    o.formata_artista = true;
    o.tipo_artista = caixa_maiusculas;
    o.formata_musica = true;
    o.tipo_musica = caixa_iniciais;
    EXPECT_EQ(gerar_uma(QStringLiteral("001;Banda - 05 rocky iii"), o),
              QStringLiteral("001;BANDA;Rocky III"));
}

TEST(texto_lista, formatos_de_caixa) {
    // The case type is a plain int so that the caixa_* constants can be listed directly.
    struct caso {
        const char16_t* texto;
        int tipo;
        const char16_t* esperado;
    };
    const caso casos[] = {
        {u"o senhor dos anéis", caixa_iniciais, u"O Senhor dos Anéis"},
        {u"rocky iii", caixa_iniciais, u"Rocky III"},
        {u"part ii", caixa_iniciais, u"Part II"},
        {u"go to war", caixa_iniciais, u"Go to War"},
        {u"musica de", caixa_iniciais, u"Musica De"},
        {u"ROCK-AND (ROLL) x", caixa_iniciais, u"Rock-and (roll) X"},
        {u"ÈLAN AÇÃO", caixa_minusculas, u"Èlan ação"},
        {u"canção", caixa_maiusculas, u"CANÇÃO"},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(formatar_caixa(QString::fromUtf16(c.texto), c.tipo),
                  QString::fromUtf16(c.esperado));
    }
}

// e_letra goes by Unicode category: any script's letter, even one outside the BMP, counts, but a
// digit of any script does not. aparar also drops control characters such as \x01, and gives a
// null QString when only blanks remain.
TEST(texto_lista, letras_e_aparar) {
    EXPECT_TRUE(e_letra(U'Z'));
    EXPECT_TRUE(e_letra(U'É'));
    EXPECT_TRUE(e_letra(U'ж'));
    EXPECT_TRUE(e_letra(U'𠀋'));
    EXPECT_FALSE(e_letra(U'1'));
    EXPECT_FALSE(e_letra(U'٣'));  // an Arabic-Indic digit
    EXPECT_FALSE(e_letra(U'-'));
    EXPECT_EQ(aparar(QStringLiteral("\t\r\n a b \x01")), QStringLiteral("a b"));
    EXPECT_EQ(aparar(QStringLiteral("   ")), QString());
}

TEST(gerar_lista, ordena_por_artista_sem_caixa_e_ao_contrario) {
    // The collation of the user's locale: Á sorts with A, not after Z.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList origem = {
        QStringLiteral("001;beta - Zeta"),
        QStringLiteral("002;Alfa - Song"),
        QStringLiteral("003;alfa - Ária"),
        QStringLiteral("004;Alfa - Song"),
    };
    opcoes_lista o = hifen();
    o.ordenar_por = ordenar_artista;
    // Equal artists that differ only in case stay together. The expected order puts 003 "alfa"
    // before 002 and 004 "Alfa", and 002 before 004.
    const QStringList crescente = gerar_linhas_lista(origem, o);
    EXPECT_EQ(crescente,
              (QStringList{QStringLiteral("003;alfa ;Ária"), QStringLiteral("002;Alfa ;Song"),
                           QStringLiteral("004;Alfa ;Song"), QStringLiteral("001;beta ;Zeta")}));
    // Descending must be the exact reverse of ascending, including the order of equal artists, so
    // the test reverses the ascending result instead of writing a second list.
    o.na_ordem = ordem_decrescente;
    QStringList invertida = crescente;
    std::reverse(invertida.begin(), invertida.end());
    EXPECT_EQ(gerar_linhas_lista(origem, o), invertida);
    QLocale::setDefault(antes);
}

TEST(gerar_lista, ordena_sem_caixa_na_localidade_c) {
    // The locale of cron, ssh sessions and containers.
    const QLocale antes;
    // The C locale's own collation would sort by code point, putting "Zed" before "alpha". The
    // expected list shows that the sorting ignores case here as well.
    QLocale::setDefault(QLocale::c());
    QStringList origem;
    int n = 0;
    for (const char* artista : {"beta", "Zed", "alpha", "Beta", "baco", "Alpha"})
        origem << QStringLiteral("%1;%2 - x").arg(++n, 3, 10, QLatin1Char('0')).arg(artista);
    opcoes_lista o = hifen();
    o.ordenar_por = ordenar_artista;
    QStringList artistas;
    // Only the artist field is compared. It keeps its trailing blank because the delimiter is a
    // bare "-".
    for (const QString& linha : gerar_linhas_lista(origem, o))
        artistas << campos_da_linha(linha).artista;
    EXPECT_EQ(artistas, (QStringList{QStringLiteral("alpha "), QStringLiteral("Alpha "),
                                     QStringLiteral("baco "), QStringLiteral("beta "),
                                     QStringLiteral("Beta "), QStringLiteral("Zed ")}));
    QLocale::setDefault(antes);
}

// The number field is compared as text, not as a value. "1000" < "101" < "999", because the first
// characters differ at '1' against '9' and then at '0' against '1'.
TEST(gerar_lista, numero_da_faixa_ordena_como_texto) {
    const QStringList origem = {QStringLiteral("1000;A - x"), QStringLiteral("999;A - x"),
                                QStringLiteral("101;A - x")};
    const QStringList r = gerar_linhas_lista(origem, hifen());
    EXPECT_EQ(r, (QStringList{QStringLiteral("1000;A ;x"), QStringLiteral("101;A ;x"),
                              QStringLiteral("999;A ;x")}));
}

TEST(gerar_lista, segunda_geracao_parte_das_linhas_editadas) {
    const QStringList faixas = {
        QStringLiteral("001;01 - Artist - Song;1,00 MB;/m/01 - Artist - Song.mp3"),
        QStringLiteral("002;02 - Other - Tune;1,00 MB;/m/02 - Other - Tune.mp3"),
    };
    // Track rows carry number, title, size and path. Only the first two fields go back into
    // generation.
    EXPECT_EQ(linhas_origem_faixas(faixas), (QStringList{QStringLiteral("001;01 - Artist - Song"),
                                                         QStringLiteral("002;02 - Other - Tune")}));
    opcoes_lista o = hifen();
    // A spaced delimiter replaces hifen's bare "-", so the generated artists carry no trailing
    // blank.
    o.delimitador_musica = QStringLiteral(" - ");
    QStringList lista = gerar_linhas_lista(linhas_origem_faixas(faixas), o);
    // The user edits an artist to begin with digits and to hold dots.
    lista[1] = QStringLiteral("002;9. O.K. Band;Tune");
    // Artist and title are joined again with the delimiter, rebuilding a source line that
    // generation can split a second time.
    const QStringList origem = linhas_origem_lista(lista, o.delimitador_musica);
    EXPECT_EQ(origem.at(1), QStringLiteral("002;9. O.K. Band - Tune"));
    // The second pass treats the edited artist like any title. The leading "9. " goes as a track
    // prefix, and the dots go as in "03. Mr. Jones", so "9. O.K. Band" becomes "OK Band".
    EXPECT_EQ(gerar_linhas_lista(origem, o),
              (QStringList{QStringLiteral("001;Artist;Song"), QStringLiteral("002;OK Band;Tune")}));
}
