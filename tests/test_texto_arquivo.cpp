// Text files: Windows-1252 with a UTF-8 fallback, CR LF lines, failures that name the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "platform/erro.h"
#include "platform/texto_arquivo.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

QByteArray ler_bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Our own notion of what fits must agree with the system's converter on every character.
TEST(cabe_em_1252, concorda_com_o_conversor_do_sistema) {
    QStringEncoder sonda("windows-1252");
    if (!sonda.isValid()) GTEST_SKIP() << "no Windows-1252 converter in this Qt build";
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const QString texto(QChar(static_cast<char16_t>(c)));
        QStringEncoder codificador("windows-1252");
        const QByteArray bytes = codificador.encode(texto);
        const bool ida_e_volta = !codificador.hasError() && bytes.size() == 1 &&
                                 QStringDecoder("windows-1252").decode(bytes) == texto;
        ASSERT_EQ(cabe_em_1252(texto), ida_e_volta) << std::hex << static_cast<unsigned>(c);
    }
}

// The program reads Windows-1252 with a table of its own: every byte must read as the system's
// converter reads it.
TEST(decodificar_texto, cada_byte_como_o_conversor_do_sistema) {
    if (!QStringDecoder("windows-1252").isValid())
        GTEST_SKIP() << "no Windows-1252 converter in this Qt build";
    QByteArray todos;
    for (int b = 1; b < 256; ++b) todos.append(static_cast<char>(b));
    const QString esperado = QStringDecoder("windows-1252").decode(todos);
    EXPECT_EQ(decodificar_texto(todos), esperado);
    EXPECT_EQ(codificar_texto(esperado), todos);
}

TEST(codificar_texto, windows_1252_ou_utf8_com_bom) {
    EXPECT_EQ(codificar_texto(QStringLiteral("Ação €")), QByteArray("A\xe7\xe3o \x80"));
    EXPECT_EQ(codificar_texto(QStringLiteral("€ Ж")),
              QByteArray("\xEF\xBB\xBF\xE2\x82\xAC \xD0\x96"));
    EXPECT_EQ(decodificar_texto("A\xe7\xe3o \x80"), QStringLiteral("Ação €"));
    EXPECT_EQ(decodificar_texto("\xEF\xBB\xBF\xC3\xA7\xD0\x96"), QStringLiteral("çЖ"));
}

// The lines as the program writes a text file whole.
void gravar_linhas(const QString& caminho, const QStringList& linhas) {
    const resultado_gravacao r =
        gravar_bytes_atomico(caminho, codificar_texto(juntar_linhas(linhas)));
    ASSERT_TRUE(r.gravado) << r.erro.toStdString();
}

TEST(linhas, gravar_e_ler_de_volta) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("lista.txt"));
    gravar_linhas(caminho, {"Música 1", "", "Faixa"});
    EXPECT_EQ(ler_bytes(caminho), QByteArray("M\xfasica 1\r\n\r\nFaixa\r\n"));
    EXPECT_EQ(ler_linhas(caminho), QStringList({"Música 1", "", "Faixa"}));

    gravar_linhas(caminho, {"Жизнь"});
    EXPECT_EQ(ler_bytes(caminho),
              QByteArray("\xEF\xBB\xBF\xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C\r\n"));
    EXPECT_EQ(ler_linhas(caminho), QStringList{"Жизнь"});
}

// A text whose Windows-1252 bytes would begin like a byte-order mark is read back as what it was
// written, not as UTF-8 or UTF-16.
TEST(linhas, inicio_que_parece_bom_volta_igual) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("t.kvmp3"));
    for (const QString& inicio : {QStringLiteral("\u00EF\u00BB\u00BF"),
                                  QStringLiteral("\u00FF\u00FE"), QStringLiteral("\u00FE\u00FF")}) {
        const QStringList linhas{inicio + QStringLiteral("001;A;1 KB;/m/a.mp3"),
                                 QStringLiteral("b")};
        gravar_linhas(caminho, linhas);
        EXPECT_EQ(ler_linhas(caminho), linhas) << inicio.toStdString();
    }
}

// The same when the file is written line by line, its encoding chosen from the first line.
TEST(saida_texto, inicio_que_parece_bom_volta_igual) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("t.txt"));
    for (const QString& inicio :
         {QStringLiteral("\u00EF\u00BB\u00BF"), QStringLiteral("\u00FF\u00FE"),
          QStringLiteral("\u00FE\u00FF"), QStringLiteral("\u00E7")}) {
        const QStringList linhas{inicio + QStringLiteral("001. A"), QStringLiteral("b")};
        ASSERT_TRUE(gravar_atomico(caminho, [&](QIODevice& saida) {
                        saida_texto texto(saida, precisa_utf8(true, linhas.first()));
                        for (const QString& linha : linhas) texto.linha(linha);
                    }).gravado);
        EXPECT_EQ(ler_linhas(caminho), linhas) << inicio.toStdString();
    }
}

// A writer that fails half way leaves the old file as it was and no temporary file beside it.
TEST(gravar_atomico, falha_no_meio_mantem_o_arquivo_antigo) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("lista.txt"));
    gravar_linhas(caminho, {"antiga"});
    EXPECT_THROW(gravar_atomico(caminho,
                                [](QIODevice& saida) {
                                    saida.write("nova e pela metade");
                                    throw erro_korvan(QStringLiteral("sem fontes"));
                                }),
                 erro_korvan);
    EXPECT_EQ(ler_linhas(caminho), QStringList{"antiga"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lista.txt"});
}

TEST(linhas, quebras_de_linha_aceitas) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("t.txt"));
    const std::pair<QByteArray, QStringList> casos[] = {
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& [bytes, esperado] : casos) {
        escrever(caminho, bytes);
        EXPECT_EQ(ler_linhas(caminho), esperado) << bytes.toStdString();
    }
}

TEST(linhas, falhas_nomeiam_o_arquivo) {
    QTemporaryDir dir;
    const QString sem_pasta = dir.filePath(QStringLiteral("missing/x.txt"));
    const resultado_gravacao r = gravar_bytes_atomico(sem_pasta, "a");
    EXPECT_FALSE(r.gravado);
    EXPECT_EQ(r.recusa, recusa_destino::nenhuma);
    EXPECT_FALSE(r.erro.isEmpty());
    try {
        ler_linhas(sem_pasta);
        FAIL() << "no error raised";
    } catch (const erro_korvan& e) {
        EXPECT_TRUE(e.texto().contains(sem_pasta)) << e.texto().toStdString();
    }

    // A failed write leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(sem_pasta));
}

}  // namespace
