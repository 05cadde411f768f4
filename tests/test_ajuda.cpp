// The help page beside the program and the text of the about window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "settings/ajuda.h"
#include "settings/sobre.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"

using namespace korvan;

TEST(ajuda, pagina_ao_lado_do_programa_e_aberta) {
    // The program folder is known only once an application object exists.
    int argc = 1;
    char nome[] = "test_ajuda";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(QFile::exists(arquivo_ajuda())) << arquivo_ajuda().toStdString();
    interacao_roteirizada ui;
    abrir_ajuda(ui);
    EXPECT_EQ(ui.documentos_abertos, QStringList{arquivo_ajuda()});
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

TEST(ajuda, pagina_ausente_nao_faz_nada) {
    QTemporaryDir dir;
    interacao_roteirizada ui;
    abrir_ajuda(ui, dir.filePath(QStringLiteral("ajuda_korvan_mp3.html")));
    abrir_ajuda(ui, dir.path());  // a folder is no page either
    EXPECT_TRUE(ui.documentos_abertos.isEmpty());
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

TEST(sobre, texto_com_nome_data_versao_e_link_em_ordem) {
    QStringList slots(numero_entrada(ultima_entrada) + 2);
    slots[numero_entrada(entrada::sobre_versao)] = QStringLiteral("Versão: %s");
    slots[numero_entrada(entrada::sobre_data_lancamento)] = QStringLiteral("Lançamento: %s");
    slots[numero_entrada(entrada::sobre_site)] = QStringLiteral("Site: %s");
    const QString texto =
        texto_sobre(tabela_traducao(slots), QLocale(QLocale::Portuguese, QLocale::Brazil));

    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(endereco_site);
    const QStringList partes = {
        QStringLiteral("<b>korvan MP3 1.0</b>"), QStringLiteral("Lançamento: 07/10/2011 <br>"),
        QStringLiteral("Versão: 1.0.0.0 <br><br>"), QStringLiteral("Site: ") + link};
    qsizetype desde = 0;
    for (const QString& parte : partes) {
        const qsizetype onde = texto.indexOf(parte, desde);
        EXPECT_GE(onde, desde) << parte.toStdString() << " in " << texto.toStdString();
        desde = onde;
    }
    // The date reads as the user's locale writes dates: 7 October, not 10 July.
    EXPECT_TRUE(
        texto_sobre(tabela_traducao(slots), QLocale(QLocale::English, QLocale::UnitedStates))
            .contains(QStringLiteral("Lançamento: 10/7/11 <br>")));
}
