// The copy window and the copy command of the main window, driven offscreen with message boxes
// answered by script.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMovie>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <atomic>
#include <thread>

#include "app/frm_principal_partes.h"
#include "copy/aviso_espaco.h"
#include "copy/disco.h"
#include "copy/frm_copiall.h"
#include "copy/trava_destino.h"
#include "copy/volumes.h"
#include "settings/configuracao.h"
#include "settings/entradas.h"
#include "support/ambiente_teste.h"
#include "support/esperar_condicao.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "widgets/modelo_arvore_pastas.h"
#ifndef _WIN32
#include "support/midia_corrompida.h"
#include "support/midia_teste.h"
#endif
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

QString criar_arquivo(const QString& caminho, const QByteArray& bytes = "mp3") {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(bytes);
    return caminho;
}

QString linha_faixa(int posicao, const QString& titulo, const QString& caminho) {
    return completar_zeros(posicao, 3) + ";" + titulo + ";" +
           formatar_tamanho(tamanho_arquivo(caminho)) + ";" + caminho;
}

class janela_copiar : public ::testing::Test {
  protected:
    ambiente_teste ambiente;  // the window reads and writes the settings file
    QTemporaryDir dir;
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    modelo_faixas faixas;
    std::unique_ptr<Tform_copiar> form;

    void abrir(int quantidade, long double tamanho_projeto = 0) {
        QStringList linhas;
        for (int i = 1; i <= quantidade; ++i)
            linhas << linha_faixa(i, QString("T%1").arg(i),
                                  criar_arquivo(dir.filePath(QString("t%1.mp3").arg(i))));
        faixas.definir_linhas(linhas);
        form = std::make_unique<Tform_copiar>(faixas, lerid);
        form->definir_interacao(ui);
        form->pausa_status = std::chrono::milliseconds(0);
        form->preparar(tamanho_projeto, QCoreApplication::applicationFilePath());
        form->show();
    }

    // A folder of this computer's disk, whose question before the copy is answered Yes.
    void escolher_pasta_local(const QString& pasta) {
        form->escolher_volume(raiz_volume(pasta));
        form->escolher_diretorio(pasta);
        if (no_disco_do_sistema(pasta)) ui.respostas.push_back(resposta_mensagem::sim);
    }

    // The messages shown but the question before a copy onto this computer's disk.
    QStringList mensagens_sem_pergunta() const {
        QStringList textos = ui.textos_mensagens();
        textos.removeIf([&](const QString& t) {
            return t.startsWith(lerid(entrada::pergunta_disco_do_sistema).left(8));
        });
        return textos;
    }

    void terminar_copia() {
        ASSERT_TRUE(esperar_condicao([&] { return !form->executando(); }));
    }
};

// Other programs write on the same disk while the test runs, so the free space read by the window
// and the one read here a moment later may differ in the last digits: same unit, within 1 %.
void expect_mesmo_espaco(const QString& mostrado, const QString& esperado) {
    const QString unidade_mostrada = mostrado.section(QLatin1Char(' '), 1);
    const QString unidade_esperada = esperado.section(QLatin1Char(' '), 1);
    ASSERT_EQ(unidade_mostrada, unidade_esperada) << mostrado.toStdString();
    bool ok_mostrado = false;
    bool ok_esperado = false;
    const double a =
        QLocale::system().toDouble(mostrado.section(QLatin1Char(' '), 0, 0), &ok_mostrado);
    const double b =
        QLocale::system().toDouble(esperado.section(QLatin1Char(' '), 0, 0), &ok_esperado);
    ASSERT_TRUE(ok_mostrado && ok_esperado) << mostrado.toStdString();
    EXPECT_NEAR(a, b, b / 100) << mostrado.toStdString() << " / " << esperado.toStdString();
}

// A medium that stops answering in the middle of a file (its FUSE daemon stopped): Stop, then
// Stop again, ends the run within seconds; the window says the file may remain and closes.
TEST_F(janela_copiar, segundo_parar_com_midia_parada_fecha_a_janela) {
    midia_corrompida origem(QString(), QString(), "Retida");
    EXIGIR_MIDIA(origem);
    midia_corrompida midia(QString{});
    EXIGIR_MIDIA(midia);
    QFile fonte(origem.fundo() + "/Retida.mp3");
    ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
    fonte.write(QByteArray(100000, 'r'));
    fonte.close();
    abrir(1);
    faixas.definir_linhas({linha_faixa(1, "Retida", origem.ponto_montagem() + "/Retida.mp3")});
    form->escolher_volume(midia.ponto_montagem());
    ASSERT_EQ(form->diretorio(), midia.ponto_montagem());
    form->bt_copiarClick();
    // The file is made, and its source held, before the medium stops.
    ASSERT_TRUE(
        esperar_condicao([&] { return QFileInfo::exists(midia.fundo() + "/Retida.mp3"); }, 20000));
    QThread::msleep(200);

    daemon_parado parado(midia.pid_daemon());
    ASSERT_TRUE(parado.parado());
    origem.liberar();  // the run goes on with the file, into a medium that answers no more
    QThread::msleep(300);
    form->bt_pararClick();
    form->bt_pararClick();
    EXPECT_TRUE(esperar_condicao([&] { return !form->isVisible(); }, 15000)) << "still open";
    EXPECT_FALSE(form->executando());
    const QString arquivo = midia.ponto_montagem() + "/Retida.mp3";
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid(entrada::cli_interrompida) + "\n" +
                          lerid.formatar(entrada::arquivo_pode_ter_ficado, {arquivo})});
    // Once the medium answers again, the run let go ends on its own and frees the folder.
    parado.retomar();
    EXPECT_TRUE(esperar_condicao(
        [&] { return travar_pasta_destino(midia.ponto_montagem(), pasta_estado()) != nullptr; },
        20000));
}

TEST_F(janela_copiar, estado_de_abertura) {
    abrir(12);
    Tform_copiar& f = *form;
    EXPECT_EQ(f.size(), QSize(764, 422));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.windowTitle(), lerid(entrada::copia_titulo));
    const std::pair<QString, entrada> textos[] = {
        {f.label_01->text(), entrada::copia_rotulo_destino},
        {f.title_03->text(), entrada::copia_rotulo_espaco},
        {f.title_04->text(), entrada::copia_rotulo_pasta},
        {f.bt_copiar->text(), entrada::copia_iniciar},
        {f.bt_parar->text(), entrada::copia_parar},
        {f.bt_close->text(), entrada::copia_sair},
        {f.opcao_copiar->title(), entrada::menu_opcoes},
        {f.itens_opcao[0]->text(), entrada::copia_incluir_numero},
        {f.itens_opcao[3]->text(), entrada::copia_em_pasta},
        {f.texto_operacao->text(), entrada::copia_status_pronto},
    };
    for (const auto& [texto, e] : textos) EXPECT_EQ(texto, lerid(e)) << numero_entrada(e);

    EXPECT_EQ(f.contagem_faixa->text(), "000/012");
    EXPECT_EQ(f.contagem_tempo->text(), "00:00:00");
    EXPECT_TRUE(f.painel_info->isVisible());
    EXPECT_FALSE(f.painel_info_musicas->isVisible());
    EXPECT_EQ(f.progresso_musica->value(), 0);
    EXPECT_TRUE(f.filme_animacao->isValid());
    EXPECT_FALSE(f.filme_animacao->currentPixmap().isNull());
    for (QCheckBox* opcao : f.itens_opcao) EXPECT_FALSE(opcao->isChecked());
    EXPECT_FALSE(f.opcao_verificar->isChecked());
    EXPECT_EQ(f.opcao_verificar->text(), lerid(entrada::opcao_verificar));
    EXPECT_FALSE(f.pasta_criada->isVisible());
    EXPECT_FALSE(f.title_04->isVisible());
    EXPECT_TRUE(f.bt_close->isEnabled());
    EXPECT_FALSE(f.bt_parar->isEnabled());
    EXPECT_TRUE(f.travarbtform);
    EXPECT_TRUE(f.form_ativa);

    // On the first removable medium; with none, on nothing, and Start waits for a folder.
    const QString raiz = volume_inicial(listar_volumes(), QString());
    EXPECT_EQ(f.volume_escolhido(), raiz);
    EXPECT_EQ(f.diretorio(), QDir::toNativeSeparators(raiz));
    EXPECT_EQ(f.mostrar_dir->text(), QDir::toNativeSeparators(raiz));
    EXPECT_EQ(f.bt_copiar->isEnabled(), !raiz.isEmpty());
    if (!raiz.isEmpty()) {
        // Read off the window's thread: it comes a moment later.
        ASSERT_TRUE(esperar_condicao([&] { return !f.rz_espacolivre->text().isEmpty(); }));
        expect_mesmo_espaco(f.rz_espacolivre->text(), texto_espaco_livre(raiz));
    }
    EXPECT_EQ(f.rz_espacolivre->x(), f.title_03->width() + 30);
}

// The window never opens on the computer's own disk, and a copy there is asked about first; the
// list tells each medium's file system and free space.
TEST_F(janela_copiar, disco_do_sistema_nunca_e_escolhido_sem_perguntar) {
    abrir(2);
    Tform_copiar& f = *form;
    const QString local = dir.path();
    ASSERT_TRUE(no_disco_do_sistema(local));
    if (!f.volume_escolhido().isEmpty()) {
        ASSERT_FALSE(no_disco_do_sistema(f.volume_escolhido()));
    }
    f.escolher_volume(raiz_volume(local));
    const int indice = f.drive_lista->currentIndex();
    const QString tipo = QString::fromLatin1(QStorageInfo(local).fileSystemType());
    EXPECT_TRUE(f.drive_lista->itemText(indice).contains(tipo))
        << f.drive_lista->itemText(indice).toStdString();
    f.escolher_diretorio(local);
    EXPECT_TRUE(f.bt_copiar->isEnabled());
    ui.respostas = {resposta_mensagem::nao};
    f.bt_copiarClick();
    ASSERT_EQ(ui.textos_mensagens(),
              QStringList{lerid.formatar(entrada::pergunta_disco_do_sistema,
                                         {QDir::toNativeSeparators(local)})});
    EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::pergunta);
    EXPECT_TRUE(ui.mensagens[0].botoes & botao_padrao_nao) << "Enter must not start the copy";
    EXPECT_FALSE(f.executando());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("T1.mp3")));
    ui.respostas = {resposta_mensagem::sim};
    f.bt_copiarClick();
    terminar_copia();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("T1.mp3")));
}

TEST_F(janela_copiar, rotulos_da_faixa_em_copia_seguem_o_idioma) {
    lerid = carregar_idioma(QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/english.ini"));
    abrir(1);
    EXPECT_EQ(form->title_01->text(), "Track:");
    EXPECT_EQ(form->title_02->text(), "Song:");
}

#ifndef _WIN32
// The window opens with a volume that does not answer listed as such; it cannot be chosen until
// it answers.
TEST_F(janela_copiar, volume_que_nao_responde_nao_segura_a_janela) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    const QString raiz = fat16.ponto_montagem();
    daemon_parado parado(fat16.pid_daemon());
    ASSERT_TRUE(parado.parado());
    abrir(1);
    QComboBox* lista = form->drive_lista;
    const auto item = [&]() -> QStandardItem* {
        const int i = lista->findData(raiz);
        return i < 0 ? nullptr : static_cast<QStandardItemModel*>(lista->model())->item(i);
    };
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->text(),
              lerid.formatar(entrada::volume_sem_resposta, {QDir::toNativeSeparators(raiz)}));
    EXPECT_FALSE(item()->isEnabled());
    const QString escolhido = form->volume_escolhido();
    EXPECT_NE(escolhido, raiz);

    parado.retomar();
    ASSERT_TRUE(esperar_condicao([&] { return item() && item()->isEnabled(); }));
    EXPECT_EQ(form->volume_escolhido(), escolhido);
}

// Opened again and again while a volume does not answer, the window leaves one thread waiting for
// that volume, not one per opening, and closes without waiting for it.
TEST_F(janela_copiar, aberturas_com_volume_parado_deixam_uma_thread_presa) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    // Qt's own threads of a copy window are started once.
    abrir(1);
    form.reset();
    esperar_condicao([] { return false; }, 500);
    const int antes = threads_do_processo();
    daemon_parado parado(fat16.pid_daemon());
    ASSERT_TRUE(parado.parado());
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer fechar;
        abrir(1);
        fechar.start();
        form.reset();
        EXPECT_LT(fechar.elapsed(), 1000);
    }
    esperar_condicao([&] { return threads_do_processo() <= antes + 1; }, 10000);
    // Other programs' volumes may stop answering meanwhile, each holding a thread of its own: a
    // little room for them, far below a thread per opening.
    constexpr int volumes_alheios = 2;
    EXPECT_LE(threads_do_processo(), antes + 1 + volumes_alheios);
}

// A volume that stops answering after it was listed: choosing it does not freeze the window, and
// its free space is shown once it answers.
TEST_F(janela_copiar, volume_parado_depois_de_listado_nao_congela_a_escolha) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    const QString raiz = fat16.ponto_montagem();
    abrir(1);
    ASSERT_TRUE(esperar_condicao([&] { return form->drive_lista->findData(raiz) >= 0; }));
    daemon_parado parado(fat16.pid_daemon());
    ASSERT_TRUE(parado.parado());
    // Should the window freeze, the volume answers again after a while, and the test fails on time.
    // The limit lies halfway to that, far above what the choice takes even on a loaded machine.
    std::thread socorro([pid = fat16.pid_daemon()] {
        QThread::sleep(10);
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    });
    QElapsedTimer escolha;
    escolha.start();
    form->escolher_volume(raiz);
    QCoreApplication::processEvents();
    EXPECT_LT(escolha.elapsed(), 5000);
    EXPECT_TRUE(form->rz_espacolivre->text().isEmpty()) << "not known while it does not answer";
    EXPECT_FALSE(form->bt_copiar->isEnabled()) << "no folder of it can be chosen yet";
    EXPECT_TRUE(form->diretorio().isEmpty());
    parado.retomar();
    EXPECT_TRUE(esperar_condicao([&] { return !form->rz_espacolivre->text().isEmpty(); }));
    expect_mesmo_espaco(form->rz_espacolivre->text(), texto_espaco_livre(raiz));
    EXPECT_EQ(form->diretorio(), raiz);
    EXPECT_TRUE(form->bt_copiar->isEnabled());
    socorro.join();
}
#endif

// Only a folder that holds a folder offers to open, and the rows leave room around the names.
TEST_F(janela_copiar, arvore_de_pastas_com_setas_certas_e_linhas_folgadas) {
    QDir(dir.path()).mkpath("com/sub");
    QDir(dir.path()).mkpath("sem");
    abrir(1);
    form->escolher_volume(raiz_volume(dir.path()));
    form->escolher_diretorio(dir.path());
    QFileSystemModel* m = form->modelo_diretorios;
    EXPECT_TRUE(m->hasChildren(m->index(dir.filePath("com"))));
    // Whether a folder holds one is found out in the background.
    EXPECT_TRUE(esperar_condicao([&] { return !m->hasChildren(m->index(dir.filePath("sem"))); }));
    QTreeView* arvore = form->diretorios_lista;
    EXPECT_GE(arvore->visualRect(arvore->currentIndex()).height(),
              arvore->fontMetrics().height() + 8);
}

TEST_F(janela_copiar, opcao_da_pasta_mostra_o_campo_e_leva_o_foco) {
    abrir(1);
    Tform_copiar& f = *form;
    f.itens_opcao[3]->setChecked(true);
    EXPECT_TRUE(f.pasta_criada->isVisible());
    EXPECT_TRUE(f.title_04->isVisible());
    EXPECT_EQ(f.focusWidget(), f.pasta_criada);

    // While the folder option is on, any other option brings the focus back to the folder.
    f.pasta_criada->setText("Carro");
    f.bt_copiar->setFocus();
    f.itens_opcao[1]->setChecked(true);
    EXPECT_EQ(f.focusWidget(), f.pasta_criada);

    f.itens_opcao[3]->setChecked(false);
    EXPECT_FALSE(f.pasta_criada->isVisible());
    EXPECT_FALSE(f.title_04->isVisible());
    f.itens_opcao[3]->setChecked(true);
    EXPECT_EQ(f.pasta_criada->text(), "Carro");
}

TEST_F(janela_copiar, pasta_sem_nome_recusa_o_inicio) {
    abrir(1);
    Tform_copiar& f = *form;
    f.escolher_volume(raiz_volume(dir.path()));
    f.escolher_diretorio(dir.path());
    f.itens_opcao[3]->setChecked(true);
    f.bt_copiar->setFocus();
    f.bt_copiarClick();
    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_EQ(ui.mensagens[0].texto, lerid(entrada::aviso_nome_pasta));
    EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::aviso);
    EXPECT_EQ(f.focusWidget(), f.pasta_criada);
    EXPECT_FALSE(f.executando());
}

#ifndef _WIN32
// A real small volume that reports its sizes: one byte more than its free space is refused, the
// same size is copied.
TEST_F(janela_copiar, espaco_livre_de_um_volume_real) {
    midia_teste midia(tipo_midia::exfat);
    EXIGIR_MIDIA(midia);
    abrir(1);
    Tform_copiar& f = *form;
    f.escolher_volume(midia.ponto_montagem());
    EXPECT_EQ(f.diretorio(), midia.ponto_montagem());
    EXPECT_EQ(f.mostrar_dir->text(), midia.ponto_montagem());
    const qint64 livre = espaco_livre(midia.ponto_montagem());
    ASSERT_GT(livre, 0);
    EXPECT_TRUE(esperar_condicao([&] { return !f.rz_espacolivre->text().isEmpty(); }));
    EXPECT_EQ(f.rz_espacolivre->text(), formatar_tamanho(livre));

    // The track's own size decides, rounded up to the medium's allocation unit.
    const qint64 unidade = unidade_alocacao(midia.ponto_montagem());
    ASSERT_GT(unidade, 0);
    ASSERT_EQ(livre % unidade, 0);
    QFile faixa(dir.filePath("t1.mp3"));
    ASSERT_TRUE(faixa.resize(livre + 1));
    f.bt_copiarClick();
    // The space needed on this medium (a whole unit more than the free space) beside the free
    // space, never two equal texts.
    const QString recusa = texto_sem_espaco({true, livre + unidade, livre}, lerid);
    ASSERT_EQ(ui.textos_mensagens(), QStringList{recusa});
    EXPECT_TRUE(recusa.startsWith(lerid(entrada::aviso_sem_espaco)));
    EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::erro);
    EXPECT_FALSE(f.executando());
    // Rounded up to the last whole unit, it takes exactly the free space.
    ASSERT_TRUE(faixa.resize(livre - unidade + 1));
    f.bt_copiarClick();
    EXPECT_TRUE(f.executando());
    terminar_copia();
    EXPECT_EQ(ui.textos_mensagens(), QStringList{recusa});
    EXPECT_EQ(f.texto_operacao->text(), lerid(entrada::copia_status_concluida));
    // The bar is left full.
    EXPECT_EQ(f.progresso_musica->value(), f.progresso_musica->maximum());
    EXPECT_TRUE(QFileInfo::exists(midia.ponto_montagem() + "/T1.mp3"));
}
#endif

// A medium mounted inside the chosen volume's tree is a volume of its own: it is chosen in the
// volume list, so that the free space checked and shown is the one of the medium written to.
// The medium, the folder name and the options of the last Start are remembered: the next copy
// window opens with them.
TEST_F(janela_copiar, opcao_verificar_lembrada_nas_configuracoes) {
    abrir(1);
    escolher_pasta_local(dir.path());
    ASSERT_EQ(form->diretorio(), dir.path());
    form->opcao_verificar->setChecked(true);
    form->itens_opcao[opcao_incluir_numero]->setChecked(true);
    form->itens_opcao[opcao_copiar_na_pasta]->setChecked(true);
    form->pasta_criada->setText("Carro");
    form->bt_copiarClick();
    terminar_copia();
    EXPECT_EQ(form->texto_operacao->text(), lerid(entrada::copia_status_concluida));
    EXPECT_TRUE(
        form->rz_resumo->text().contains(lerid.formatar(entrada::resumo_da_copia, {1, 0, 0, 1})))
        << form->rz_resumo->text().toStdString();
    abrir(1);
    EXPECT_TRUE(form->opcao_verificar->isChecked());
    EXPECT_TRUE(form->itens_opcao[opcao_incluir_numero]->isChecked());
    EXPECT_FALSE(form->itens_opcao[opcao_ordem_reversa]->isChecked());
    EXPECT_TRUE(form->itens_opcao[opcao_copiar_na_pasta]->isChecked());
    EXPECT_EQ(form->pasta_criada->text(), "Carro");
    EXPECT_EQ(form->volume_escolhido(), raiz_volume(dir.path()));
}

#ifndef _WIN32
// The next window opens on the medium the last copy went to, also when that is not the volume the
// program runs from.
TEST_F(janela_copiar, abre_na_midia_da_ultima_copia) {
    midia_teste midia(tipo_midia::exfat);
    EXIGIR_MIDIA(midia);
    ASSERT_NE(midia.ponto_montagem(), raiz_volume(QCoreApplication::applicationFilePath()));
    abrir(1);
    form->escolher_volume(midia.ponto_montagem());
    form->bt_copiarClick();
    terminar_copia();
    ASSERT_TRUE(QFileInfo::exists(midia.ponto_montagem() + "/T1.mp3"));
    abrir(1);
    EXPECT_EQ(form->volume_escolhido(), midia.ponto_montagem());
    EXPECT_EQ(form->diretorio(), midia.ponto_montagem());
    EXPECT_TRUE(form->bt_copiar->isEnabled());
}
#endif

// The summary of a verified run, the longest there is, is read whole in every language.
TEST_F(janela_copiar, resumo_cabe_no_painel_em_todos_os_idiomas) {
    for (const char* arquivo : {"portugues_br.ini", "english.ini", "espanol.ini"}) {
        lerid = carregar_idioma(QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/") +
                                QLatin1String(arquivo));
        abrir(1);
        escolher_pasta_local(dir.path());
        form->opcao_verificar->setChecked(true);
        form->bt_copiarClick();
        terminar_copia();
        const QLabel* resumo = form->rz_resumo;
        ASSERT_TRUE(resumo->isVisible()) << arquivo;
        const QRect ocupado = QFontMetrics(resumo->font())
                                  .boundingRect(QRect(0, 0, resumo->width(), 10000),
                                                Qt::TextWordWrap, resumo->text());
        EXPECT_LE(ocupado.height(), resumo->height()) << arquivo;
        EXPECT_LE(resumo->geometry().bottom(), resumo->parentWidget()->height()) << arquivo;
        EXPECT_EQ(resumo->toolTip(), resumo->text()) << arquivo;
    }
}

#ifndef _WIN32
TEST_F(janela_copiar, midia_montada_dentro_do_volume_nao_e_pasta_dele) {
    midia_teste midia(tipo_midia::exfat);
    EXIGIR_MIDIA(midia);
    abrir(1);
    Tform_copiar& f = *form;
    const QString acima = QFileInfo(midia.ponto_montagem()).path();
    const QString raiz = raiz_volume(acima);
    ASSERT_NE(raiz, midia.ponto_montagem());
    f.escolher_volume(raiz);
    f.escolher_diretorio(acima);
    ASSERT_EQ(f.diretorio(), acima) << "a folder of the volume can be chosen";
    f.escolher_diretorio(midia.ponto_montagem());
    EXPECT_EQ(f.diretorio(), acima);
    EXPECT_EQ(f.mostrar_dir->text(), acima);
}
#endif

TEST_F(janela_copiar, nao_fecha_durante_a_copia) {
    abrir(3);
    Tform_copiar& f = *form;
    f.pausa_status = std::chrono::milliseconds(500);
    escolher_pasta_local(dir.path());
    ASSERT_EQ(f.diretorio(), dir.path()) << "never a copy into another folder";
    f.bt_copiarClick();
    EXPECT_FALSE(f.FormCloseQuery());
    f.close();
    f.reject();
    EXPECT_TRUE(f.isVisible());
    // Wait until the worker has disabled the controls, then try again.
    ASSERT_TRUE(esperar_condicao([&] { return f.bt_parar->isEnabled(); }));
    EXPECT_FALSE(f.bt_close->isEnabled());
    EXPECT_FALSE(f.bt_copiar->isEnabled());
    f.close();
    EXPECT_TRUE(f.isVisible());

    terminar_copia();
    EXPECT_EQ(f.texto_operacao->text(), lerid(entrada::copia_status_concluida));
    EXPECT_EQ(f.contagem_faixa->text(), "003/003");
    EXPECT_TRUE(f.bt_copiar->isEnabled());
    EXPECT_FALSE(f.bt_parar->isEnabled());
    EXPECT_TRUE(f.travarbtform);
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// The program going away right after Start: the window's destructor asks the worker to stop, and
// the worker ends after the file it is on instead of copying the whole project.
TEST_F(janela_copiar, destruida_logo_apos_o_inicio_para_a_copia) {
    abrir(3);
    const QString pen = dir.filePath("pen");
    ASSERT_TRUE(QDir().mkdir(pen));
    escolher_pasta_local(pen);
    ASSERT_EQ(form->diretorio(), pen);
    form->bt_copiarClick();
    form.reset();
    EXPECT_LE(QDir(pen).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(mensagens_sem_pergunta().isEmpty()) << "its questions are answered without asking";
}

#ifndef _WIN32
// The program going away while the run waits on a source that does not answer: the window goes at
// once instead of waiting for the file; the run, let go, ends on its own once the source answers,
// leaves no half-written file and frees the folder.
TEST_F(janela_copiar, destruida_com_a_copia_presa_nao_espera_o_arquivo) {
    midia_corrompida origem(QString(), QString(), "Retida");
    EXIGIR_MIDIA(origem);
    QFile fonte(origem.fundo() + "/Retida.mp3");
    ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
    fonte.write(QByteArray(100000, 'r'));
    fonte.close();
    abrir(1);
    faixas.definir_linhas({linha_faixa(1, "Retida", origem.ponto_montagem() + "/Retida.mp3")});
    const QString pen = dir.filePath("pen");
    ASSERT_TRUE(QDir().mkdir(pen));
    escolher_pasta_local(pen);
    form->bt_copiarClick();
    const QString arquivo = pen + "/Retida.mp3";
    ASSERT_TRUE(esperar_condicao([&] { return QFileInfo::exists(arquivo); }, 20000));
    // Should the window wait for the file, the source answers after a while, and the test fails
    // on time instead of hanging.
    std::atomic<bool> liberada{false};
    std::thread socorro([&] {
        for (int i = 0; i < 80 && !liberada; ++i) QThread::msleep(100);
        origem.liberar();
    });
    QElapsedTimer fechar;
    fechar.start();
    form.reset();
    EXPECT_LT(fechar.elapsed(), 3000);
    liberada = true;
    socorro.join();
    EXPECT_TRUE(esperar_condicao(
        [&] { return travar_pasta_destino(pen, pasta_estado()) != nullptr; }, 20000));
    // The run finished the file or removed it: nothing half written is left.
    const QFileInfo copia(arquivo);
    EXPECT_TRUE(!copia.exists() || copia.size() == 100000) << copia.size();
    EXPECT_TRUE(mensagens_sem_pergunta().isEmpty()) << "its questions are answered without asking";
}
#endif

class comando_copiar : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    interacao_roteirizada ui;
    std::unique_ptr<Tform_principal_korvan> janela;
    int dialogos = 0;

    void SetUp() override {
        janela = std::make_unique<Tform_principal_korvan>(ui);
        janela->show();
        janela->teste().executar_modal = [this](QDialog&) {
            ++dialogos;
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(comando_copiar, problemas_viram_linhas_de_alerta_e_bloqueiam_a_copia) {
    const QString boa = criar_arquivo(dir.filePath("boa.mp3"));
    janela->faixas().definir_linhas({linha_faixa(1, "Boa", boa),
                                     linha_faixa(2, QString(151, 'x'), dir.filePath("sumiu.mp3")),
                                     linha_faixa(3, "Outra", boa)});
    janela->teste().copiar_arquivosExecute();

    const tabela_traducao& lerid = janela->lerid();
    ASSERT_EQ(janela->teste().lista_alerta->count(), 2);
    EXPECT_EQ(janela->teste().lista_alerta->item(0)->text(),
              lerid(entrada::coluna_faixa) +
                  ": |002| = " + lerid(entrada::alerta_arquivo_nao_encontrado));
    EXPECT_EQ(janela->teste().lista_alerta->item(1)->text(),
              lerid(entrada::coluna_faixa) + ": |002| = " + lerid(entrada::alerta_titulo_longo));
    EXPECT_TRUE(janela->teste().panel_alerta->isVisible());
    ASSERT_EQ(ui.textos_mensagens(), QStringList{lerid(entrada::aviso_faixas_com_problema)});
    EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::aviso);
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_verificando)});
    EXPECT_EQ(dialogos, 0);

    janela->teste().lista_alertaClick(janela->teste().lista_alerta->item(1));
    EXPECT_EQ(janela->faixas().indices_selecionados(), QVector<int>{1});
    EXPECT_EQ(janela->faixas().linha_atual(), 1);
}

TEST_F(comando_copiar, sem_problemas_abre_a_janela_com_o_tamanho_do_projeto) {
    const QString a = criar_arquivo(dir.filePath("a.mp3"), QByteArray(1000, 'a'));
    const QString b = criar_arquivo(dir.filePath("b.mp3"), QByteArray(234, 'b'));
    janela->faixas().definir_linhas({linha_faixa(1, "A", a), linha_faixa(2, "B", b)});
    janela->teste().mostrar_alertas({"velha"});
    janela->teste().executar_modal = [this](QDialog& d) {
        ++dialogos;
        auto& f = dynamic_cast<Tform_copiar&>(d);
        EXPECT_EQ(f.contagem_faixa->text(), "000/002");
        EXPECT_EQ(f.texto_operacao->text(), janela->lerid()(entrada::copia_status_pronto));
        return int(QDialog::Rejected);
    };
    janela->teste().copiar_arquivosExecute();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(janela->teste().MB_Projeto, 1234);
    EXPECT_TRUE(ui.mensagens.isEmpty());
    // The panel that was showing stays, without the old lines.
    EXPECT_TRUE(janela->teste().panel_alerta->isVisible());
    EXPECT_EQ(janela->teste().lista_alerta->count(), 0);
}

}  // namespace
