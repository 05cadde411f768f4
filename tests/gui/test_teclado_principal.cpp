// The main window driven from the keyboard: where the focus goes after each edit, Tab through the
// window, and the undo keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "app/frm_principal_partes.h"
#include "settings/entradas.h"
#include "support/ambiente_teste.h"
#include "support/esperar_condicao.h"
#include "support/interacao_roteirizada.h"
#include "tools/frm_renomear.h"
#include "tracklist/frm_faixa.h"
#include "tracklist/funcoes.h"
#include "widgets/frm_loading.h"
#include "widgets/modelo_arvore_pastas.h"

using namespace korvan;

namespace {

// Its waiting window disables the other windows as the program's own does: that is what takes the
// keyboard focus away from the control that had it.
class interacao_que_desativa : public interacao_roteirizada {
  public:
    void mostrar_aguarde(const QString& texto) override {
        interacao_roteirizada::mostrar_aguarde(texto);
        if (aguarde_abertos == 1) desativadas_ = desativar_janelas(nullptr);
    }
    void fechar_aguarde() override {
        interacao_roteirizada::fechar_aguarde();
        if (aguarde_abertos == 0) reativar_janelas(desativadas_);
    }

  private:
    janelas_desativadas desativadas_;
};

class teclado_principal : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    interacao_que_desativa ui;
    std::unique_ptr<Tform_principal_korvan> janela;

    void SetUp() override {
        janela = std::make_unique<Tform_principal_korvan>(ui);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    modelo_faixas& faixas() { return janela->faixas(); }
    QWidget* foco() const { return QApplication::focusWidget(); }

    // Rows 001;T1 ... with the given 0-based rows selected, the keyboard in the track list.
    void preparar_faixas(int n, const QVector<int>& selecionadas) {
        QStringList linhas;
        for (int i = 1; i <= n; ++i)
            linhas.append(QString("%1;T%2;1,00 KB;/m/T%2.mp3").arg(completar_zeros(i, 3)).arg(i));
        faixas().definir_linhas(linhas);
        faixas().selecionar_indices(selecionadas);
        if (selecionadas.size() == 1) faixas().definir_foco(selecionadas.first());
        janela->teste().atualizar_acoes();
        janela->teste().lista_musicas_mp3->setFocus();
    }

    QStringList titulos() {
        QStringList t;
        for (int i = 0; i < faixas().quantidade(); ++i) t.append(faixas().titulo(i));
        return t;
    }

    void teclar(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(foco(), static_cast<Qt::Key>(tecla), modificadores);
    }
};

// After every edit the keyboard is still in the track list, on the tracks just edited; after a
// removal, on the track that took the place of the first one removed.
TEST_F(teclado_principal, foco_fica_na_lista_depois_de_cada_edicao) {
    struct caso {
        const char* nome;
        QVector<int> selecionadas;
        std::function<void()> editar;
        QStringList titulos;
        QVector<int> depois;
        int atual;
    };
    const auto responder_mover = [this](int posicao) {
        janela->teste().executar_modal = [posicao](QDialog& d) {
            auto& f = dynamic_cast<Tform_faixa&>(d);
            f.mover_faixa->setValue(posicao);
            f.bt_ok->click();
            return f.result();
        };
    };
    const caso casos[] = {
        {"Del no meio",
         {1, 2},
         [&] {
             ui.respostas = {resposta_mensagem::sim};
             teclar(Qt::Key_Delete);
         },
         {"T1", "T4", "T5"},
         {1},
         1},
        {"Del da última",
         {4},
         [&] {
             ui.respostas = {resposta_mensagem::sim};
             teclar(Qt::Key_Delete);
         },
         {"T1", "T2", "T3", "T4"},
         {3},
         3},
        {"F5",
         {0},
         [&] {
             responder_mover(3);
             teclar(Qt::Key_F5);
         },
         {"T2", "T3", "T1", "T4", "T5"},
         {2},
         2},
        {"F2",
         {3},
         [&] {
             janela->teste().executar_modal = [](QDialog& d) {
                 auto& f = dynamic_cast<Tform_renomear&>(d);
                 f.nome_arquivo->setText("Novo");
                 f.bt_ok->click();
                 return f.result();
             };
             teclar(Qt::Key_F2);
         },
         {"T1", "T2", "T3", "Novo", "T5"},
         {3},
         3},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        preparar_faixas(5, c.selecionadas);
        ASSERT_EQ(foco(), janela->teste().lista_musicas_mp3);
        c.editar();
        EXPECT_EQ(titulos(), c.titulos);
        EXPECT_EQ(foco(), janela->teste().lista_musicas_mp3);
        EXPECT_EQ(faixas().indices_selecionados(), c.depois);
        EXPECT_EQ(faixas().linha_atual(), c.atual);
        EXPECT_EQ(janela->teste().lista_musicas_mp3->currentIndex().row(), c.atual);
        // The arrows go on from there.
        teclar(Qt::Key_Up);
        EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{std::max(0, c.atual - 1)});
    }
}

// Files added from the folder's list become the selected tracks, with the keyboard on them.
TEST_F(teclado_principal, arquivos_adicionados_ficam_selecionados_na_lista) {
    preparar_faixas(2, {0});
    for (const char* nome : {"a.mp3", "b.mp3"}) {
        QDir().mkpath(dir.filePath("p"));
        QFile f(dir.filePath(QString("p/") + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    janela->teste().lista_diretorios->setCurrentIndex(
        janela->teste().modelo_pastas->index(dir.filePath("p")));
    ASSERT_TRUE(esperar_condicao([&] { return janela->teste().musicas_listadas->count() == 2; }));
    janela->teste().musicas_listadas->selectAll();
    janela->teste().musicas_listadas->setFocus();
    janela->teste().atualizar_acoes();
    janela->teste().bt_add->click();
    EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "a", "b"}));
    EXPECT_EQ(foco(), janela->teste().lista_musicas_mp3);
    EXPECT_EQ(faixas().indices_selecionados(), (QVector<int>{2, 3}));
}

// Ctrl+Z and Ctrl+Shift+Z act on the track list wherever the keyboard is in the window, also after
// a save made from the toolbar.
TEST_F(teclado_principal, desfazer_e_refazer_de_qualquer_lugar) {
    preparar_faixas(3, {1});
    janela->teste().executar_modal = [](QDialog& d) {
        auto& f = dynamic_cast<Tform_renomear&>(d);
        f.nome_arquivo->setText("Novo");
        f.bt_ok->click();
        return f.result();
    };
    teclar(Qt::Key_F2);
    const tabela_traducao& lerid = janela->lerid();
    const QString renomear = lerid(entrada::acao_renomear_faixa);
    EXPECT_EQ(janela->teste().desfazer_edicao->text(), "&Desfazer " + renomear);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->windowTitle().startsWith('*')) << janela->windowTitle().toStdString();
    ui.arquivos_salvar = {dir.filePath("p.kvmp3")};
    janela->teste().bt_salvar->click();
    ASSERT_EQ(titulos(), (QStringList{"T1", "Novo", "T3"}));
    // Saved: told in passing, and the caption has no mark.
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.informacoes,
              QStringList{lerid.formatar(entrada::aviso_projeto_salvo, {QString("p.kvmp3")})});
    EXPECT_EQ(janela->windowTitle(), "korvan MP3 1.0 - p.kvmp3");
    for (QWidget* onde : {static_cast<QWidget*>(janela->teste().lista_musicas_mp3),
                          static_cast<QWidget*>(janela->teste().diretorio_escolhido),
                          static_cast<QWidget*>(janela->teste().lista_diretorios)}) {
        SCOPED_TRACE(onde->metaObject()->className());
        onde->setFocus();
        teclar(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "T3"}));
        EXPECT_EQ(janela->teste().refazer_edicao->text(), "Re&fazer " + renomear);
        QCoreApplication::processEvents();
        EXPECT_EQ(janela->windowTitle(), "*korvan MP3 1.0 - p.kvmp3");
        teclar(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(titulos(), (QStringList{"T1", "Novo", "T3"}));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->windowTitle(), "korvan MP3 1.0 - p.kvmp3");
}

// Tab leaves the track list for the next control and changes no selection; through the window
// it goes from the folders to their files to the tracks, and passes the box that only shows the
// folder by.
TEST_F(teclado_principal, tab_passa_pelos_controles_sem_mudar_a_selecao) {
    preparar_faixas(5, {1});
    // On the row's last cell: a Tab that went from cell to cell would go on to the next row and
    // select it.
    QTableView* lista = janela->teste().lista_musicas_mp3;
    lista->setCurrentIndex(faixas().index(1, faixas().columnCount() - 1));
    ASSERT_EQ(faixas().indices_selecionados(), QVector<int>{1});
    teclar(Qt::Key_Tab);
    EXPECT_NE(foco(), lista);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{1});

    janela->teste().lista_diretorios->setFocus();
    QList<QWidget*> volta;
    do {
        teclar(Qt::Key_Tab);
        volta.append(foco());
    } while (foco() && foco() != janela->teste().lista_diretorios && volta.size() < 20);
    ASSERT_EQ(foco(), janela->teste().lista_diretorios) << "Tab goes round the window";
    const QList<QWidget*> ordem{janela->teste().musicas_listadas, janela->teste().remove_list,
                                lista};
    EXPECT_EQ(volta.mid(0, ordem.size()), ordem);
    EXPECT_FALSE(volta.contains(janela->teste().diretorio_escolhido));

    lista->setFocus();
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(foco(), janela->teste().remove_list);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{1});
}

// Home and End go to the first and last track; Alt+Up and Alt+Down move the track as Subir and
// Descer do, each an undo step named for it.
TEST_F(teclado_principal, teclas_da_lista_de_faixas) {
    preparar_faixas(5, {2});
    teclar(Qt::Key_Home);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{0});
    teclar(Qt::Key_End);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{4});
    teclar(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(faixas().quantidade_selecionadas(), 5);

    preparar_faixas(5, {2});
    teclar(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(titulos(), (QStringList{"T1", "T3", "T2", "T4", "T5"}));
    teclar(Qt::Key_Down, Qt::AltModifier);
    teclar(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "T4", "T3", "T5"}));
    EXPECT_EQ(foco(), janela->teste().lista_musicas_mp3);
    EXPECT_EQ(janela->teste().desfazer_edicao->text(),
              "&Desfazer " + janela->lerid()(entrada::passo_mover));
    teclar(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
}

// Rows dragged within the list land where they are dropped, as one undo step.
TEST_F(teclado_principal, arrastar_na_lista_reordena_em_um_passo) {
    preparar_faixas(5, {0, 1});
    QTableView* lista = janela->teste().lista_musicas_mp3;
    const QModelIndexList origem{faixas().index(0, 0), faixas().index(1, 0)};
    std::unique_ptr<QMimeData> dados(faixas().mimeData(origem));
    ASSERT_TRUE(dados);
    const QRect quarta = lista->visualRect(faixas().index(3, 0));
    const QPoint ponto(quarta.x() + 5, quarta.top() + 2);  // the upper half: before T4
    QDragEnterEvent entrada(ponto, Qt::MoveAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &entrada);
    EXPECT_TRUE(entrada.isAccepted());
    QDropEvent soltar(ponto, Qt::MoveAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &soltar);
    EXPECT_EQ(titulos(), (QStringList{"T3", "T1", "T2", "T4", "T5"}));
    EXPECT_EQ(faixas().indices_selecionados(), (QVector<int>{1, 2}));
    EXPECT_EQ(faixas().linha(0).left(4), "001;");
    EXPECT_EQ(janela->historico().passos_desfazer(), 1);
    janela->teste().desfazer_edicao->trigger();
    EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
}

}  // namespace
