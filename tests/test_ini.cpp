// INI files: reading rules, writes that keep the rest of the file, sections, encodings, failures.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Fixture giving each test its own temporary folder and a teste.ini path in it; the file exists
// only once a test writes it.
class ini_teste : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString caminho = dir.filePath(QStringLiteral("teste.ini"));

    // Overwrites the whole file with raw bytes, so tests fix the encoding and the CRLF line ends
    // exactly.
    void escrever(const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns the file's raw bytes, or an empty array when the file is missing, so writes can be
    // compared byte for byte.
    QByteArray conteudo() const {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The sample covers a key before any section, blanks around names and values, matched and
// unmatched quotes, an empty value, a line without '=', a commented key, '=' inside a value, an
// accented section name stored as single bytes, and a second section whose name differs only in
// case.
const QByteArray exemplo =
    "; comment\r\n"
    "antes=not in any section\r\n"
    "[Geral]\r\n"
    "  Nome =  \"  quoted  \"  \r\n"
    "Simples = 'x'\r\n"
    "Mista = \"abc'\r\n"
    "Vazia =\r\n"
    "SemIgual\r\n"
    "; Comentada=1\r\n"
    "Igual=a=b\r\n"
    "\r\n"
    "[A\xc7\xc3O]\r\n"
    "Chave=acentuada\r\n"
    "[geral]\r\n"
    "Nome=second section\r\n";

// Section and key names match regardless of case. When two sections share a name, the first one
// answers, so Nome comes from [Geral] rather than [geral].
TEST_F(ini_teste, leitura_segue_as_regras_do_formato) {
    escrever(exemplo);
    const arquivo_ini ini(caminho);
    struct caso {
        const char* secao;
        const char* chave;
        const char* esperado;
    };
    // Each case is section, key and expected text; "padrao" shows the default was returned. A key
    // above every section cannot be reached with an empty section name, and a line starting with
    // ';' is never a key.
    const caso casos[] = {
        {"GERAL", "nome", "  quoted  "},  // blanks, then one pair of quotes dropped; first wins
        {"geral", "SIMPLES", "x"},
        {"Geral", "Mista", "\"abc'"},  // unmatched quotes stay
        {"Geral", "Vazia", ""},        // present but empty is not the default
        {"Geral", "Igual", "a=b"},
        {"Geral", "Falta", "padrao"},
        {"Geral", "; Comentada", "padrao"},
        {"Outra", "Nome", "padrao"},
        {"", "antes", "padrao"},
        {"ação", "chave", "acentuada"},  // case folding beyond ASCII
    };
    for (const caso& c : casos) {
        EXPECT_EQ(ini.ler_texto(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave),
                                QStringLiteral("padrao")),
                  QString::fromUtf8(c.esperado))
            << c.secao << "/" << c.chave;
    }
    // Keys come from the first matching section in file order, with their spelling as written.
    // SemIgual counts even without '='. The comment and blank lines do not count, and the later
    // [geral] adds no second Nome.
    EXPECT_EQ(ini.chaves_secao(QStringLiteral("GERAL")),
              QStringList({"Nome", "Simples", "Mista", "Vazia", "SemIgual", "Igual"}));
    // linhas_secao returns lines as written, with blanks and quotes untouched.
    EXPECT_EQ(ini.linhas_secao(QStringLiteral("geral")).first(),
              QStringLiteral("  Nome =  \"  quoted  \"  "));
    EXPECT_TRUE(ini.chaves_secao(QStringLiteral("Outra")).isEmpty());
}

// Reading a missing file gives defaults and never creates the file.
TEST_F(ini_teste, arquivo_ausente_le_os_padroes) {
    const arquivo_ini ini(caminho);
    EXPECT_EQ(ini.ler_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(ini.ler_inteiro(QStringLiteral("s"), QStringLiteral("k"), 7), 7);
    EXPECT_TRUE(ini.linhas_secao(QStringLiteral("s")).isEmpty());
    EXPECT_FALSE(QFile::exists(caminho));
}

// Integers allow surrounding blanks, a minus sign and one pair of quotes ("5" reads 5). Empty
// text, letters, or digits followed by letters give the default. For booleans, 2 reads true and 0
// reads false.
TEST_F(ini_teste, inteiros_e_booleanos) {
    escrever("[n]\r\na=12\r\nb= -3 \r\nc=abc\r\nd=\r\ne=12abc\r\nf=2\r\ng=0\r\nh=\"5\"\r\n");
    const arquivo_ini ini(caminho);
    const std::pair<const char*, int> inteiros[] = {{"a", 12}, {"b", -3}, {"c", 99}, {"d", 99},
                                                    {"e", 99}, {"h", 5},  {"z", 99}};
    for (const auto& [chave, esperado] : inteiros)
        EXPECT_EQ(ini.ler_inteiro(QStringLiteral("n"), QString::fromUtf8(chave), 99), esperado)
            << chave;
    EXPECT_TRUE(ini.ler_booleano(QStringLiteral("n"), QStringLiteral("f"), false));
    EXPECT_FALSE(ini.ler_booleano(QStringLiteral("n"), QStringLiteral("g"), true));
    EXPECT_TRUE(ini.ler_booleano(QStringLiteral("n"), QStringLiteral("c"), true));
}

// After writing 3000 characters, the round trip keeps only the first 2047.
TEST_F(ini_teste, valor_cortado_em_2047_caracteres) {
    const arquivo_ini ini(caminho);
    const QString longo = QString(2000, QLatin1Char('a')) + QString(1000, QLatin1Char('b'));
    ini.gravar_texto(QStringLiteral("s"), QStringLiteral("k"), longo);
    EXPECT_EQ(ini.ler_texto(QStringLiteral("s"), QStringLiteral("k")), longo.left(2047));
}

// An existing key is rewritten in place, keeping the file's spelling (A, not a) and dropping the
// blanks around '='. A new key goes after the section's last non-blank line, so B lands after ";
// note" and before the blank line. A new section is appended after a blank line. Booleans are
// stored as 1, and a value is cut at its first line break.
TEST_F(ini_teste, gravacoes_criam_e_mantem_o_resto_do_arquivo) {
    escrever("; keep me\r\n[Um]\r\nA = 1\r\n; note\r\n\r\n[Dois]\r\nX=y\r\n");
    const arquivo_ini ini(caminho);
    ini.gravar_texto(QStringLiteral("um"), QStringLiteral("a"), QStringLiteral("novo"));
    ini.gravar_inteiro(QStringLiteral("UM"), QStringLiteral("B"), 5);
    ini.gravar_booleano(QStringLiteral("Tres"), QStringLiteral("C"), true);
    ini.gravar_texto(QStringLiteral("Tres"), QStringLiteral("D"),
                     QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(conteudo(),
              "; keep me\r\n[Um]\r\nA=novo\r\n; note\r\nB=5\r\n\r\n[Dois]\r\nX=y\r\n"
              "\r\n[Tres]\r\nC=1\r\nD=first\r\n");

    QFile::remove(caminho);
    // With the file gone, a write creates it holding just the section and key, with no leading
    // blank line.
    ini.gravar_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(conteudo(), "[s]\r\nk=v\r\n");
}

// Every section with the name, in any case, is removed together with its keys and the blank line
// after it: [B]'s trailing blank line disappears as well.
TEST_F(ini_teste, apagar_secao_remove_todas_as_suas_linhas) {
    escrever("[a]\r\nx=1\r\n[B]\r\ny=2\r\n\r\n[c]\r\nz=3\r\n[b]\r\nw=4\r\n");
    const arquivo_ini ini(caminho);
    ini.apagar_secao(QStringLiteral("b"));
    EXPECT_EQ(conteudo(), "[a]\r\nx=1\r\n[c]\r\nz=3\r\n");
    EXPECT_EQ(ini.ler_texto(QStringLiteral("b"), QStringLiteral("w")), QString());

    // Deleting from a missing file does not create it.
    const arquivo_ini ausente(dir.filePath(QStringLiteral("nada.ini")));
    ausente.apagar_secao(QStringLiteral("a"));
    EXPECT_FALSE(QFile::exists(ausente.caminho()));
}

// X matches the existing x and is written as x=2. Both [r] and [R] are removed, along with the
// blank line after [r], and the new [r] is appended after a blank line.
TEST_F(ini_teste, varias_chaves_e_secao_inteira_numa_gravacao) {
    escrever("[a]\r\nx=1\r\n\r\n[r]\r\np1=velho\r\n\r\n[c]\r\nz=3\r\n[R]\r\np9=outro\r\n");
    const arquivo_ini ini(caminho);
    // As gravar_texto would one key at a time: an existing key in place, a new one at the end.
    ini.gravar_valores(QStringLiteral("A"), {{QStringLiteral("novo"), QStringLiteral("n")},
                                             {QStringLiteral("X"), QStringLiteral("2")}});
    // Every section of the name goes; the new one holds exactly these keys, at the end.
    ini.substituir_secao(QStringLiteral("r"), {{QStringLiteral("p1"), QStringLiteral("um")},
                                               {QStringLiteral("p2"), QStringLiteral("dois")}});
    EXPECT_EQ(conteudo(),
              "[a]\r\nx=2\r\nnovo=n\r\n\r\n[c]\r\nz=3\r\n\r\n[r]\r\np1=um\r\n"
              "p2=dois\r\n");

    // An empty key list removes the section but leaves the blank line that preceded it.
    ini.substituir_secao(QStringLiteral("r"), {});
    EXPECT_EQ(conteudo(), "[a]\r\nx=2\r\nnovo=n\r\n\r\n[c]\r\nz=3\r\n\r\n");
    // Keys of several sections, each put as gravar_valores would put it.
    ini.gravar_secoes({{QStringLiteral("C"), {{QStringLiteral("z"), QStringLiteral("4")}}},
                       {QStringLiteral("n"), {{QStringLiteral("k"), QStringLiteral("v")}}}});
    // C finds the existing [c] and rewrites z in place; n does not exist yet, so it is appended as
    // a new section.
    EXPECT_EQ(conteudo(), "[a]\r\nx=2\r\nnovo=n\r\n\r\n[c]\r\nz=4\r\n\r\n[n]\r\nk=v\r\n");
    const arquivo_ini ausente(dir.filePath(QStringLiteral("nada.ini")));
    ausente.substituir_secao(QStringLiteral("r"), {});
    EXPECT_FALSE(QFile::exists(ausente.caminho()));
}

// When every name fits Windows-1252, the file is written in that single-byte encoding without a
// BOM, so ê takes one byte. Reading decodes it and still matches regardless of case.
TEST_F(ini_teste, nomes_acentuados_gravados_em_windows_1252) {
    const arquivo_ini ini(caminho);
    ini.gravar_texto(QStringLiteral("idiomas"), QStringLiteral("Português"),
                     QStringLiteral("portugues_br.ini"));
    EXPECT_EQ(conteudo(), "[idiomas]\r\nPortugu\xeas=portugues_br.ini\r\n");
    EXPECT_EQ(ini.chaves_secao(QStringLiteral("idiomas")), QStringList{"Português"});
    EXPECT_EQ(ini.ler_texto(QStringLiteral("idiomas"), QStringLiteral("PORTUGUÊS")),
              QStringLiteral("portugues_br.ini"));
}

// A single value outside Windows-1252 makes the whole file UTF-8 with a BOM; the earlier accented
// key still reads back.
TEST_F(ini_teste, texto_fora_de_windows_1252_sobrevive_em_utf8) {
    const arquivo_ini ini(caminho);
    ini.gravar_texto(QStringLiteral("s"), QStringLiteral("Português"), QStringLiteral("a"));
    ini.gravar_texto(QStringLiteral("s"), QStringLiteral("russo"), QStringLiteral("Жизнь"));
    EXPECT_TRUE(conteudo().startsWith("\xEF\xBB\xBF[s]\r\n"));
    EXPECT_EQ(ini.ler_texto(QStringLiteral("s"), QStringLiteral("russo")), QStringLiteral("Жизнь"));
    EXPECT_EQ(ini.ler_texto(QStringLiteral("s"), QStringLiteral("português")), QStringLiteral("a"));
}

TEST_F(ini_teste, gravacao_impossivel_gera_erro_com_o_caminho) {
    const QString sem_pasta = dir.filePath(QStringLiteral("missing/teste.ini"));
    try {
        arquivo_ini(sem_pasta).gravar_texto(QStringLiteral("s"), QStringLiteral("k"),
                                            QStringLiteral("v"));
        FAIL() << "no error raised";
    } catch (const erro_korvan& e) {
        // The error text is the fixed phrase followed by the full path that failed.
        EXPECT_EQ(e.texto(), QStringLiteral("Unable to write to ") + sem_pasta);
    }
    // A folder in the file's place can be neither read nor replaced.
    QDir(dir.path()).mkdir(QStringLiteral("pasta.ini"));
    // A directory in the file's place reads as missing, and writing to it throws.
    const arquivo_ini pasta(dir.filePath(QStringLiteral("pasta.ini")));
    EXPECT_THROW(pasta.gravar_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")),
                 erro_korvan);
    EXPECT_EQ(pasta.ler_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
}

// UTF-16 files with a BOM in either byte order are decoded, and a rewrite keeps that encoding
// along with the keys already present.
TEST_F(ini_teste, utf16_com_bom_lido_e_regravado_em_utf16) {
    const QString texto = QStringLiteral("[idioma_definido]\r\nidioma=Espa\u00f1ol\r\n");
    for (const bool little_endian : {true, false}) {
        QByteArray bytes = little_endian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (QChar c : texto) {
            // Each character here fits in one UTF-16 code unit, so splitting it into a high and a
            // low byte is enough; the order follows the BOM.
            const char alto = static_cast<char>(c.unicode() >> 8);
            const char baixo = static_cast<char>(c.unicode() & 0xFF);
            bytes.append(little_endian ? baixo : alto).append(little_endian ? alto : baixo);
        }
        escrever(bytes);
        const arquivo_ini ini(caminho);
        EXPECT_EQ(ini.ler_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma")),
                  QStringLiteral("Espa\u00f1ol"));
        // A write keeps the keys that were there and the file's encoding.
        ini.gravar_inteiro(QStringLiteral("formulario_principal"), QStringLiteral("Top"), 5);
        // The first two bytes are still the original BOM, so the byte order survived the rewrite.
        EXPECT_TRUE(conteudo().startsWith(bytes.left(2)));
        EXPECT_EQ(ini.ler_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma")),
                  QStringLiteral("Espa\u00f1ol"));
        EXPECT_EQ(ini.ler_inteiro(QStringLiteral("formulario_principal"), QStringLiteral("Top"), 0),
                  5);
    }
}

#ifndef _WIN32
// A FIFO, a device or an oversized file in a settings file's place is never waited on, read
// whole or replaced: it reads as missing and a write to it fails.
TEST_F(ini_teste, so_arquivos_regulares_ate_1_mib) {
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dispositivo = dir.filePath(QStringLiteral("zero.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dispositivo));
    const QString grande = dir.filePath(QStringLiteral("grande.ini"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[s]\r\nk=v\r\n");
        f.write(QByteArray(1 << 20, ';'));
    }
    // Each odd file reads as missing (the default and no keys), and a write to it throws.
    for (const QString& arquivo : {fifo, dispositivo, grande}) {
        const arquivo_ini ini(arquivo);
        EXPECT_EQ(ini.ler_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")),
                  QStringLiteral("d"))
            << arquivo.toStdString();
        EXPECT_TRUE(ini.chaves_secao(QStringLiteral("s")).isEmpty());
        EXPECT_THROW(
            ini.gravar_texto(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")),
            erro_korvan)
            << arquivo.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dispositivo).isSymLink());
    EXPECT_EQ(QFileInfo(grande).size(), (1 << 20) + 10);
}
#endif

}  // namespace
