// The main window driven through its handlers, with boxes and dialogs answered by script.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "app/frm_principal_partes.h"
#include "copy/registro_gravacao.h"
#include "platform/arquivo_ini.h"
#include "settings/configuracao.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"
#include "support/ambiente_teste.h"
#include "support/esperar_condicao.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "widgets/frm_loading.h"
#include "widgets/modelo_arvore_pastas.h"
#ifndef _WIN32
#include "support/midia_corrompida.h"
#endif
#include "tracklist/frm_faixa.h"
#include "tracklist/frm_substituir.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

#ifndef _WIN32
// Should the window read a held folder on its own thread, nothing but this lets the medium go on
// (after a minute); the test then fails instead of hanging.
class liberacao_de_seguranca {
  public:
    // The watcher thread starts here and waits up to 60 seconds for the destructor to set fim_.
    // Only if that time runs out does it set disparou_ and call liberar() on the medium. It keeps
    // a reference to midia, so the medium must outlive this object. The tests declare the medium
    // first, which gives it that lifetime.
    explicit liberacao_de_seguranca(const midia_corrompida& midia)
        : vigia_([this, &midia] {
              std::unique_lock<std::mutex> trava(trava_);
              // With a predicate, wait_for returns false only when the time ran out and fim_ is
              // still false. A spurious wakeup goes back to waiting, and a notify that arrives
              // after fim_ is set ends the wait at once.
              if (!fim_cv_.wait_for(trava, std::chrono::seconds(60), [this] { return fim_; })) {
                  disparou_ = true;
                  midia.liberar();
              }
          }) {}
    // fim_ is set under the lock before notify_all. Otherwise the watcher could test the
    // predicate, miss the notify and sleep the full minute. The join keeps the thread from
    // outliving the members it reads. Destroying a joinable std::thread would call std::terminate.
    ~liberacao_de_seguranca() {
        {
            const std::lock_guard<std::mutex> trava(trava_);
            fim_ = true;
        }
        fim_cv_.notify_all();
        vigia_.join();
    }
    // Read from the test thread while the watcher may write it, hence the atomic.
    bool disparou() const { return disparou_; }

  private:
    std::mutex trava_;
    std::condition_variable fim_cv_;
    // Guarded by trava_; the destructor writes it and the watcher's predicate reads it.
    bool fim_ = false;
    std::atomic<bool> disparou_{false};
    // Declared last so the mutex, condition and flags already exist when the constructor starts
    // the thread that uses them.
    std::thread vigia_;
};

// A medium whose folder "reter_pasta" (holding "presa.mp3") cannot be listed until liberar().
struct midia_com_pasta_presa {
    midia_corrompida midia{QString(), QString(), QStringLiteral("reter")};
    QString presa;

    // Returns false when the medium is not mounted. The file is created under fundo(), while presa
    // names the same folder under ponto_montagem(), the path the tests choose in the tree. Because
    // of &&, the file is opened only if mkpath succeeded. Opening for writing creates it empty,
    // and QFile closes it when musica goes out of scope.
    bool preparar() {
        if (!midia.montada()) return false;
        const QString fundo = midia.fundo() + "/reter_pasta";
        presa = midia.ponto_montagem() + "/reter_pasta";
        QFile musica(fundo + "/presa.mp3");
        return QDir().mkpath(fundo) && musica.open(QIODevice::WriteOnly);
    }
};
#endif

// Every test gets its own environment, temporary folder, scripted answers and a window opened in
// SetUp. ui is passed to the window's constructor. Being declared before janela, it is destroyed
// after the window, as are dir and ambiente.
class principal_teste : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    interacao_roteirizada ui;
    std::unique_ptr<Tform_principal_korvan> janela;

    void SetUp() override { abrir_janela(); }

    // make_unique builds the new window before the assignment destroys the old one, so for a
    // moment both exist. Tests that need the old window gone first, so that startup runs against a
    // clean state, call janela.reset() before this.
    void abrir_janela(const QString& projeto_inicial = QString()) {
        janela = std::make_unique<Tform_principal_korvan>(ui, projeto_inicial);
        janela->show();
    }

    modelo_faixas& faixas() { return janela->faixas(); }
    const tabela_traducao& lerid() { return janela->lerid(); }

    // Writes tamanho bytes of 'x', creating any missing parent folders, and returns the full path.
    // The default of 100 bytes is what the drop test expects from formatar_tamanho(100).
    // EXPECT_TRUE is used because gtest's ASSERT macros only compile in functions that return
    // void.
    QString criar(const QString& caminho_relativo, int tamanho = 100) {
        const QString caminho = dir.filePath(caminho_relativo);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tamanho, 'x'));
        return caminho;
    }

    // Chooses the folder in the tree; the file list is filled once its files are read.
    void escolher_pasta(const QString& pasta) {
        // Splitting the choice from the wait lets the race tests choose a second folder while the
        // first is still being read.
        escolher_pasta_sem_esperar(pasta);
        esperar_listagem();
    }

    // Making the folder current in the tree stands for the user's click; the window starts reading
    // that folder from the change.
    void escolher_pasta_sem_esperar(const QString& pasta) {
        janela->teste().lista_diretorios->setCurrentIndex(
            janela->teste().modelo_pastas->index(pasta));
    }

    void esperar_listagem() {
        // A failed ASSERT here only returns from this helper; the calling test goes on. Later
        // expectations in the caller then report the real symptom.
        ASSERT_TRUE(esperar_condicao([&] { return !janela->teste().lendo_pasta(); }));
    }

    void marcar_ocultar(bool ocultar) {
        // The handler is called directly after the box is set, as a click would; the wait covers
        // the new listing it starts.
        janela->teste().remove_list->setChecked(ocultar);
        janela->teste().remove_listClick();
        esperar_listagem();
    }

    QStringList arquivos_listados() const {
        QStringList nomes;
        // Names come back in the order the list widget shows them, so comparisons against a
        // QStringList also check the order.
        for (int i = 0; i < janela->teste().musicas_listadas->count(); ++i)
            nomes.append(janela->teste().musicas_listadas->item(i)->text());
        return nomes;
    }

    void selecionar_arquivos(const QStringList& nomes) {
        for (const QString& nome : nomes) {
            // Each name must match exactly one item. A missing or duplicated name fails here,
            // naming the file, instead of adding the wrong set later.
            const auto itens = janela->teste().musicas_listadas->findItems(nome, Qt::MatchExactly);
            ASSERT_EQ(itens.size(), 1) << nome.toStdString();
            itens.first()->setSelected(true);
        }
    }

    // Rows 001;T1 ... with the given 1-based rows selected.
    void preparar_faixas(int n, const QVector<int>& selecionadas = {}) {
        QStringList linhas;
        for (int i = 1; i <= n; ++i)
            linhas.append(QString("%1;T%2;1,00 KB;/m/T%2.mp3").arg(completar_zeros(i, 3)).arg(i));
        faixas().definir_linhas(linhas);
        // Callers give 1-based rows, as the window shows them. The model takes 0-based ones, so
        // row 1 becomes index 0.
        for (int s : selecionadas) faixas().selecionar(s - 1, true);
        // The actions' enabled state is recomputed from the new rows and selection before any test
        // reads or triggers them.
        janela->teste().atualizar_acoes();
    }

    QVector<int> ordem() {
        QVector<int> o;
        // Reads the original position back from each title, so "T7" gives 7. This only works on
        // rows made by preparar_faixas, whose titles are "T" followed by a number.
        for (int i = 0; i < faixas().quantidade(); ++i) o.append(faixas().titulo(i).mid(1).toInt());
        return o;
    }
};

// A copy cut off last time (killed, a power cut) left a track half written: the program removes
// it when it starts and names it.
TEST_F(principal_teste, inicio_remove_o_arquivo_que_uma_copia_interrompida_deixou) {
    const QString parcial = dir.filePath("Track 02.mp3");
    QFile f(parcial);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("meio");
    f.close();
    // Leaves a copy record in the state folder pointing at the partial file, as a copy stopped
    // midway would, before the window is built again.
    registro_gravacao(pasta_registros(pasta_estado()), dir.filePath("fonte.mp3"), parcial, 1000);
    // The old window goes first so that startup runs anew. Messages are cleared so that only what
    // the new start reports is compared.
    janela.reset();
    ui.mensagens.clear();
    abrir_janela();
    // The message gives the path with the platform's separators, hence toNativeSeparators on both
    // sides.
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid().formatar(entrada::incompleto_anterior_removido,
                                           {QDir::toNativeSeparators(parcial)})});
    EXPECT_FALSE(QFileInfo::exists(parcial));
}

// The tree opens on the folder chosen last time, else (the first start, or the folder gone) on the
// user's music folder: chosen as if clicked, its name in the box and its music listed.
TEST_F(principal_teste, arvore_abre_na_ultima_pasta_ou_nas_musicas) {
    // The music folder is created if missing, so that the fallback case has a real folder to open
    // on.
    const QString musicas = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    ASSERT_FALSE(musicas.isEmpty());
    ASSERT_TRUE(QDir().mkpath(musicas));
    const QString lembrada = dir.filePath("lembrada");
    ASSERT_TRUE(QDir().mkpath(lembrada));
    // The empty string stands for no remembered folder, the first start. The second pass remembers
    // lembrada.
    for (const QString& pasta : {QString(), lembrada}) {
        SCOPED_TRACE(pasta.toStdString());
        salvar_pasta_arvore(pasta);
        janela.reset();
        abrir_janela();
        const QString esperada = QDir::toNativeSeparators(pasta.isEmpty() ? musicas : pasta);
        // Waited for, since the window may choose and list the folder after its constructor
        // returns.
        EXPECT_TRUE(esperar_condicao([&] {
            return janela->teste().diretorio_escolhido->text() == esperada;
        })) << janela->teste().diretorio_escolhido->text().toStdString();
    }
}

TEST_F(principal_teste, regras_de_habilitacao) {
    // Each case gives a list size, the 1-based selected rows and exactly which track actions must
    // be enabled. Every action of sobre_faixas not listed must be disabled.
    struct caso {
        const char* nome;
        int faixas;
        QVector<int> selecionadas;
        QList<QAction*> habilitadas;
    };
    Tform_principal_korvan& j = *janela;
    const QList<QAction*> sobre_faixas{
        j.teste().remover_faixa,      j.teste().subir_faixa,      j.teste().descer_faixa,
        j.teste().mover_faixa,        j.teste().select_all_lista, j.teste().localizar_faixa,
        j.teste().substituir_arquivo, j.teste().renomear_arquivo, j.teste().auto_renomeacao,
        j.teste().editar_estrutura,   j.teste().reproduzir,       j.teste().copiar_arquivos};
    // Enabled whenever the list has rows, whatever the selection.
    const QList<QAction*> lista_cheia{j.teste().select_all_lista, j.teste().localizar_faixa,
                                      j.teste().editar_estrutura, j.teste().copiar_arquivos};
    // With five rows, selecting the top row disables only up, and the bottom row only down. Two
    // rows leave just remove, move and auto-rename beyond the list-wide actions. No selection
    // leaves only those.
    const caso casos[] = {
        {"lista vazia", 0, {}, {}},
        {"uma no topo",
         5,
         {1},
         lista_cheia + QList<QAction*>{j.teste().remover_faixa, j.teste().descer_faixa,
                                       j.teste().mover_faixa, j.teste().substituir_arquivo,
                                       j.teste().renomear_arquivo, j.teste().auto_renomeacao,
                                       j.teste().reproduzir}},
        {"uma no fim",
         5,
         {5},
         lista_cheia + QList<QAction*>{j.teste().remover_faixa, j.teste().subir_faixa,
                                       j.teste().mover_faixa, j.teste().substituir_arquivo,
                                       j.teste().renomear_arquivo, j.teste().auto_renomeacao,
                                       j.teste().reproduzir}},
        {"duas",
         5,
         {2, 3},
         lista_cheia + QList<QAction*>{j.teste().remover_faixa, j.teste().mover_faixa,
                                       j.teste().auto_renomeacao}},
        {"nenhuma selecionada", 5, {}, lista_cheia},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        preparar_faixas(c.faixas, c.selecionadas);
        for (QAction* a : sobre_faixas)
            EXPECT_EQ(a->isEnabled(), c.habilitadas.contains(a)) << a->objectName().toStdString();
        // The file actions stay enabled in every case, including the empty list.
        for (QAction* a : {j.teste().novo_arq, j.teste().abrir_arquivo, j.teste().salvar,
                           j.teste().salvar_arquivo_como, j.teste().gerar_lista})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // The toolbar follows its actions (the last case: rows, none selected).
    EXPECT_FALSE(j.teste().bt_subir->isEnabled());
    EXPECT_FALSE(j.teste().bt_remover->isEnabled());
    EXPECT_TRUE(j.teste().bt_copiar->isEnabled());

    // The file list's own actions.
    criar("p/a.mp3");
    criar("p/b.wma");
    escolher_pasta(dir.filePath("p"));
    j.teste().atualizar_acoes();
    EXPECT_TRUE(j.teste().selecionar_tudo_lista->isEnabled());
    EXPECT_FALSE(j.teste().adicionar_musicas->isEnabled());
    EXPECT_FALSE(j.teste().selecionar_tudo_none->isEnabled());
    // Selecting every file enables add and clear-selection once the actions are recomputed.
    j.teste().selecionar_tudo_listaExecute();
    j.teste().atualizar_acoes();
    EXPECT_TRUE(j.teste().adicionar_musicas->isEnabled());
    EXPECT_TRUE(j.teste().selecionar_tudo_none->isEnabled());
}

// Choosing a folder changes what the file list holds; its actions follow once the window is idle,
// with nothing else touched.
TEST_F(principal_teste, acoes_da_lista_de_arquivos_seguem_a_pasta) {
    criar("cheia/a.mp3");
    QDir().mkpath(dir.filePath("vazia"));
    escolher_pasta(dir.filePath("cheia"));
    // Pending events are processed so any queued update runs. atualizar_acoes is deliberately not
    // called, unlike in the test above.
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->teste().selecionar_tudo_lista->isEnabled());
    escolher_pasta(dir.filePath("vazia"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->teste().selecionar_tudo_lista->isEnabled());
}

// The four buttons of the replace window and its close box, answered on the real window.
TEST_F(principal_teste, janela_substituir_responde_ao_adicionar) {
    // The existing track and the dropped file sit in different folders with names differing in
    // case and extension. The new file is 2048 bytes, so the two differ in size too.
    const QString velho = criar("velho/Tema.wma");
    const QString novo = criar("novo/tema.mp3", 2048);
    struct caso {
        const char* nome;
        std::function<void(Tform_substituir&)> responder;
        bool substitui;
    };
    // Yes and Yes to all replace the track; No, No to all and closing by the frame keep the old
    // path. reject() stands for the close box.
    const caso casos[] = {
        {"Sim", [](Tform_substituir& f) { f.bt_ok->click(); }, true},
        {"Não", [](Tform_substituir& f) { f.bt_cancel->click(); }, false},
        {"Sim para todos", [](Tform_substituir& f) { f.bt_simtodos->click(); }, true},
        {"Não para todos", [](Tform_substituir& f) { f.bt_naotodos->click(); }, false},
        {"fechada pela borda", [](Tform_substituir& f) { f.reject(); }, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The list is reset for each case, so every answer starts from the same single track.
        faixas().definir_linhas({"001;Tema;1,00 KB;" + velho});
        int perguntas = 0;
        // The hook runs the dialog instead of a real modal loop. After a button click, result()
        // holds the code the window then acts on. perguntas counts how often the window asks.
        janela->teste().executar_modal = [&](QDialog& d) {
            auto& f = dynamic_cast<Tform_substituir&>(d);
            ++perguntas;
            EXPECT_EQ(f.windowTitle(), lerid()(entrada::substituir_titulo));
            EXPECT_EQ(f.bt_simtodos->text(), lerid()(entrada::botao_sim_todos));
            EXPECT_EQ(f.rz_nomearquivo->text(), "tema.mp3");
            EXPECT_EQ(f.rz_pastaatual->text(), velho);
            EXPECT_EQ(f.rz_pastanova->text(), dir.filePath("novo") + "/");
            // Plain text keeps names and paths holding markup characters shown as written.
            for (const QLabel* nome : {f.rz_nomearquivo, f.rz_pastaatual, f.rz_pastanova})
                EXPECT_EQ(nome->textFormat(), Qt::PlainText);
            c.responder(f);
            return f.result();
        };
        janela->teste().dragdropFMDragDrop({novo});
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(faixas().quantidade(), 1);
        EXPECT_EQ(faixas().caminho(0), c.substitui ? novo : velho);
        // A replaced track is left selected; a kept one is not.
        EXPECT_EQ(faixas().quantidade_selecionadas(), c.substitui ? 1 : 0);
    }
}

TEST_F(principal_teste, arquivos_soltos_na_lista_de_faixas) {
    const QString b = criar("s/b.mp3");
    const QString a = criar("s/A.WMA");
    const QString ogg = criar("s/c.ogg");
    QMimeData dados;
    // Among the drops are an .ogg file and the folder itself; neither becomes a track.
    dados.setUrls({QUrl::fromLocalFile(b), QUrl::fromLocalFile(ogg),
                   QUrl::fromLocalFile(dir.filePath("s")), QUrl::fromLocalFile(a)});
    QWidget* alvo = janela->teste().lista_musicas_mp3->viewport();
    // The enter event must be accepted for a real drag to reach the drop. sendEvent delivers both
    // events synchronously, so the rows can be checked right after.
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    EXPECT_TRUE(entrada.isAccepted());
    QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltar);
    // Titles lose their extension and keep their case ("A" from A.WMA). A is numbered 001 though
    // dropped last.
    EXPECT_EQ(faixas().linhas(), (QStringList{"001;A;" + formatar_tamanho(100) + ";" + a,
                                              "002;b;" + formatar_tamanho(100) + ";" + b}));
    // Two tracks of 100 bytes each, so the label gives 2 and the formatted 200 bytes.
    EXPECT_EQ(janela->teste().tamanho_projeto->text(),
              lerid().formatar(entrada::tamanho_projeto, {2, formatar_tamanho(200)}));
}

TEST_F(principal_teste, ocultar_arquivos_ja_adicionados) {
    for (const char* nome : {"a.mp3", "b.mp3", "c.wma", "d.mp3"}) criar(QString("h/") + nome);
    escolher_pasta(dir.filePath("h"));
    EXPECT_EQ(janela->teste().diretorio_escolhido->text(),
              QDir::toNativeSeparators(dir.filePath("h")));
    EXPECT_EQ(arquivos_listados(), (QStringList{"a.mp3", "b.mp3", "c.wma", "d.mp3"}));
    marcar_ocultar(true);

    selecionar_arquivos({"b.mp3", "d.mp3"});
    // With hiding on, the two added files leave the list and the count drops to 2. The new tracks,
    // the only ones in the project, are selected.
    janela->teste().adicionar_musicasExecute();
    EXPECT_EQ(arquivos_listados(), (QStringList{"a.mp3", "c.wma"}));
    EXPECT_TRUE(janela->teste().musicas_listadas->selectedItems().isEmpty());
    EXPECT_EQ(janela->teste().total_musicas->text(),
              lerid().formatar(entrada::musicas_na_pasta, {2}));
    EXPECT_EQ(faixas().quantidade(), 2);
    EXPECT_EQ(faixas().indices_selecionados(), (QVector<int>{0, 1})) << "the tracks added";

    // Removed tracks come back into the list, for one track as for several.
    faixas().desmarcar_todas();
    faixas().selecionar(0, true);
    // Removal asks first; the scripted yes lets it proceed.
    ui.respostas = {resposta_mensagem::sim};
    janela->teste().remover_faixaExecute();
    // The removed track's file, b.mp3, comes back into the list in its place by name.
    EXPECT_EQ(arquivos_listados(), (QStringList{"a.mp3", "b.mp3", "c.wma"}));
    EXPECT_EQ(janela->teste().total_musicas->text(),
              lerid().formatar(entrada::musicas_na_pasta, {3}));

    // A new project brings every file back while hiding is on.
    ui.respostas = {resposta_mensagem::nao};
    janela->teste().novo_arqExecute();
    EXPECT_EQ(arquivos_listados().size(), 4);

    // Opening a project hides the files of that project.
    const QString projeto = dir.filePath("c.kvmp3");
    QFile f(projeto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A one-track project in the file's format, with ';' fields and CRLF line ends, naming
    // h/c.wma.
    f.write(("001;c;100,00 Bytes;" + dir.filePath("h/c.wma") + "\r\n").toUtf8());
    f.close();
    // The scripted open dialog returns this path.
    ui.arquivos_abrir = {projeto};
    janela->teste().abrir_arquivoExecute();
    EXPECT_EQ(arquivos_listados(), (QStringList{"a.mp3", "b.mp3", "d.mp3"}));

    // Unchecking shows every file again.
    marcar_ocultar(false);
    EXPECT_EQ(arquivos_listados().size(), 4);
}

// The file list shows the folder chosen last, even when the listing of the one chosen before
// comes later.
TEST_F(principal_teste, lista_de_arquivos_segue_a_ultima_pasta) {
    criar("a/1.mp3");
    criar("b/2.mp3");
    // First pass: hiding on, a chosen then b, so b's 2.mp3 must show. Second pass: hiding off with
    // the order reversed, so a's 1.mp3 must show. Each time, the late listing of the first folder
    // must not replace the second's.
    for (const bool ocultar : {true, false}) {
        marcar_ocultar(ocultar);
        escolher_pasta_sem_esperar(dir.filePath(ocultar ? "a" : "b"));
        escolher_pasta(dir.filePath(ocultar ? "b" : "a"));
        EXPECT_EQ(arquivos_listados(), QStringList{ocultar ? "2.mp3" : "1.mp3"}) << ocultar;
        EXPECT_EQ(janela->teste().total_musicas->text(),
                  lerid().formatar(entrada::musicas_na_pasta, {1}));
    }
    // Neither pass may raise a message box.
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

TEST_F(principal_teste, faixas_adicionadas_ficam_a_vista) {
    // Sixty rows already fill more than the visible part of the list, so the added rows start
    // below it.
    preparar_faixas(60);
    for (const char* nome : {"x.mp3", "y.mp3"}) criar(QString("v/") + nome);
    escolher_pasta(dir.filePath("v"));
    selecionar_arquivos({"x.mp3", "y.mp3"});
    janela->teste().adicionar_musicasExecute();
    ASSERT_EQ(faixas().quantidade(), 62);
    QTableView* lista = janela->teste().lista_musicas_mp3;
    // Index 61 is the last of the 62 rows; the view must have scrolled it fully into the viewport.
    const QRect ultima = lista->visualRect(faixas().index(61, 0));
    EXPECT_TRUE(lista->viewport()->rect().contains(ultima)) << ultima.y();
}

// Only a folder that holds a folder offers to open.
TEST_F(principal_teste, seta_de_abrir_so_em_pasta_com_subpastas) {
    criar("arvore/com/sub/a.mp3");
    criar("arvore/sem/a.mp3");
    QFileSystemModel* m = janela->teste().modelo_pastas;
    // com holds a folder, sem only a file.
    const QModelIndex com = m->index(dir.filePath("arvore/com"));
    const QModelIndex sem = m->index(dir.filePath("arvore/sem"));
    // The model may report children before it has read sem, hence the wait for the false answer.
    EXPECT_TRUE(esperar_condicao([&] { return !m->hasChildren(sem); }));
    EXPECT_TRUE(m->hasChildren(com));
    // Folders opened in the tree are read to the end, so closing deletes the model.
    EXPECT_TRUE(
        esperar_condicao([&] { return !janela->teste().modelo_pastas->leitura_pendente(); }));
}

#ifndef _WIN32
// A folder on a volume that stops answering holds up neither the file list nor the folder tree:
// the window goes on, a folder chosen next shows its files, choosing the stuck folder again reads
// it no second time, and its late answer changes nothing.
TEST_F(principal_teste, pasta_que_nao_responde_nao_trava_a_janela) {
    // The stuck folder's listing cannot finish until the medium is released at the end.
    midia_com_pasta_presa m;
    EXIGIR_MIDIA(m.midia);
    ASSERT_TRUE(m.preparar());
    criar("livre/1.mp3");
    QFileSystemModel* arvore = janela->teste().modelo_pastas;
    {
        // The scope ends before the test's own liberar, so the safety watcher is stopped first.
        // disparou() then tells whether the test needed the rescue.
        liberacao_de_seguranca seguranca(m.midia);
        escolher_pasta_sem_esperar(m.presa);
        // The tree has not read the stuck folder yet, so it still reports children.
        EXPECT_TRUE(arvore->hasChildren(arvore->index(m.presa)));
        EXPECT_TRUE(janela->teste().lendo_pasta());
        // While reading, the count label shows the reading text and the list stays empty.
        EXPECT_EQ(janela->teste().total_musicas->text(), lerid()(entrada::lendo_pasta));
        EXPECT_TRUE(arquivos_listados().isEmpty());
        bool laco_rodou = false;
        // The timer fires only if the event loop runs, which shows the window is not blocked by
        // the read.
        QTimer::singleShot(0, [&] { laco_rodou = true; });
        EXPECT_TRUE(esperar_condicao([&] { return laco_rodou; }));

        // Going to livre, back to the stuck folder and to livre again must start no second read of
        // the stuck folder. Hence exactly one pending read.
        escolher_pasta(dir.filePath("livre"));
        escolher_pasta_sem_esperar(m.presa);
        escolher_pasta(dir.filePath("livre"));
        EXPECT_EQ(arquivos_listados(), QStringList{"1.mp3"});
        EXPECT_EQ(janela->teste().total_musicas->text(),
                  lerid().formatar(entrada::musicas_na_pasta, {1}));
        EXPECT_EQ(janela->teste().leituras_pendentes(), 1);
        EXPECT_FALSE(seguranca.disparou());
    }

    // Once the stuck folder answers, its pending read ends. livre stays chosen and its listing
    // untouched.
    m.midia.liberar();
    EXPECT_TRUE(esperar_condicao([&] { return janela->teste().leituras_pendentes() == 0; }));
    EXPECT_EQ(janela->teste().diretorio_escolhido->text(), dir.filePath("livre"));
    EXPECT_EQ(arquivos_listados(), QStringList{"1.mp3"});
    // The tree's own read now finishes and finds no subfolders.
    EXPECT_TRUE(esperar_condicao([&] { return !arvore->hasChildren(arvore->index(m.presa)); }));
    // Chosen again after release, the folder is read normally.
    escolher_pasta(m.presa);
    EXPECT_EQ(arquivos_listados(), QStringList{"presa.mp3"});
    // The window lets go of the medium before it is unmounted.
    janela.reset();
}

// Closing the window waits neither for the file list nor for the tree's own reading of a folder
// opened on a volume that stopped answering.
TEST_F(principal_teste, janela_fecha_com_pasta_que_nao_responde) {
    midia_com_pasta_presa m;
    EXIGIR_MIDIA(m.midia);
    ASSERT_TRUE(m.preparar());
    // Declared after m, so it is destroyed before the medium. If closing hung, it would release
    // the medium after a minute and disparou() would be true.
    liberacao_de_seguranca seguranca(m.midia);
    escolher_pasta_sem_esperar(m.presa);
    // Expanding makes the tree model start its own read of the stuck folder; the wait confirms
    // that read is pending before closing.
    janela->teste().lista_diretorios->expand(janela->teste().modelo_pastas->index(m.presa));
    ASSERT_TRUE(
        esperar_condicao([&] { return janela->teste().modelo_pastas->leitura_pendente(); }));
    janela->close();
    janela.reset();
    EXPECT_FALSE(seguranca.disparou());
}
#endif

// Folders that appear above the chosen one (a busy /tmp) do not push it out of view.
TEST_F(principal_teste, pasta_escolhida_fica_no_lugar_quando_surgem_pastas) {
    QDir lugar(dir.filePath("lugar"));
    // Two-digit names such as p05 sort in numeric order, so p29 is the last of the 30.
    for (int i = 0; i < 30; ++i) lugar.mkpath(QString("p%1").arg(i, 2, 10, QChar('0')));
    QTreeView* arvore = janela->teste().lista_diretorios;
    QFileSystemModel* m = janela->teste().modelo_pastas;
    escolher_pasta(lugar.filePath("p29"));
    // Scrolled before and after the 30 rows arrive, so antes is measured with p29 in view.
    arvore->scrollTo(arvore->currentIndex());
    const QModelIndex pai = m->index(lugar.path());
    ASSERT_TRUE(esperar_condicao([&] { return m->rowCount(pai) == 30; }));
    arvore->scrollTo(arvore->currentIndex());
    const QRect antes = arvore->visualRect(arvore->currentIndex());
    ASSERT_TRUE(arvore->viewport()->rect().contains(antes));

    // Twenty folders whose names sort before every p folder, all inserted above the chosen one.
    for (int i = 0; i < 20; ++i) lugar.mkpath(QString("a%1").arg(i, 2, 10, QChar('0')));
    ASSERT_TRUE(esperar_condicao([&] {
        // Counted and sorted, the new folders standing above the chosen one.
        return m->rowCount(pai) == 50 && m->fileName(m->index(49, 0, pai)) == "p29" &&
               std::abs(arvore->visualRect(arvore->currentIndex()).top() - antes.top()) <
                   antes.height();
    })) << arvore->visualRect(arvore->currentIndex()).top()
        << " was " << antes.top();
    EXPECT_EQ(m->filePath(arvore->currentIndex()), lugar.filePath("p29"));
    EXPECT_TRUE(arvore->viewport()->rect().contains(arvore->visualRect(arvore->currentIndex())));
}

// A file left out for the ";" in its name is not in the project, so hiding does not hide it.
TEST_F(principal_teste, ocultar_nao_esconde_arquivo_recusado) {
    criar("r/a.mp3");
    // Track rows separate fields with ';', so this name cannot be stored in one.
    criar("r/b;c.mp3");
    escolher_pasta(dir.filePath("r"));
    marcar_ocultar(true);
    selecionar_arquivos({"a.mp3", "b;c.mp3"});
    janela->teste().adicionar_musicasExecute();
    // Only a.mp3 is added. The refusal raises one message, and b;c.mp3 stays listed with a count
    // of 1.
    EXPECT_EQ(faixas().quantidade(), 1);
    EXPECT_EQ(ui.mensagens.size(), 1);
    EXPECT_EQ(arquivos_listados(), QStringList{"b;c.mp3"});
    EXPECT_EQ(janela->teste().total_musicas->text(),
              lerid().formatar(entrada::musicas_na_pasta, {1}));
}

TEST_F(principal_teste, mover_pela_janela_de_posicao) {
    struct caso {
        int faixas;
        QVector<int> selecionadas;
        int minimo, maximo;
        bool habilitado;
        int escolhida;
        QVector<int> ordem;
    };
    // The range runs from 1 to rows minus selected plus one: 10 rows with 2 selected give 1..9,
    // and 1 selected gives 1..10. Choosing 1 puts the block first; choosing 9 puts it last. With
    // all three of three selected the box is disabled; with one of one it stays enabled.
    const caso casos[] = {
        {10, {2, 5}, 1, 9, true, 1, {2, 5, 1, 3, 4, 6, 7, 8, 9, 10}},
        {10, {2, 5}, 1, 9, true, 9, {1, 3, 4, 6, 7, 8, 9, 10, 2, 5}},
        {10, {8}, 1, 10, true, 2, {1, 8, 2, 3, 4, 5, 6, 7, 9, 10}},
        {3, {1, 2, 3}, 1, 1, false, 1, {1, 2, 3}},
        {1, {1}, 1, 1, true, 1, {1}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.faixas << " tracks to " << c.escolhida);
        preparar_faixas(c.faixas, c.selecionadas);
        // The hook checks the offered range and starting value, types the chosen position, then
        // accepts.
        janela->teste().executar_modal = [&](QDialog& d) {
            auto& f = dynamic_cast<Tform_faixa&>(d);
            EXPECT_EQ(f.mover_faixa->minimum(), c.minimo);
            EXPECT_EQ(f.mover_faixa->maximum(), c.maximo);
            EXPECT_EQ(f.mover_faixa->isEnabled(), c.habilitado);
            EXPECT_EQ(f.mover_faixa->value(), 1);
            EXPECT_EQ(f.label_01->text(), lerid()(entrada::mover_rotulo));
            f.mover_faixa->setValue(c.escolhida);
            f.bt_ok->click();
            return f.result();
        };
        janela->teste().mover_faixa->trigger();
        EXPECT_EQ(ordem(), c.ordem);
        // After each move the last row is numbered with the row count (field 1 is the number), so
        // rows are renumbered.
        EXPECT_EQ(pegar_campo(1, ";", faixas().linha(c.faixas - 1)), completar_zeros(c.faixas, 3));
        // The moved tracks stay selected.
        EXPECT_EQ(faixas().quantidade_selecionadas(), c.selecionadas.size());
    }
    // Cancel changes nothing.
    preparar_faixas(4, {3});
    // Cancel makes the dialog's result Rejected, and the order must stay as prepared.
    janela->teste().executar_modal = [](QDialog& d) {
        dynamic_cast<Tform_faixa&>(d).bt_cancel->click();
        return d.result();
    };
    janela->teste().mover_faixaExecute();
    EXPECT_EQ(ordem(), (QVector<int>{1, 2, 3, 4}));
}

// Typing replaces the proposed position; a position out of range is refused, never moved to.
TEST_F(principal_teste, posicao_digitada_na_janela_de_mover) {
    // Twenty rows with the first selected: the valid range is 1 to 20.
    preparar_faixas(20, {1});
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_faixa&>(d);
        // Shown so the keys go to a live control with its text selected.
        f.show();
        const auto* texto = f.mover_faixa->findChild<QLineEdit*>();
        EXPECT_EQ(texto->selectedText(), "1");
        // Typing replaces the selected "1", giving 25, beyond the 20 rows.
        QTest::keyClicks(f.mover_faixa, "25");
        EXPECT_EQ(f.mover_faixa->text(), "25");
        f.bt_ok->click();
        // OK with an out-of-range value leaves the dialog open and unaccepted. A warning names the
        // range 1 to 20, and the typed text is selected again for correction.
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.aviso_posicao->text(), lerid().formatar(entrada::aviso_posicao_fora, {1, 20}));
        EXPECT_EQ(texto->selectedText(), "25");
        QTest::keyClicks(f.mover_faixa, "0");  // replaces the selection: "0" is out of range too
        QTest::keyClick(f.mover_faixa, Qt::Key_Return);
        EXPECT_NE(f.result(), QDialog::Accepted);
        // Backspace clears the selected "0", and 8 is then accepted with Return.
        QTest::keyClick(f.mover_faixa, Qt::Key_Backspace);
        QTest::keyClicks(f.mover_faixa, "8");
        QTest::keyClick(f.mover_faixa, Qt::Key_Return);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        return f.result();
    };
    janela->teste().mover_faixa->trigger();
    // Track 1 now stands eighth, the others moved up by one.
    EXPECT_EQ(ordem().mid(0, 9), (QVector<int>{2, 3, 4, 5, 6, 7, 8, 1, 9}));
}

TEST_F(principal_teste, subir_e_descer_pelas_acoes) {
    preparar_faixas(3, {2});
    janela->teste().subir_faixa->trigger();
    // The row numbers follow the new order: T2 now carries 001 and T1 carries 002.
    EXPECT_EQ(faixas().linhas().first(), "001;T2;1,00 KB;/m/T2.mp3");
    EXPECT_EQ(faixas().linha(1), "002;T1;1,00 KB;/m/T1.mp3");
    janela->teste().atualizar_acoes();
    EXPECT_FALSE(janela->teste().subir_faixa->isEnabled());  // now at the top
    EXPECT_TRUE(janela->teste().descer_faixa->isEnabled());
    // The list control shows the moved row as the selected one.
    const QModelIndexList vistas =
        janela->teste().lista_musicas_mp3->selectionModel()->selectedRows();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas.first().row(), 0);
}

TEST_F(principal_teste, desfazer_remocao_e_movimento_devolve_linhas_e_selecao) {
    preparar_faixas(5, {2, 4});
    const QStringList inicio = faixas().linhas();
    EXPECT_FALSE(janela->teste().desfazer_edicao->isEnabled());
    ui.respostas = {resposta_mensagem::sim};
    // Removing rows 2 and 4 leaves T1, T3, T5; the scripted yes answers the removal question.
    janela->teste().remover_faixa->trigger();
    ASSERT_EQ(ordem(), QVector<int>({1, 3, 5}));
    faixas().desmarcar_todas();
    // Index 2 is T5, which then moves above T3.
    faixas().selecionar(2, true);
    janela->teste().atualizar_acoes();
    janela->teste().subir_faixa->trigger();
    ASSERT_EQ(ordem(), QVector<int>({1, 5, 3}));
    EXPECT_TRUE(janela->teste().desfazer_edicao->isEnabled());

    // Each undo restores both the rows and the selection of that step: first {2}, then the
    // original rows 2 and 4, indices 1 and 3.
    janela->teste().desfazer_edicao->trigger();
    EXPECT_EQ(ordem(), QVector<int>({1, 3, 5}));
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{2});
    janela->teste().desfazer_edicao->trigger();
    EXPECT_EQ(faixas().linhas(), inicio);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>({1, 3}));
    // The size label is back to what the five prepared rows gave.
    EXPECT_EQ(janela->teste().tamanho_projeto->text(),
              lerid().formatar(entrada::tamanho_projeto, {5, formatar_tamanho(-5)}));
    // The list control shows the selection that came back.
    EXPECT_EQ(janela->teste().lista_musicas_mp3->selectionModel()->selectedRows().size(), 2);
    EXPECT_FALSE(janela->teste().desfazer_edicao->isEnabled());

    // Two redos replay the removal and the move in order, leaving nothing more to redo.
    janela->teste().refazer_edicao->trigger();
    janela->teste().refazer_edicao->trigger();
    EXPECT_EQ(ordem(), QVector<int>({1, 5, 3}));
    EXPECT_FALSE(janela->teste().refazer_edicao->isEnabled());
}

TEST_F(principal_teste, desfazer_ate_o_salvo_nao_e_alteracao) {
    preparar_faixas(3, {3});
    ui.arquivos_salvar = {dir.filePath("p.kvmp3")};
    // Saving marks the point the history compares against: undoing back to it counts as unchanged,
    // and redoing past it as changed.
    janela->teste().salvar->trigger();
    janela->teste().subir_faixa->trigger();
    EXPECT_TRUE(janela->estado_projeto().alterado());
    janela->teste().desfazer_edicao->trigger();
    EXPECT_FALSE(janela->estado_projeto().alterado());
    janela->teste().refazer_edicao->trigger();
    EXPECT_TRUE(janela->estado_projeto().alterado());
}

TEST_F(principal_teste, novo_e_abrir_esquecem_o_historico) {
    preparar_faixas(3, {3});
    const QString arquivo = dir.filePath("p.kvmp3");
    ui.arquivos_salvar = {arquivo};
    janela->teste().salvar->trigger();
    janela->teste().subir_faixa->trigger();
    // The no is the answer to saving the changed project before another is opened.
    ui.respostas = {resposta_mensagem::nao};  // do not save the change
    ui.arquivos_abrir = {arquivo};
    janela->teste().abrir_arquivoExecute();
    // Opening a project leaves no step to undo.
    EXPECT_FALSE(janela->historico().pode_desfazer());
    EXPECT_FALSE(janela->teste().desfazer_edicao->isEnabled());

    faixas().selecionar(2, true);
    janela->teste().atualizar_acoes();
    janela->teste().subir_faixa->trigger();
    janela->teste().desfazer_edicao->trigger();
    EXPECT_TRUE(janela->teste().refazer_edicao->isEnabled());
    // A new project also drops the step that could be redone.
    janela->teste().novo_arqExecute();
    EXPECT_FALSE(janela->historico().pode_refazer());
    EXPECT_FALSE(janela->teste().refazer_edicao->isEnabled());
}

TEST_F(principal_teste, teclas_de_desfazer_e_refazer) {
    EXPECT_TRUE(janela->teste().desfazer_edicao->shortcuts().contains(QKeySequence("Ctrl+Z")));
    EXPECT_TRUE(janela->teste().refazer_edicao->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    EXPECT_TRUE(janela->teste().refazer_edicao->shortcuts().contains(QKeySequence("Ctrl+Y")));
    // Undo and redo are the first two entries of the Edit menu, in that order.
    EXPECT_EQ(janela->teste().Edies1->actions().mid(0, 2),
              QList<QAction*>({janela->teste().desfazer_edicao, janela->teste().refazer_edicao}));
}

TEST_F(principal_teste, salvar_abrir_e_fechar_sem_perguntas) {
    const QString arquivo = dir.filePath("rock.kvmp3");
    // Non-ASCII titles and paths check that saving and reading keep the characters.
    faixas().definir_linhas(
        {"001;Canção;1,00 KB;/m/Canção.mp3", "002;\u266B Ωμέγα;1,00 KB;/m/\u266B Ωμέγα.mp3"});
    ui.arquivos_salvar = {arquivo};
    janela->teste().salvar->trigger();  // never saved: goes to Save as
    EXPECT_EQ(janela->windowTitle(), "korvan MP3 1.0 - rock.kvmp3");
    EXPECT_EQ(ui.informacoes,
              QStringList{lerid().formatar(entrada::aviso_projeto_salvo, {QString("rock.kvmp3")})});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gravado = f.readAll();

    // Open it again (nothing changed, so nothing is asked) and save it over itself.
    ui.arquivos_abrir = {arquivo};
    janela->teste().abrir_arquivoExecute();
    // The open dialog is asked to show only project files under the table's filter name.
    EXPECT_EQ(ui.pedidos_abrir.first().filtro, lerid()(entrada::filtro_projeto) + " (*.kvmp3)");
    EXPECT_EQ(faixas().linhas().size(), 2);
    EXPECT_EQ(faixas().titulo(1), "\u266B Ωμέγα");
    // Saving again over the same file must write byte for byte what the first save wrote.
    janela->teste().salvarExecute();
    // The file is closed and opened again so the second read sees the saved content from the
    // start.
    ASSERT_TRUE(f.seek(0));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gravado);

    ui.mensagens.clear();
    // Nothing changed since the save, so closing asks nothing.
    EXPECT_TRUE(janela->close());
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

// A file that is not a project is refused before anything is asked, and the list stays.
TEST_F(principal_teste, abrir_arquivo_que_nao_e_projeto_nao_fecha_o_atual) {
    preparar_faixas(3);
    const QString texto = criar("notas.txt", 1);
    ui.arquivos_abrir = {texto};
    janela->teste().abrir_arquivoExecute();
    EXPECT_EQ(faixas().quantidade(), 3);
    // Exactly one message: the refusal naming the file, without any question about unsaved
    // changes.
    ASSERT_EQ(ui.mensagens.size(), 1);  // the refusal; no unsaved-changes question
    EXPECT_TRUE(ui.mensagens[0].texto.contains(texto));
}

TEST_F(principal_teste, fechar_cancelado_guarda_a_geometria) {
    faixas().definir_linhas({"001;A;1,00 KB;/m/A.mp3"});
    // Cancel answers the save question, so the window stays open with its track.
    ui.respostas = {resposta_mensagem::cancelar};
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(faixas().quantidade(), 1);
    // Geometry is written even though closing was cancelled: the window width and the folder panel
    // width.
    const arquivo_ini config(arquivo_configuracao());
    EXPECT_EQ(config.ler_inteiro("formulario_principal", "Width", -1), janela->width());
    EXPECT_EQ(config.ler_inteiro("painel_geral01", "Width", -1),
              janela->teste().p_geral01->width());
}

// A long operation lets events through while its waiting window is up; a close arriving then
// must not empty the list under the operation.
TEST_F(principal_teste, nao_fecha_com_a_janela_de_espera_aberta) {
    faixas().definir_linhas({"001;A;1,00 KB;/m/A.mp3"});
    // Showing the waiting window disables the main window, as a long operation would.
    Tform_loading aguarde(janela.get());
    aguarde.mostrar_aguarde("...");
    ASSERT_FALSE(janela->isEnabled());
    // The close is refused silently, and the track stays.
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(faixas().quantidade(), 1);
    aguarde.fechar_aguarde();
}

TEST_F(principal_teste, geometria_guardada_e_largura_minima) {
    const arquivo_ini config(arquivo_configuracao());
    config.gravar_inteiro("formulario_principal", "Width", 500);
    config.gravar_inteiro("formulario_principal", "Height", 600);
    config.gravar_inteiro("painel_geral01", "Width", 250);
    // The new window is built, and reads these values, before the one from SetUp is destroyed. The
    // stored width of 500 is raised to 760, while height and panel width are kept as stored.
    abrir_janela();
    EXPECT_EQ(janela->width(), 760);
    EXPECT_EQ(janela->height(), 600);
    EXPECT_EQ(janela->teste().p_geral01->width(), 250);
}

// A taller window gives its extra height to the track list; the folders and files keep theirs.
TEST_F(principal_teste, lista_de_faixas_cresce_com_a_janela) {
    janela->resize(900, 700);
    // The short waits let the resizes take effect in layout before sizes are read.
    QTest::qWait(20);
    janela->teste().divisor_vertical->setSizes({250, 400});
    const int pastas_antes = janela->teste().p_geral01->height();
    const int faixas_antes = janela->teste().lista_musicas_mp3->height();
    // 300 pixels taller: all of them must go to the track list, none to the folder panel.
    janela->resize(900, 1000);
    QTest::qWait(20);
    EXPECT_EQ(janela->teste().p_geral01->height(), pastas_antes);
    EXPECT_EQ(janela->teste().lista_musicas_mp3->height(), faixas_antes + 300);
}

TEST_F(principal_teste, clique_no_alerta_seleciona_a_faixa) {
    preparar_faixas(20, {3, 4});
    // Each line names a 1-based track between bars, so |012| stands for index 11. Twenty rows make
    // |025| point past the end.
    janela->teste().mostrar_alertas({lerid()(entrada::coluna_faixa) + ": |012| = x",
                                     lerid()(entrada::coluna_faixa) + ": |025| = y"});
    EXPECT_TRUE(janela->teste().panel_alerta->isVisible());
    janela->teste().lista_alertaClick(janela->teste().lista_alerta->item(0));
    // Clicking the first alert selects only track 12 and makes it the current row, replacing the
    // earlier selection of rows 3 and 4.
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{11});
    EXPECT_EQ(faixas().linha_atual(), 11);
    EXPECT_EQ(janela->teste().musicas_selecionadas->text(),
              lerid().formatar(entrada::faixas_selecionadas, {1}));
    janela->teste().lista_alertaClick(janela->teste().lista_alerta->item(1));  // beyond the list
    // A line pointing past the list changes nothing.
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{11});
    // A file name may hold a bar of its own; the number is still the one after the word.
    janela->teste().mostrar_alertas({lerid()(entrada::coluna_faixa) + ": |007| = " +
                                     lerid().formatar(entrada::aviso_arquivo_em_uso, {"a|b.mp3"})});
    janela->teste().lista_alertaClick(janela->teste().lista_alerta->item(0));
    // |007| selects index 6, though the file name holds a bar of its own.
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{6});

    janela->teste().bt_fecharalertaClick();
    EXPECT_FALSE(janela->teste().panel_alerta->isVisible());
    // The close button works as a toggle: a second click shows the panel again.
    janela->teste().bt_fecharalertaClick();
    EXPECT_TRUE(janela->teste().panel_alerta->isVisible());
    // Closing the project hides it.
    ui.respostas = {resposta_mensagem::nao};
    janela->teste().novo_arqExecute();
    EXPECT_FALSE(janela->teste().panel_alerta->isVisible());
}

TEST_F(principal_teste, selecionar_todas_atualiza_o_status) {
    preparar_faixas(4);
    // Selecting through the action updates the model, the status text and the view's own
    // selection.
    janela->teste().select_all_lista->trigger();
    EXPECT_EQ(faixas().quantidade_selecionadas(), 4);
    EXPECT_EQ(janela->teste().musicas_selecionadas->text(),
              lerid().formatar(entrada::faixas_selecionadas, {4}));
    EXPECT_EQ(janela->teste().lista_musicas_mp3->selectionModel()->selectedRows().size(), 4);
    // A selection made in the list control reaches the track list.
    janela->teste().lista_musicas_mp3->clearSelection();
    // Selecting a row in the view reaches the model's selection and the status text.
    janela->teste().lista_musicas_mp3->selectRow(2);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{2});
    EXPECT_EQ(janela->teste().musicas_selecionadas->text(),
              lerid().formatar(entrada::faixas_selecionadas, {1}));
}

TEST_F(principal_teste, projeto_da_linha_de_comando) {
    const QString arquivo = dir.filePath("rock.kvmp3");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("001;A;1,00 KB;/m/A.mp3\r\n002;B;1,00 KB;/m/B.mp3\r\n");
    f.close();
    // The file given at start is opened as if chosen: its name in the title and its two rows
    // loaded.
    abrir_janela(arquivo);
    EXPECT_EQ(janela->windowTitle(), "korvan MP3 1.0 - rock.kvmp3");
    EXPECT_EQ(faixas().quantidade(), 2);
    EXPECT_EQ(janela->teste().tamanho_projeto->text(),
              lerid().formatar(entrada::tamanho_projeto, {2, formatar_tamanho(-2)}));

    // A missing file given at start leaves the window with no project and the plain title.
    abrir_janela(dir.filePath("nao_existe.kvmp3"));  // ignored without a message
    EXPECT_EQ(janela->windowTitle(), "korvan MP3 1.0");
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

TEST_F(principal_teste, textos_da_tabela_nos_controles) {
    EXPECT_EQ(janela->teste().bt_add->text(), lerid()(entrada::botao_adicionar));
    // Menu and action texts take their text with the Alt key mark from the table. Buttons take the
    // plain text, which must hold no '&'.
    EXPECT_EQ(janela->teste().remover_faixa->text(),
              lerid().com_atalho(entrada::acao_remover_faixas));
    EXPECT_EQ(janela->teste().Edies1->title(), lerid().com_atalho(entrada::menu_edicao));
    EXPECT_EQ(janela->teste().bt_novo->text(), lerid()(entrada::acao_novo));
    EXPECT_FALSE(janela->teste().bt_novo->text().contains('&'));
    EXPECT_EQ(faixas().headerData(3, Qt::Horizontal).toString(), lerid()(entrada::coluna_local));
    EXPECT_EQ(janela->teste().selecionar_tudo_none->text(),
              lerid().com_atalho(entrada::remover_selecao_arquivos));
    EXPECT_EQ(janela->teste().nome_programa->text(), "korvan MP3 1.0");
    // Delete removes the selected tracks.
    EXPECT_EQ(janela->teste().remover_faixa->shortcut(), QKeySequence(Qt::Key_Delete));
}

// The Alt key of every item of a menu, its submenus checked the same way.
void conferir_teclas_alt(const QList<QAction*>& acoes, const QString& menu) {
    // The set holds the keys of this menu level only, so a submenu is checked on its own and may
    // reuse a parent's key.
    QSet<QString> teclas;
    for (QAction* acao : acoes) {
        if (acao->isSeparator()) continue;
        // QKeySequence::mnemonic gives the Alt+key of the letter after '&', or an empty sequence
        // when the text has none.
        const QString tecla = QKeySequence::mnemonic(acao->text()).toString();
        EXPECT_FALSE(tecla.isEmpty()) << menu.toStdString() << ": " << acao->text().toStdString();
        EXPECT_FALSE(teclas.contains(tecla))
            << menu.toStdString() << ": " << acao->text().toStdString() << " repeats "
            << tecla.toStdString();
        teclas.insert(tecla);
        // Submenus are checked recursively, named by their parent's text in failure messages.
        if (acao->menu()) conferir_teclas_alt(acao->menu()->actions(), acao->text());
    }
}

TEST_F(principal_teste, teclas_alt_em_todos_os_menus_de_cada_idioma) {
    // Every language file in the build's language folder is checked. At least two must exist, so
    // the loop really compares languages.
    const QStringList idiomas =
        QDir(QStringLiteral(KORVAN_BINARY_DIR "/idiomas")).entryList({"*.ini"}, QDir::Files);
    ASSERT_GE(idiomas.size(), 2);
    for (const QString& idioma : idiomas) {
        SCOPED_TRACE(idioma.toStdString());
        const arquivo_ini config(arquivo_configuracao());
        // The chosen language is written to the configuration before the window is built, so the
        // new window reads its texts from that file.
        config.gravar_texto("idioma_definido", "idioma", idioma);
        config.gravar_texto("idiomas", idioma, idioma);
        abrir_janela();
        conferir_teclas_alt(janela->menuBar()->actions(), "menu_principal");
        // Context menus are checked too, not only the menu bar.
        for (QMenu* menu :
             {janela->teste().menu_listamusicasadd, janela->teste().pop_musicas_listadas,
              janela->teste().pop_gerar_lista, janela->teste().pop_edit_geral})
            conferir_teclas_alt(menu->actions(), menu->objectName());
        // Captions never show the mark.
        EXPECT_FALSE(janela->teste().bt_lista->text().contains('&'));
        // Texts taken from the table for captions carry no Alt mark.
        EXPECT_FALSE(janela->lerid()(entrada::acao_mover_faixas).contains('&'));
    }
}

TEST_F(principal_teste, teclas_padrao_do_menu_arquivo) {
    const struct {
        QAction* acao;
        const char* tecla;
    } casos[] = {{janela->teste().novo_arq, "Ctrl+N"},
                 {janela->teste().abrir_arquivo, "Ctrl+O"},
                 {janela->teste().salvar, "Ctrl+S"},
                 {janela->teste().salvar_arquivo_como, "Ctrl+Shift+S"},
                 {janela->teste().Sair1, "Ctrl+Q"}};
    // Each action must carry its standard key among its shortcuts, possibly beside others.
    for (const auto& c : casos)
        EXPECT_TRUE(c.acao->shortcuts().contains(QKeySequence(QString::fromLatin1(c.tecla))))
            << c.tecla;
}

}  // namespace

// Alert lines too long for the panel are whole in their tooltips.
TEST_F(principal_teste, linhas_de_alerta_inteiras_na_dica) {
    // 300 characters make the line longer than the panel shows; the tooltip must hold it
    // unshortened.
    const QString longa = QString("Faixa: |001| = ") + QString(300, 'x');
    janela->teste().mostrar_alertas({longa});
    EXPECT_EQ(janela->teste().lista_alerta->item(0)->toolTip(), longa);
}
