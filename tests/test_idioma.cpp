// Language lookup, the translation table and printf-style formats.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "settings/idioma.h"
#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

void escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class idioma_teste : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    QString pasta = dir.filePath(QStringLiteral("idiomas"));
    QString config = dir.filePath(QStringLiteral("korvan_mp3.ini"));
    QString portugues = em_idiomas(QStringLiteral("portugues_br.ini"));

    // A file of the languages folder, by the path the program gives it: in the system's own form.
    QString em_idiomas(const QString& nome) const {
        return QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome);
    }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(pasta)); }
    QString lido(const char* secao, const QString& chave) const {
        return arquivo_ini(config).ler_texto(QString::fromUtf8(secao), chave,
                                             QStringLiteral("<missing>"));
    }
    void escolher(const QString& nome, const QString& arquivo) {
        arquivo_ini(config).gravar_texto(QStringLiteral("idioma_definido"),
                                         QStringLiteral("idioma"), nome);
        arquivo_ini(config).gravar_texto(QStringLiteral("idiomas"), nome, arquivo);
    }
};

TEST_F(idioma_teste, primeiro_inicio_usa_portugues_e_grava_as_duas_chaves) {
    escrever(portugues, "[traducao]\r\na1=x\r\n");
    EXPECT_EQ(arquivo_idioma(pasta, config), portugues);
    EXPECT_EQ(lido("idioma_definido", QStringLiteral("idioma")), QStringLiteral("Português"));
    EXPECT_EQ(lido("idiomas", QStringLiteral("Português")), QStringLiteral("portugues_br.ini"));
}

TEST_F(idioma_teste, idioma_escolhido_existente_e_usado_sem_gravar) {
    escrever(portugues, "");
    escrever(pasta + QStringLiteral("/english.ini"), "");
    escolher(QStringLiteral("English"), QStringLiteral("english.ini"));
    EXPECT_EQ(arquivo_idioma(pasta + QStringLiteral("/"), config),
              em_idiomas(QStringLiteral("english.ini")));
    EXPECT_EQ(lido("idioma_definido", QStringLiteral("idioma")), QStringLiteral("English"));
}

TEST_F(idioma_teste, arquivo_escolhido_sumido_volta_ao_portugues) {
    escrever(portugues, "");
    escolher(QStringLiteral("English"), QStringLiteral("english.ini"));
    EXPECT_EQ(arquivo_idioma(pasta, config), portugues);
    EXPECT_EQ(lido("idioma_definido", QStringLiteral("idioma")), QStringLiteral("Português"));
    EXPECT_EQ(lido("idiomas", QStringLiteral("Português")), QStringLiteral("portugues_br.ini"));

    // A language whose file name is missing names the folder itself, which is no file.
    escolher(QStringLiteral("Vazio"), QString());
    EXPECT_EQ(arquivo_idioma(pasta, config), portugues);
}

TEST_F(idioma_teste, sem_arquivo_portugues_nao_encontrado) {
    // Chosen language gone and no Portuguese file: nothing is rewritten.
    escolher(QStringLiteral("English"), QStringLiteral("english.ini"));
    EXPECT_EQ(arquivo_idioma(pasta, config), idioma_nao_encontrado);
    EXPECT_EQ(lido("idioma_definido", QStringLiteral("idioma")), QStringLiteral("English"));

    // Nothing chosen: the keys are written first, then the lookup still fails.
    QFile::remove(config);
    EXPECT_EQ(arquivo_idioma(pasta, config), idioma_nao_encontrado);
    EXPECT_EQ(lido("idioma_definido", QStringLiteral("idioma")), QStringLiteral("Português"));
}

TEST_F(idioma_teste, tabela_tem_n_mais_dois_slots) {
    struct caso {
        const char* traducao;
        int slots;
        QStringList textos;  // slots 0 .. N + 1
    };
    const caso casos[] = {
        // A gap: N counts three keys, so "a4" is never read.
        {"a1=um\r\na2=dois\r\na4=quatro\r\n", 5, {"", "um", "dois", "", ""}},
        // Any key counts: "titulo" makes N four, and slot 4 has no "a4".
        {"a1=um\r\na2=dois\r\na3=tres\r\ntitulo=T\r\n", 6, {"", "um", "dois", "tres", "", ""}},
        {"a1=linha<nl>outra\r\na2=fica<NL>igual\r\na3=\"<nl>\"\r\n",
         5,
         {"", "linha\r\noutra", "fica<NL>igual", "\r\n", ""}},
        {"", 2, {"", ""}},
    };
    // A slot that the file leaves empty shows the built-in Portuguese text, as does every entry
    // past the table.
    const tabela_traducao embutida = tabela_portugues();
    const QString arquivo = pasta + QStringLiteral("/teste.ini");
    for (const caso& c : casos) {
        escrever(arquivo, QByteArray("[info]\r\nidioma=Teste\r\n[traducao]\r\n") + c.traducao);
        const tabela_traducao tabela = carregar_idioma(arquivo);
        ASSERT_EQ(tabela.quantidade_slots(), c.slots) << c.traducao;
        for (int k = 0; k < c.slots; ++k) {
            const QString esperado =
                c.textos[k].isEmpty() ? embutida(static_cast<entrada>(k)) : c.textos[k];
            EXPECT_EQ(tabela(static_cast<entrada>(k)), esperado) << c.traducao << k;
        }
        EXPECT_EQ(tabela.texto(static_cast<entrada>(c.slots)),
                  embutida(static_cast<entrada>(c.slots)));
        EXPECT_EQ(tabela.texto(static_cast<entrada>(-1)), QString());
    }
    EXPECT_EQ(carregar_idioma(pasta + QStringLiteral("/nada.ini")).quantidade_slots(), 2);
}

// At start-up the main window is being built around the table: a table that loads at once must
// not run other events (the folder tree's first results, say) in the middle of that.
TEST_F(idioma_teste, tabela_que_carrega_logo_nao_roda_outros_eventos) {
    int argc = 1;
    char nome[] = "test_idioma";
    char* argv[] = {nome, nullptr};
    QCoreApplication aplicacao(argc, argv);
    QByteArray traducao("[traducao]\r\n");
    for (int k = 1; k <= 600; ++k) traducao += "a" + QByteArray::number(k) + "=texto\r\n";
    escrever(portugues, traducao);
    bool rodou = false;
    QTimer::singleShot(0, &aplicacao, [&rodou] { rodou = true; });
    EXPECT_EQ(carregar_idioma(portugues).quantidade_slots(), 602);
    EXPECT_FALSE(rodou);
}

#ifndef _WIN32
// Whatever the language file holds, no caption or message is blank: an empty file, a FIFO or an
// entry left empty all give the built-in text.
TEST_F(idioma_teste, arquivo_inutil_cai_nos_textos_embutidos) {
    const QString vazio = pasta + QStringLiteral("/vazio.ini");
    escrever(vazio, "[traducao]\r\na1=\r\na2=Proprio\r\n");
    const QString fifo = pasta + QStringLiteral("/fifo.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const tabela_traducao embutida = tabela_portugues();
    for (const QString& arquivo : {vazio, fifo}) {
        const tabela_traducao tabela = carregar_idioma(arquivo);
        for (int k = 1; k < embutida.quantidade_slots() - 1; ++k) {
            if (arquivo == vazio && k == 2) continue;
            EXPECT_FALSE(tabela(static_cast<entrada>(k)).isEmpty())
                << arquivo.toStdString() << " a" << k;
            EXPECT_EQ(tabela(static_cast<entrada>(k)), embutida(static_cast<entrada>(k)))
                << arquivo.toStdString() << " a" << k;
        }
    }
    EXPECT_EQ(carregar_idioma(vazio)(entrada::menu_edicao), QStringLiteral("Proprio"));
}
#endif

TEST_F(idioma_teste, nome_de_arquivo_que_sai_da_pasta_e_recusado) {
    escrever(portugues, "");
    escrever(dir.filePath(QStringLiteral("fora.ini")), "");
    for (const QString& nome :
         {QStringLiteral("../fora.ini"), dir.filePath(QStringLiteral("fora.ini")),
          QStringLiteral(".."), QStringLiteral("..\\fora.ini")}) {
        escolher(QStringLiteral("Fora"), nome);
        EXPECT_EQ(arquivo_idioma(pasta, config), portugues) << nome.toStdString();
        EXPECT_EQ(caminho_no_pasta_idiomas(pasta, nome), QString()) << nome.toStdString();
    }
    EXPECT_EQ(caminho_no_pasta_idiomas(pasta, QStringLiteral("english.ini")),
              em_idiomas(QStringLiteral("english.ini")));
}

TEST_F(idioma_teste, configuracao_que_nao_se_grava_ainda_acha_o_idioma) {
    escrever(portugues, "");
    // A file where the settings folder should be: no one, not even root, can write below it.
    escrever(dir.filePath(QStringLiteral("arquivo")), "");
    const QString sem_gravacao = dir.filePath(QStringLiteral("arquivo/korvan_mp3.ini"));
    EXPECT_EQ(arquivo_idioma(pasta, sem_gravacao), portugues);
}

// A menu's Alt-key mark never reaches a caption; a plain "&" in a text stays.
TEST(sem_atalho, tira_so_a_marca_da_tecla_alt) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {{"&Abrir", "Abrir"}, {"Cu&t", "Cut"},  {"Rock && Roll", "Rock & Roll"},
                 {"A & B", "A & B"},  {"fim&", "fim&"}, {"Edi&ções", "Edições"}};
    for (const auto& c : casos)
        EXPECT_EQ(sem_atalho(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida))
            << c.entrada;
    const tabela_traducao t({QString(), QStringLiteral("&Salvar %s")});
    EXPECT_EQ(t(entrada::menu_arquivo), "Salvar %s");
    EXPECT_EQ(t.com_atalho(entrada::menu_arquivo), "&Salvar %s");
    EXPECT_EQ(t.formatar(entrada::menu_arquivo, {QStringLiteral("x")}), "Salvar x");
}

TEST(formatar_texto, argumentos_que_cabem) {
    EXPECT_EQ(formatar_texto(QStringLiteral("%d faixa(s), %s"), {12, QStringLiteral("4,77 MB")}),
              QStringLiteral("12 faixa(s), 4,77 MB"));
    EXPECT_EQ(formatar_texto(QStringLiteral("100%% de %s"), {"x"}), QStringLiteral("100% de x"));
    EXPECT_EQ(formatar_texto(QStringLiteral("%s"), {QStringLiteral("50%d")}),
              QStringLiteral("50%d"));  // an argument is not a format
    EXPECT_EQ(formatar_texto(QStringLiteral("%d"), {qint64(5000000000)}),
              QStringLiteral("5000000000"));
    EXPECT_EQ(formatar_texto(QStringLiteral("sem marcas"), {}), QStringLiteral("sem marcas"));

    const tabela_traducao tabela(QStringList{"", "Tradutor: %s <%s>"});
    EXPECT_EQ(tabela.formatar(entrada::menu_arquivo, {"Ana", "ana@example.org"}),
              QStringLiteral("Tradutor: Ana <ana@example.org>"));
}

TEST(formatar_texto, argumentos_a_mais_seguem_o_texto) {
    // A translation that lost its placeholder must not hide the value it was meant to show.
    EXPECT_EQ(formatar_texto(QStringLiteral("Arquivo em uso"), {QStringLiteral("a.mp3")}),
              QStringLiteral("Arquivo em uso a.mp3"));
    EXPECT_EQ(formatar_texto(QStringLiteral("%d faixa(s)"), {12, QStringLiteral("4,77 MB")}),
              QStringLiteral("12 faixa(s) 4,77 MB"));
    const tabela_traducao tabela(QStringList{"", "Copiadas: %d."});
    EXPECT_EQ(tabela.formatar(entrada::menu_arquivo, {8, 3}), QStringLiteral("Copiadas: 8. 3"));
    EXPECT_EQ(formatar_texto(QString(), {QStringLiteral("1.0.0.0")}), QStringLiteral("1.0.0.0"));
}

TEST(formatar_texto, ou_juntar_mostra_o_texto_e_os_argumentos_quando_nao_cabem) {
    const tabela_traducao tabela(
        QStringList{"", "Arquivo %s em uso", "Arquivo %s em uso por %s", "%d"});
    const entrada cabe = entrada::menu_arquivo, marcas_demais = entrada::menu_edicao,
                  numero = entrada::menu_lista;
    EXPECT_EQ(tabela.formatar_ou_juntar(cabe, {"a.mp3"}), QStringLiteral("Arquivo a.mp3 em uso"));
    EXPECT_EQ(tabela.formatar_ou_juntar(marcas_demais, {"a.mp3"}),
              QStringLiteral("Arquivo %s em uso por %s a.mp3"));
    EXPECT_EQ(tabela.formatar_ou_juntar(numero, {"a.mp3", 3}, QLatin1Char('\n')),
              QStringLiteral("%d\na.mp3\n3"));
}

TEST(formatar_texto, argumentos_que_nao_cabem) {
    struct caso {
        const char* formato;
        std::initializer_list<QVariant> argumentos;
    };
    const caso casos[] = {
        {"%d", {QStringLiteral("abc")}},
        {"%s", {3}},
        {"%s e %s", {"um"}},
        {"%d", {}},
        {"50% off", {}},
        {"fim %", {}},
        {"%x", {1}},
    };
    for (const caso& c : casos) {
        EXPECT_THROW(formatar_texto(QString::fromUtf8(c.formato), c.argumentos), erro_korvan)
            << c.formato;
    }
}

}  // namespace
