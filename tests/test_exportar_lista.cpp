// The export sequence shared by the writers: dialog, atomic write, then the error box or the
// completion message and the opening of the file.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "listgen/escritores_texto.h"
#include "listgen/exportar_lista.h"
#include "settings/configuracao.h"
#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"

using namespace korvan;

namespace {

// Each call builds the same one-row document, so the grava_avisa_e_abre test can compare the
// written bytes with the writer's output for a second, separate call.
documento_lista documento() {
    documento_lista d;
    d.titulo = QStringLiteral("Festa");
    d.linhas = QStringList{QStringLiteral("001;Artist;Song")};
    return d;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// an empty expectation.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The success path: exactly one save request carrying the HTML title, a filter made of the
// translated label plus " (*.html)", and the documents folder as start, which must exist
// afterwards. The file holds exactly what escritor_html produces. There is no message box, one
// passing notice, the file is opened once, and aguarde_abertos is back at 0.
TEST(exportar_lista, grava_avisa_e_abre) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("festa.html"));
    interacao_roteirizada ui;
    // The scripted save dialog hands out these answers in order, one per request.
    ui.arquivos_salvar.push_back(caminho);

    // On success the return value is the chosen path itself.
    EXPECT_EQ(exportar_lista(ui, lerid, escritor_html(), documento()), caminho);

    ASSERT_EQ(ui.pedidos_salvar.size(), 1);
    const pedido_arquivo& pedido = ui.pedidos_salvar.first();
    EXPECT_EQ(pedido.titulo, lerid(entrada::gerar_lista_arquivo_html));
    EXPECT_EQ(pedido.filtro, lerid(entrada::filtro_html) + QStringLiteral(" (*.html)"));
    EXPECT_EQ(pedido.extensao, QStringLiteral("html"));
    EXPECT_EQ(pedido.pasta_inicial, pasta_documentos());
    EXPECT_TRUE(QFileInfo(pedido.pasta_inicial).isDir()) << "created when needed";
    EXPECT_EQ(conteudo(caminho), escritor_html().gerar(documento(), nullptr));
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.informacoes, QStringList{lerid(entrada::aviso_lista_salva)});
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_processando_lista)});
    EXPECT_EQ(ui.aguarde_abertos, 0);
}

// An empty path from the save dialog counts as a cancel: the export returns empty and never starts
// the wait indicator.
TEST(exportar_lista, cancelado_nao_faz_nada) {
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    ui.arquivos_salvar.push_back(QString());
    EXPECT_TRUE(exportar_lista(ui, tabela_portugues(), escritor_rtf(), documento()).isEmpty());
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_TRUE(ui.documentos_abertos.isEmpty());
    EXPECT_EQ(ui.vezes_aguarde, 0);
}

// The target's parent folder is never created, so the write must fail. The error box names the
// path and is not the success text.
TEST(exportar_lista, falha_mostra_arquivo_e_erro_sem_abrir_nada) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("sem pasta/lista.txt"));
    interacao_roteirizada ui;
    ui.arquivos_salvar.push_back(caminho);

    EXPECT_TRUE(exportar_lista(ui, lerid, escritor_txt(), documento()).isEmpty());

    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_TRUE(ui.mensagens.first().texto.contains(caminho));
    EXPECT_NE(ui.mensagens.first().texto, lerid(entrada::aviso_lista_salva));
    EXPECT_EQ(ui.mensagens.first().icone, icone_mensagem::erro);
    EXPECT_TRUE(ui.documentos_abertos.isEmpty());
    EXPECT_EQ(ui.aguarde_abertos, 0);
    // The temporary folder stays empty, so a failed atomic write leaves no partial or temporary
    // file behind.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// With no tracks the plain export warns and returns before any save dialog. It also never opens a
// wait indicator, even when it writes.
TEST(exportar_sem_formatacao, lista_vazia_recusada_e_sem_aguarde) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada vazia;
    EXPECT_TRUE(exportar_sem_formatacao(vazia, lerid, {}).isEmpty());
    EXPECT_EQ(vazia.textos_mensagens(),
              QStringList{lerid(entrada::aviso_projeto_sem_faixas_lista)});
    EXPECT_TRUE(vazia.pedidos_salvar.isEmpty());

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("faixas.txt"));
    interacao_roteirizada ui;
    ui.arquivos_salvar.push_back(caminho);
    // Row fields are number;title;size;path, and only the first two reach the plain text.
    const QStringList faixas = {QStringLiteral("001;01 - A - B;1,00 MB;/m/01 - A - B.mp3")};
    EXPECT_EQ(exportar_sem_formatacao(ui, lerid, faixas), caminho);
    // Traced: "001" + ". " + the title field "01 - A - B" + CRLF. The size and path are dropped.
    EXPECT_EQ(conteudo(caminho), QByteArray("001. 01 - A - B\r\n"));
    EXPECT_EQ(ui.pedidos_salvar.first().titulo, lerid(entrada::gerar_lista_arquivo_txt));
    EXPECT_EQ(ui.pedidos_salvar.first().filtro,
              lerid(entrada::filtro_texto) + QStringLiteral(" (*.txt)"));
    EXPECT_EQ(ui.vezes_aguarde, 0);
    EXPECT_EQ(ui.informacoes, QStringList{lerid(entrada::aviso_lista_salva)});
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});

    // The next export opens in this folder, proposing the project's name, and opens nothing
    // when asked not to.
    ui.arquivos_salvar.push_back(pasta.filePath("b.txt"));
    // The options carry a proposed name, an open-afterwards flag and a project path. Here "Viagem"
    // becomes the proposed "Viagem.txt" and false suppresses the opening.
    exportar_sem_formatacao(ui, lerid, faixas, {QStringLiteral("Viagem"), false, {}});
    // The second request starts in the folder where the first file was saved.
    EXPECT_EQ(ui.pedidos_salvar.last().pasta_inicial, pasta.path());
    EXPECT_EQ(ui.pedidos_salvar.last().nome_inicial, "Viagem.txt");
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});
}

#ifndef _WIN32
// A save dialog can pick a pipe, a device or the open project itself: each is refused with its
// reason before the list is built, and stays as it was.
TEST(exportar_lista, destino_recusado_mostra_o_motivo_e_fica_intacto) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    QTemporaryDir pasta;
    const QString projeto = pasta.filePath(QStringLiteral("rock.kvmp3"));
    {
        QFile f(projeto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("001;A;1 KB;/m/a.mp3\r\n");
    }
    const QString fila = pasta.filePath(QStringLiteral("fila.html"));
    // mkfifo is POSIX only, hence the _WIN32 guard. The pipe is a destination that is not a
    // regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0666), 0);
    const QString atalho = pasta.filePath(QStringLiteral("atalho.html"));
    // A symbolic link with an .html name that resolves to the project. It is refused as the
    // project itself, so the check follows links.
    ASSERT_TRUE(QFile::link(projeto, atalho));

    const struct {
        QString escolhido;
        entrada motivo;
    } casos[] = {{fila, entrada::destino_nao_comum}, {atalho, entrada::destino_e_o_projeto}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escolhido.toStdString());
        interacao_roteirizada ui;
        ui.arquivos_salvar.push_back(caso.escolhido);
        EXPECT_TRUE(
            exportar_lista(ui, lerid, escritor_html(), documento(), {{}, true, projeto}).isEmpty());
        EXPECT_EQ(ui.textos_mensagens(),
                  QStringList{lerid.formatar(entrada::lista_falha_exportar,
                                             {caso.escolhido, lerid(caso.motivo)})});
        // The refusal comes before the wait indicator is ever shown.
        EXPECT_EQ(ui.vezes_aguarde, 0);
        EXPECT_TRUE(ui.documentos_abertos.isEmpty());
    }
    // The project keeps the exact bytes written above.
    EXPECT_EQ(conteudo(projeto), QByteArray("001;A;1 KB;/m/a.mp3\r\n"));
    // The pipe still exists and was not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(fila).exists() && !QFileInfo(fila).isFile());
}
#endif
