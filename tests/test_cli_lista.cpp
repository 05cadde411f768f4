// "korvan_mp3_cli list" as a script meets it: one run per format, the options, the usage errors
// and a file that cannot be written.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "listgen/duracoes.h"
#include "listgen/escritores_texto.h"
#include "listgen/lista_etiquetas.h"
#include "settings/entradas.h"
#include "support/ambiente_teste.h"
#include "support/cli_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/mp3_teste.h"
#include "tracklist/faixa.h"

using namespace korvan;

namespace {

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing output
// makes the later startsWith and contains checks fail instead of stopping the test.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder and a two-track project written into it by SetUp.
// Members are built in declaration order (ambiente_, then dir_, projeto_, lerid_) and destroyed in
// reverse.
class lista_cli : public testing::Test {
  protected:
    void SetUp() override {
        // Rows are number;name;size;path, and the /m/ paths point at no real file. The artists
        // "beta" and "Alfa" differ in case, which the sorting and case options test relies on.
        projeto_ = gravar_projeto_teste(
            dir_.path(), {QStringLiteral("001;01 - beta - zeta;1,00 MB;/m/01 - beta - zeta.mp3"),
                          QStringLiteral("002;02 - Alfa - Song;1,00 MB;/m/02 - Alfa - Song.mp3")});
    }
    // Only builds a path inside dir_; nothing here creates the file.
    QString saida(const QString& nome) const { return dir_.filePath(nome); }

    ambiente_teste ambiente_;
    QTemporaryDir dir_;
    QString projeto_;
    // Expected messages come from the same Portuguese table the command speaks, so the tests
    // follow changes to the wording.
    const tabela_traducao lerid_ = tabela_portugues();
};

}  // namespace

// The format comes from the extension, matched without regard to case ("lista.HTML"), or from
// --format, which wins over it ("lista.dat" becomes HTML). A run must exit 0, print only the saved
// notice, and leave a file that starts with the case's bytes. The CSV starts with a UTF-8 byte
// order mark, and plain gives one CRLF-ended "NNN. name" line per track.
TEST_F(lista_cli, cada_formato_pela_extensao_ou_pela_opcao) {
    struct caso {
        QString arquivo;
        QStringList extras;
        QByteArray inicio;
    };
    const caso casos[] = {
        {QStringLiteral("lista.txt"), {}, QByteArray("\r\n\r\n   ---")},
        {QStringLiteral("lista.HTML"), {}, QByteArray("<html>\r\n")},
        {QStringLiteral("lista.rtf"), {}, QByteArray("{\\rtf1")},
        {QStringLiteral("lista.pdf"), {}, QByteArray("%PDF-")},
        {QStringLiteral("lista.dat"),
         {QStringLiteral("--format"), QStringLiteral("html")},
         QByteArray("<html>\r\n")},
        {QStringLiteral("lista.csv"),
         {},
         QByteArray("\xEF\xBB\xBF"
                    "Faixa,Artista,M")},
        {QStringLiteral("faixas.txt"),
         {QStringLiteral("--format=plain")},
         QByteArray("001. 01 - beta - zeta\r\n002. 02 - Alfa - Song\r\n")},
    };
    // As cron, ssh and containers run it: no desktop session, and only the command's own lines.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The loop below uses EXPECT, never ASSERT, so the variable is always restored. A null value
    // means it was unset, and then it stays unset.
    qunsetenv("XDG_RUNTIME_DIR");
    for (const caso& c : casos) {
        // Names the file in every failure message from this pass.
        SCOPED_TRACE(c.arquivo.toStdString());
        const saida_cli r = rodar_cli(QStringList{QStringLiteral("list"), projeto_,
                                                  QStringLiteral("--output"), saida(c.arquivo)} +
                                      c.extras);
        EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
        // Stdout must hold the notice line and nothing more.
        EXPECT_EQ(r.saida, lerid_(entrada::aviso_lista_salva) + '\n');
        EXPECT_EQ(r.erro, QString());
        EXPECT_TRUE(conteudo(saida(c.arquivo)).startsWith(c.inicio));
    }
    if (!runtime.isNull()) qputenv("XDG_RUNTIME_DIR", runtime);
}

// Its text drawn with the system's fonts, embedded: with none to be found, the toolkit draws
// every letter as a box (as Windows's offscreen platform did).
TEST_F(lista_cli, pdf_com_as_fontes_do_sistema) {
    const QString pdf = saida(QStringLiteral("fontes.pdf"));
    const saida_cli r =
        rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output"), pdf});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // Every embedded font program in a PDF sits under a /FontFile, /FontFile2 or /FontFile3 key,
    // and all three contain this text.
    EXPECT_TRUE(conteudo(pdf).contains("/FontFile"));
}

// The date at the head of a PDF list reads as in the language of the texts (Portuguese here), as
// a list made in the windows does, whatever the shell's locale.
TEST_F(lista_cli, data_do_pdf_no_formato_do_idioma) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without pdftotext the date cannot be read back, so the test is skipped rather than failed.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QByteArray lc_all = qgetenv("LC_ALL");
    // The locale is forced only around the run, then put back before any ASSERT can return early
    // and leave it set for later tests.
    qputenv("LC_ALL", "en_US.UTF-8");
    // Taken before the run, so the day and the next day together cover a run that crosses
    // midnight.
    const QDate dia = QDate::currentDate();
    const QString pdf = saida(QStringLiteral("data.pdf"));
    const saida_cli r =
        rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output"), pdf});
    if (lc_all.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", lc_all);
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    QProcess texto;
    // "-" as the output makes pdftotext write to stdout. The wait's result is not checked: a
    // timeout leaves lido empty and the EXPECT prints it.
    texto.start(pdftotext, {pdf, QStringLiteral("-")});
    texto.waitForFinished(60000);
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    const QLocale portugues(QStringLiteral("pt_BR"));
    // The run may cross midnight.
    EXPECT_TRUE(lido.contains(portugues.toString(dia, QLocale::ShortFormat)) ||
                lido.contains(portugues.toString(dia.addDays(1), QLocale::ShortFormat)))
        << lido.toStdString();
}

// Two silent MP3s and one broken file make a project. The text and CSV lists with --durations show
// the times, the total and a count of unreadable files. Then 200 rows check that --compact roughly
// halves the PDF's pages.
TEST_F(lista_cli, duracoes_csv_e_pdf_compacto) {
    // Ten and twenty seconds of silence, and a file that is no music.
    QStringList faixas;
#ifdef _WIN32
    // Windows refuses quotes in a name: the title's quotes come from the project's row instead.
    const char* segunda = "02 - Beto, Bá - Frevo.mp3";
#else
    // A comma and quotes in the artist exercise CSV quoting: Beto, "Bá" must come out as "Beto,
    // ""Bá""", with the field wrapped and each inner quote doubled.
    const char* segunda = "02 - Beto, \"Bá\" - Frevo.mp3";
#endif
    // 766 is twice 383, the twenty seconds against the ten. Each row takes its index from the
    // list's size, so the rows are 0 and then 1.
    for (const auto& [nome, quadros] :
         {std::pair{"01 - Ana - Choro.mp3", 383}, std::pair{segunda, 766}}) {
        const QString caminho = dir_.filePath(QString::fromUtf8(nome));
        // No tag, so artist and title come only from the file name.
        ASSERT_TRUE(criar_mp3_teste(caminho, tipo_etiqueta::nenhuma, {}, {}, quadros));
        faixas << montar_linha_faixa(faixas.size(), caminho);
    }
#ifdef _WIN32
    // The first "Beto, Bá" of the row is its title.
    faixas[1].replace(faixas[1].indexOf(QString::fromUtf8("Beto, Bá")), 8,
                      QString::fromUtf8("Beto, \"Bá\""));
#endif
    // A file with text and no MP3 frames: its length cannot be read.
    QFile quebrado(dir_.filePath(QStringLiteral("03 - Caio - Samba.mp3")));
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    quebrado.write("nao e musica");
    quebrado.close();
    // Index 2 follows the two tracks already added.
    faixas << montar_linha_faixa(2, quebrado.fileName());
    // A folder of its own keeps this project apart from the fixture's project in dir_.
    QTemporaryDir pasta_projeto;
    const QString projeto = gravar_projeto_teste(pasta_projeto.path(), faixas);

    const QString txt = saida(QStringLiteral("tempos.txt"));
    saida_cli r = rodar_cli({QStringLiteral("list"), projeto, QStringLiteral("--output"), txt,
                             QStringLiteral("--durations")});
    // An unreadable file is not a failure: the run still exits 0.
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // The unreadable file shows no time and is counted once.
    EXPECT_TRUE(r.erro.contains(no_terminal(mensagem_duracoes_ilegiveis(lerid_, 1))))
        << r.erro.toStdString();
    const QString texto = QString::fromUtf8(conteudo(txt));
    EXPECT_TRUE(texto.contains(QStringLiteral("001. Ana - Choro (0:10)\r\n")))
        << texto.toStdString();
    // The broken track is still listed, by its name, with no time in parentheses.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("003. Caio - Samba\r\n")));
    // 0:10 + 0:20 = 0:30. The broken file adds nothing to the total.
    EXPECT_TRUE(texto.contains(QStringLiteral("Tempo total: 0:30\r\n")));

    const QString csv = saida(QStringLiteral("tempos.csv"));
    r = rodar_cli({QStringLiteral("list"), projeto, QStringLiteral("--output"), csv,
                   QStringLiteral("--durations")});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // The CSV writes durations as h:mm:ss (0:00:10), where the text list uses m:ss (0:10). The
    // broken track gets an empty last field, and every line ends in CRLF.
    EXPECT_EQ(conteudo(csv), QByteArray("\xEF\xBB\xBF") +
                                 QString::fromUtf8("Faixa,Artista,Música,Duração\r\n"
                                                   "001,Ana,Choro,0:00:10\r\n"
                                                   "002,\"Beto, \"\"Bá\"\"\",Frevo,0:00:20\r\n"
                                                   "003,Caio,Samba,\r\n")
                                     .toUtf8());

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Checked after the text and CSV parts, so those still run on machines without poppler.
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QStringList muitas;
    // Numbers are padded to three digits: i = 0 gives "001" and i = 199 gives "200".
    for (int i = 0; i < 200; ++i)
        muitas << QStringLiteral("%1;Artista - Música %1;1,00 MB;/m/x.mp3")
                      .arg(i + 1, 3, 10, QLatin1Char('0'));
    const QString grande = gravar_projeto_teste(pasta_projeto.path(), muitas);
    // Each call rewrites l.pdf and returns pdfinfo's page count, or 0 when no "Pages:" line is
    // found, since toInt of an empty capture is 0.
    auto paginas = [&](const QStringList& extras) {
        const QString pdf = saida(QStringLiteral("l.pdf"));
        EXPECT_EQ(
            rodar_cli(QStringList{QStringLiteral("list"), grande, QStringLiteral("--output"), pdf} +
                      extras)
                .codigo,
            0);
        QProcess info;
        info.start(pdfinfo, {pdf});
        info.waitForFinished(60000);
        const auto m = QRegularExpression(QStringLiteral("Pages: +(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.captured(1).toInt();
    };
    const int normal = paginas({});
    const int compacto = paginas({QStringLiteral("--compact")});
    // 200 rows must fill at least six normal pages.
    EXPECT_GE(normal, 6);
    // About twice the rows on a page.
    EXPECT_LE(compacto * 2, normal + 1) << normal << " " << compacto;
}

// --sort comes before the "list" word and --output uses the = form. Both must still reach the
// list. The HTML's fixed line positions are checked afterwards.
TEST_F(lista_cli, opcoes_chegam_a_geracao_e_ao_documento) {
    const saida_cli r = rodar_cli({QStringLiteral("--sort"),
                                   QStringLiteral("artist"),
                                   QStringLiteral("list"),
                                   projeto_,
                                   QStringLiteral("--output=") + saida(QStringLiteral("l.html")),
                                   QStringLiteral("--descending"),
                                   QStringLiteral("--template"),
                                   QStringLiteral("4"),
                                   QStringLiteral("--artist-case"),
                                   QStringLiteral("upper"),
                                   QStringLiteral("--title-case"),
                                   QStringLiteral("initial"),
                                   QStringLiteral("--remove"),
                                   QStringLiteral("eta"),
                                   QStringLiteral("--delimiter"),
                                   QStringLiteral("-"),
                                   QStringLiteral("--title"),
                                   QStringLiteral("Festa"),
                                   QStringLiteral("--colors"),
                                   QStringLiteral("#12AB0F,#0000ff,#FF0000")});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // The HTML is read as Latin-1 and split on CRLF, so the indexes below count CRLF-ended lines.
    const QStringList linhas = QString::fromLatin1(conteudo(saida(QStringLiteral("l.html"))))
                                   .split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.at(3), QStringLiteral("<title>Festa</title>"));
    EXPECT_EQ(linhas.at(5), QStringLiteral(".cor_faixa{color:#12AB0F;}"));
    // The colour given in lower case, #0000ff, must come out in upper case.
    EXPECT_EQ(linhas.at(6), QStringLiteral(".cor_artista {color:#0000FF;}"));
    // Descending by artist puts beta before Alfa. The artist beta, with eta removed and in upper
    // case, shows as B, while the title zeta only gets its initial capital.
    EXPECT_EQ(linhas.at(18), QStringLiteral("<span class = \"cor_artista\" >B - </span>"
                                            "<span class = \"cor_musica\" >Zeta</span>"));
    EXPECT_EQ(linhas.at(21), QStringLiteral("<span class = \"cor_artista\" >ALFA - </span>"
                                            "<span class = \"cor_musica\" >Song</span>"));
}

// Three tracks: one with a UTF-16 ID3v2 tag whose artist and title differ from its name, one with
// no tag and one broken. With --from-tags the tag wins where there is one, and the name fills in
// the rest.
TEST_F(lista_cli, from_tags_num_projeto_com_e_sem_etiquetas) {
    QStringList faixas;
    auto incluir = [&](const QString& nome, tipo_etiqueta tipo, const QString& artista,
                       const QString& titulo) {
        ASSERT_TRUE(criar_mp3_teste(dir_.filePath(nome), tipo, artista, titulo));
        faixas << montar_linha_faixa(faixas.size(), dir_.filePath(nome));
    };
    incluir(QStringLiteral("01 - x - y.mp3"), tipo_etiqueta::id3v2_utf16, QStringLiteral("10cc"),
            QString::fromUtf8("Canção"));
    incluir(QStringLiteral("02 - Ana - Choro.mp3"), tipo_etiqueta::nenhuma, {}, {});
    QFile quebrado(dir_.filePath(QStringLiteral("03 - Beto - Frevo.mp3")));
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    quebrado.write("nao e musica");
    quebrado.close();
    faixas << montar_linha_faixa(2, quebrado.fileName());
    QTemporaryDir pasta_projeto;
    const QString projeto = gravar_projeto_teste(pasta_projeto.path(), faixas);
    const QString txt = saida(QStringLiteral("misto.txt"));
    const QStringList lista = {QStringLiteral("list"), projeto, QStringLiteral("--output"), txt};

    // One unreadable file is counted in the warning, and the run still exits 0.
    saida_cli r = rodar_cli(lista + QStringList{QStringLiteral("--from-tags")});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // Only the message's first 40 characters are compared.
    EXPECT_TRUE(r.erro.contains(mensagem_etiquetas_ilegiveis(lerid_, 1).left(40)))
        << r.erro.toStdString();
    // Windows-1252, which agrees with Latin-1 on these letters.
    QString texto = QString::fromLatin1(conteudo(txt));
    // The tag's artist and title replace the name's "x - y".
    EXPECT_TRUE(texto.contains(QString::fromUtf8("001. 10cc - Canção"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("002. Ana - Choro")));
    EXPECT_TRUE(texto.contains(QStringLiteral("003. Beto - Frevo")));

    // Without the option the tags are not read: the titles, as always.
    r = rodar_cli(lista);
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    // The tag-reading notice must not appear at all.
    EXPECT_FALSE(r.erro.contains(lerid_(entrada::etiquetas_lendo)));
    texto = QString::fromLatin1(conteudo(txt));
    EXPECT_TRUE(texto.contains(QStringLiteral("001. x - y")));
}

// The PDF's title metadata comes from the project, and two tracks fit on one page.
TEST_F(lista_cli, pdf_com_titulo_do_projeto) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = saida(QStringLiteral("l.pdf"));
    ASSERT_EQ(rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output"), pdf}).codigo,
              0);
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString texto = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Title: +projeto\n"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
}

// Each bad command line must exit 2, print its message followed by a newline on stderr, and leave
// no l.txt behind from any case.
TEST_F(lista_cli, erros_de_uso_saem_com_2) {
    const QString l = QStringLiteral("list");
    const QString o = QStringLiteral("--output");
    const QString txt = saida(QStringLiteral("l.txt"));
    QStringList termos_demais = {l, projeto_, o, txt};
    // i runs 0..20, so 21 --remove terms, one more than the 20 named in the expected message.
    for (int i = 0; i <= 20; ++i) termos_demais << QStringLiteral("--remove") << QString::number(i);
    struct caso {
        const char* nome;
        QStringList argumentos;
        QString erro;
    };
    // "projeto ilegivel" expects an empty message, so its check only asks for some line ending in
    // a newline.
    const caso casos[] = {
        {"sem projeto", {l, o, txt}, lerid_(entrada::cli_faltam_argumentos)},
        {"projeto a mais",
         {l, projeto_, projeto_, o, txt},
         lerid_.formatar(entrada::cli_argumento_inesperado, {projeto_})},
        {"sem saida", {l, projeto_}, lerid_(entrada::cli_falta_saida)},
        {"saida sem valor", {l, projeto_, o}, lerid_.formatar(entrada::cli_opcao_sem_valor, {o})},
        {"extensao desconhecida",
         {l, projeto_, o, QStringLiteral("l.doc")},
         lerid_.formatar(entrada::cli_formato_desconhecido, {QStringLiteral("l.doc")})},
        {"formato invalido",
         {l, projeto_, o, txt, QStringLiteral("--format"), QStringLiteral("doc")},
         lerid_.formatar(entrada::cli_valor_invalido,
                         {QStringLiteral("--format"), QStringLiteral("doc")})},
        {"modelo 8",
         {l, projeto_, o, txt, QStringLiteral("--template=8")},
         lerid_.formatar(entrada::cli_valor_invalido,
                         {QStringLiteral("--template"), QStringLiteral("8")})},
        {"ordem",
         {l, projeto_, o, txt, QStringLiteral("--sort"), QStringLiteral("size")},
         lerid_.formatar(entrada::cli_valor_invalido,
                         {QStringLiteral("--sort"), QStringLiteral("size")})},
        {"caixa",
         {l, projeto_, o, txt, QStringLiteral("--title-case"), QStringLiteral("Aaa")},
         lerid_.formatar(entrada::cli_valor_invalido,
                         {QStringLiteral("--title-case"), QStringLiteral("Aaa")})},
        {"cores",
         {l, projeto_, o, txt, QStringLiteral("--colors"), QStringLiteral("#000000,#FFF,#000000")},
         lerid_.formatar(entrada::cli_valor_invalido,
                         {QStringLiteral("--colors"), QStringLiteral("#000000,#FFF,#000000")})},
        {"delimitador vazio",
         {l, projeto_, o, txt, QStringLiteral("--delimiter=")},
         lerid_(entrada::aviso_delimitador)},
        {"titulo vazio",
         {l, projeto_, o, txt, QStringLiteral("--title"), QString()},
         lerid_(entrada::aviso_titulo_lista)},
        {"termos demais", termos_demais, lerid_.formatar(entrada::cli_termos_demais, {20})},
        {"opcao de copia",
         {l, projeto_, o, txt, QStringLiteral("--reverse")},
         lerid_.formatar(entrada::cli_argumento_inesperado, {QStringLiteral("--reverse")})},
        {"projeto ilegivel", {l, saida(QStringLiteral("nao_existe.kvmp3")), o, txt}, QString()},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const saida_cli r = rodar_cli(c.argumentos);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.erro.contains(c.erro + '\n')) << r.erro.toStdString();
        // Checked for every case, since all of them point at the same l.txt.
        EXPECT_FALSE(QFile::exists(txt));
    }
}

// The parent folder does not exist, so writing fails: exit 1, not the usage code 2, with the path
// in the error. The folder must not be created either.
TEST_F(lista_cli, arquivo_que_nao_se_grava_sai_com_1) {
    const QString caminho = saida(QStringLiteral("sem pasta/l.rtf"));
    const saida_cli r =
        rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output"), caminho});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erro.contains(caminho)) << r.erro.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(caminho).path()));
}

#ifndef _WIN32
// An output that would replace the project, a device, a pipe or a folder is refused before
// anything is written, exit 2, with the reason; the victims stay as they were.
TEST_F(lista_cli, saida_que_nao_se_substitui_sai_com_2) {
    // Kept so the project can be compared byte for byte at the end.
    const QByteArray projeto_antes = conteudo(projeto_);
    // The "sub/../" path below resolves only when sub exists, and sub also serves as the folder
    // case.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(projeto_, saida(QStringLiteral("atalho.txt"))));
    // A FIFO: opening it for writing blocks until a reader appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(saida(QStringLiteral("fila.txt"))).constData(), 0666), 0);
    // Only root may make a device node; in the temporary folder it stands for any device.
    const bool com_dispositivo = ::mknod(QFile::encodeName(saida(QStringLiteral("nulo.txt"))),
                                         S_IFCHR | 0666, makedev(1, 3)) == 0;
    const QString como_projeto = lerid_(entrada::destino_e_o_projeto);
    const QString nao_comum = lerid_(entrada::destino_nao_comum);
    // The project is reached three ways: directly, through a symbolic link and through a path with
    // "..". Each must be recognised as the project.
    const struct {
        QString saida;
        QStringList extras;
        QString motivo;
    } casos[] = {
        {projeto_, {QStringLiteral("--format"), QStringLiteral("txt")}, como_projeto},
        {saida(QStringLiteral("atalho.txt")), {}, como_projeto},
        {saida(QStringLiteral("sub/../")) + QFileInfo(projeto_).fileName(),
         {QStringLiteral("--format=plain")},
         como_projeto},
        {saida(QStringLiteral("fila.txt")), {}, nao_comum},
        {saida(QStringLiteral("sub")), {QStringLiteral("--format=html")}, nao_comum},
        {saida(QStringLiteral("nulo.txt")), {}, com_dispositivo ? nao_comum : QString()},
    };
    for (const auto& c : casos) {
        // An empty reason marks the device case when mknod failed, so that case is skipped.
        if (c.motivo.isEmpty()) continue;
        SCOPED_TRACE(c.saida.toStdString());
        const saida_cli r = rodar_cli(
            QStringList{QStringLiteral("list"), projeto_, QStringLiteral("--output"), c.saida} +
            c.extras);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.erro.contains(c.motivo)) << r.erro.toStdString();
        // Refused before anything is written: not even the saved notice appears.
        EXPECT_TRUE(r.saida.isEmpty());
    }
    EXPECT_EQ(conteudo(projeto_), projeto_antes);
    // The link must still be a link, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(saida(QStringLiteral("atalho.txt"))).isSymLink());
    // stat follows links, but none of these two paths is a link.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(saida(QStringLiteral("fila.txt"))).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (com_dispositivo) {
        ASSERT_EQ(::stat(QFile::encodeName(saida(QStringLiteral("nulo.txt"))).constData(), &info),
                  0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

#endif

// With "-" the list goes to stdout in place of a file. Its bytes must equal what a text file
// receives, with no saved notice, and no file named "-" may appear in the current folder.
TEST_F(lista_cli, saida_menos_escreve_na_saida_padrao) {
    const saida_cli r = rodar_cli(
        {QStringLiteral("list"), projeto_, QStringLiteral("--output"), QStringLiteral("-")});
    EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
    // The same text list a file would get, and nothing else: the list is the output.
    const QString txt = saida(QStringLiteral("l.txt"));
    ASSERT_EQ(rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output"), txt}).codigo,
              0);
    EXPECT_EQ(r.bytes_saida, conteudo(txt));
    EXPECT_FALSE(r.saida.contains(lerid_(entrada::aviso_lista_salva)));
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));

    // The --output=- form also works with a format chosen by option.
    const saida_cli html =
        rodar_cli({QStringLiteral("list"), projeto_, QStringLiteral("--output=-"),
                   QStringLiteral("--format"), QStringLiteral("html")});
    EXPECT_EQ(html.codigo, 0);
    EXPECT_TRUE(html.saida.startsWith(QStringLiteral("<html>"))) << html.saida.toStdString();
}
