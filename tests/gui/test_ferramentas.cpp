// The editing tools' windows driven from the main window's actions, offscreen, with their boxes
// answered by script.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/frm_principal_partes.h"
#include "support/ambiente_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tools/frm_estrutura.h"
#include "tools/frm_localizar.h"
#include "tools/frm_renameall.h"
#include "tools/frm_renomear.h"
#include "tools/textos_faixa.h"
#include "tools/ui_vistas.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

// Fixture for the tool tests. Each test builds a fresh main window bound to the scripted
// interaction ui, which records the boxes shown and gives back queued answers. Tests replace
// executar_modal so that checks run inside the dialog and its return value stands for how the
// dialog closed.
class ferramentas_gui_teste : public ::testing::Test {
  protected:
    // Declared first so that it is constructed before, and destroyed after, the interaction and
    // the window.
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    // Created in SetUp after ui exists, because the window keeps a reference to ui. Reverse
    // declaration order destroys the window before ui.
    std::unique_ptr<Tform_principal_korvan> janela;

    void SetUp() override {
        janela = std::make_unique<Tform_principal_korvan>(ui);
        janela->show();
    }

    modelo_faixas& faixas() { return janela->faixas(); }
    const tabela_traducao& lerid() { return janela->lerid(); }

    // Builds n rows in the form number;title;size;path. For i = 12 the row is "012;T12;1,00
    // KB;/m/T12.mp3". The selection indices are 0-based.
    void preparar_faixas(int n, const QVector<int>& selecionadas = {}) {
        QStringList linhas;
        // One arg(i) call fills both %2 markers, because QString::arg replaces every occurrence of
        // the lowest-numbered marker left.
        for (int i = 1; i <= n; ++i)
            linhas.append(QString("%1;T%2;1,00 KB;/m/T%2.mp3").arg(completar_zeros(i, 3)).arg(i));
        faixas().definir_linhas(linhas);
        faixas().selecionar_indices(selecionadas);
        // Recomputes the actions' state from the rows and selection just set, before any test
        // triggers an action.
        janela->teste().atualizar_acoes();
    }

    // The titles of all rows in list order, used to compare the project after a tool has run.
    QStringList titulos() {
        QStringList t;
        for (int i = 0; i < faixas().quantidade(); ++i) t.append(faixas().titulo(i));
        return t;
    }

    // Sends only a key press, synchronously, so its effect can be checked on the next line. No key
    // release follows.
    static void teclar(QWidget* alvo, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent evento(QEvent::KeyPress, tecla, mod);
        QApplication::sendEvent(alvo, &evento);
    }
};

// Reads one column of every row as text. The dialogs' models are checked column by column.
QStringList colunas(const QAbstractItemModel* modelo, int coluna) {
    QStringList valores;
    for (int i = 0; i < modelo->rowCount(); ++i)
        valores.append(modelo->index(i, coluna).data().toString());
    return valores;
}

// The search window clears the main selection and switches the list to single selection while it
// is open. Choosing a found row selects that row behind the window. On close the list goes back to
// extended selection and keeps the last choice.
TEST_F(ferramentas_gui_teste, localizar_escolhe_a_faixa_atras_da_janela) {
    preparar_faixas(20, {2, 4});
    bool abriu = false;
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_localizar&>(d);
        abriu = true;
        EXPECT_EQ(f.windowTitle(), lerid()(entrada::acao_localizar_faixas));
        EXPECT_EQ(f.n_localizadas->text(), lerid().formatar(entrada::musicas_encontradas, {0}));
        EXPECT_EQ(faixas().quantidade_selecionadas(), 0);
        EXPECT_EQ(janela->teste().lista_musicas_mp3->selectionMode(),
                  QAbstractItemView::SingleSelection);

        f.trecho->setText("t1");
        const QAbstractItemModel* resultado = f.faixas_localizadas->model();
        // The lowercase "t1" still finds "T1", so matching ignores case: T1 plus T10 to T19 gives
        // 11 rows.
        EXPECT_EQ(colunas(resultado, 0).size(), 11);  // T1, T10 ... T19
        EXPECT_EQ(f.n_localizadas->text(), lerid().formatar(entrada::musicas_encontradas, {11}));
        f.trecho->setText("12");
        EXPECT_EQ(colunas(resultado, 0), QStringList{"012"});
        EXPECT_EQ(colunas(resultado, 1), QStringList{"T12"});
        // Result row 0 maps back to main row 11, because T12 is the twelfth track and rows count
        // from 0.
        Q_EMIT f.faixas_localizadas->clicked(resultado->index(0, 1));
        EXPECT_EQ(faixas().linha_atual(), 11);
        EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{11});

        // The keyboard chooses as a click does; the window stays open.
        f.trecho->setText("T3");
        // Setting the current index with ClearAndSelect copies what arrow keys do. T3 is main row
        // 2.
        f.faixas_localizadas->selectionModel()->setCurrentIndex(
            resultado->index(0, 0), QItemSelectionModel::ClearAndSelect);
        EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{2});
        // An empty search lists nothing rather than every track.
        f.trecho->clear();
        EXPECT_EQ(resultado->rowCount(), 0);
        EXPECT_EQ(f.n_localizadas->text(), lerid().formatar(entrada::musicas_encontradas, {0}));
        // Rejecting does not undo the choice made inside the dialog, as the check after trigger
        // shows.
        return QDialog::Rejected;
    };
    // trigger runs executar_modal synchronously, so abriu is already set when it returns.
    janela->teste().localizar_faixa->trigger();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(janela->teste().lista_musicas_mp3->selectionMode(),
              QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{2});

    // Closed without a choice: nothing selected, the earlier selection is not restored.
    preparar_faixas(5, {0, 1});
    // The dialog closes at once, so only what opening it did remains.
    janela->teste().executar_modal = [](QDialog&) { return QDialog::Rejected; };
    janela->teste().localizar_faixa->trigger();
    EXPECT_EQ(faixas().quantidade_selecionadas(), 0);
    // A current row of -1 means the main list has no current row at all.
    EXPECT_EQ(faixas().linha_atual(), -1);
}

// The left list holds tracks not yet placed and the right list builds the new order. Apply keeps
// only the placed tracks, in right-list order, after a confirmation when some are left out.
TEST_F(ferramentas_gui_teste, estrutura_soltar_teclado_e_aplicar) {
    preparar_faixas(5);
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_estrutura&>(d);
        EXPECT_EQ(f.bt_ok->text(), lerid()(entrada::renomear_todas_aplicar));
        EXPECT_EQ(f.bt_colocar->text(), lerid()(entrada::estrutura_colocar));
        EXPECT_EQ(f.music_01->model()->rowCount(), 5);
        EXPECT_EQ(f.music_02->model()->rowCount(), 0);

        // Two left rows dropped on the right list go to its end in their left-list order.
        QItemSelectionModel* esquerda = f.music_01->selectionModel();
        // Row 3 is selected before row 1, to show that placing follows list order and not
        // selection order.
        for (int linha : {3, 1})
            esquerda->select(f.music_01->model()->index(linha, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.music_01Click();
        QMimeData dados;
        // The payload has Qt's item-model MIME type but no data. The rows that move therefore come
        // from the left list's selection, not from the payload.
        dados.setData("application/x-qabstractitemmodeldatalist", QByteArray());
        QWidget* alvo = f.music_02->viewport();
        // The drag enter is sent by hand and must be accepted, just as a real drag needs before
        // its drop arrives.
        QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(alvo, &entrada);
        EXPECT_TRUE(entrada.isAccepted());
        // Drop result: T2 and T4 go right, numbered by their position there (001, 002). T1, T3 and
        // T5 stay on the left.
        QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &soltar);
        EXPECT_EQ(colunas(f.music_02->model(), 0), (QStringList{"001", "002"}));
        EXPECT_EQ(colunas(f.music_02->model(), 1), (QStringList{"T2", "T4"}));
        EXPECT_EQ(colunas(f.music_01->model(), 1), (QStringList{"T1", "T3", "T5"}));

        // Files from the desktop are not rows of this window.
        QMimeData arquivos;
        // A payload with only file URLs is refused at drag enter.
        arquivos.setUrls({QUrl::fromLocalFile("/m/x.mp3")});
        QDragEnterEvent de_fora(QPoint(5, 5), Qt::CopyAction, &arquivos, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(alvo, &de_fora);
        EXPECT_FALSE(de_fora.isAccepted());

        // The search narrows the left list; Enter places the chosen row.
        f.buscar_musica->setText("t5");
        EXPECT_EQ(colunas(f.music_01->model(), 1), QStringList{"T5"});
        f.music_01->selectRow(0);
        // Return on the left list places the selected row at the end of the right list.
        teclar(f.music_01, Qt::Key_Return);
        EXPECT_EQ(colunas(f.music_02->model(), 1), (QStringList{"T2", "T4", "T5"}));
        EXPECT_EQ(d.result(), 0);  // Enter placed rows, it did not apply
        f.buscar_musica->clear();
        EXPECT_EQ(colunas(f.music_01->model(), 1), (QStringList{"T1", "T3"}));

        // Ctrl+Up moves the current right row.
        f.music_02->setCurrentIndex(f.music_02->model()->index(2, 0));
        // Right row 2 holds T5. Ctrl+Up swaps it with row 1, giving T2, T5, T4. The number column
        // is rewritten by position, and the current index follows the moved row.
        teclar(f.music_02, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(colunas(f.music_02->model(), 1), (QStringList{"T2", "T5", "T4"}));
        EXPECT_EQ(colunas(f.music_02->model(), 0), (QStringList{"001", "002", "003"}));
        EXPECT_EQ(f.music_02->currentIndex().row(), 1);

        // Tracks are left out: Aplicar asks while the editor is open, and No returns to it with
        // the placing as it was.
        ui.respostas = {resposta_mensagem::nao};
        // Answers are queued in ui.respostas and consumed one per box. Answering No keeps the
        // editor open with nothing changed.
        f.bt_ok->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(ui.textos_mensagens(),
                  QStringList{lerid()(entrada::pergunta_estrutura_incompleta)});
        EXPECT_EQ(colunas(f.music_02->model(), 1), (QStringList{"T2", "T5", "T4"}));
        EXPECT_EQ(colunas(f.music_01->model(), 1), (QStringList{"T1", "T3"}));
        // The project itself is untouched until Apply is confirmed.
        EXPECT_EQ(titulos(), (QStringList{"T1", "T2", "T3", "T4", "T5"}));

        ui.respostas = {resposta_mensagem::sim};
        f.bt_ok->click();
        // Returns the result that the OK button set, so the main window sees the acceptance.
        return d.result();
    };
    janela->teste().editar_estrutura->trigger();
    // One question per OK click, two in all.
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList(2, lerid()(entrada::pergunta_estrutura_incompleta)));
    // T1 and T3 were never placed, so they leave the project.
    EXPECT_EQ(titulos(), (QStringList{"T2", "T5", "T4"}));
    // The moved row is renumbered by its new position and keeps its size and path.
    EXPECT_EQ(faixas().linhas().last(), "003;T4;1,00 KB;/m/T4.mp3");
    // Only the first character of the size label is checked: the new count of 3.
    EXPECT_EQ(janela->teste().tamanho_projeto->text().left(1), "3");
}

// The rename box starts with the selected track's title. Texts containing ";" or "/" are refused
// with different warnings and the dialog stays open. An accepted name is stored as typed.
TEST_F(ferramentas_gui_teste, renomear_recusa_ponto_e_virgula_e_fica_aberta) {
    preparar_faixas(3, {1});
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_renomear&>(d);
        EXPECT_EQ(f.nome_arquivo->text(), "T2");
        for (const QString& recusado : {QString("a;b"), QString("a/b")}) {
            f.nome_arquivo->setText(recusado);
            f.bt_ok->click();
            EXPECT_NE(d.result(), QDialog::Accepted);
        }
        // The warnings come in the order the texts were tried: separator first, then invalid
        // title.
        EXPECT_EQ(ui.textos_mensagens(), (QStringList{lerid()(entrada::aviso_texto_com_separador),
                                                      lerid()(entrada::aviso_titulo_invalido)}));
        f.nome_arquivo->setText("Novo.mp3");
        f.bt_ok->click();
        return d.result();
    };
    janela->teste().renomear_arquivo->trigger();
    // The ".mp3" typed becomes part of the title; it is not stripped.
    EXPECT_EQ(titulos(), (QStringList{"T1", "Novo.mp3", "T3"}));
    EXPECT_EQ(faixas().indices_selecionados(), QVector<int>{1});
}

// Only selected rows are renamed. Row 2 contains the same patterns but is not selected, so it
// stays as it was.
TEST_F(ferramentas_gui_teste, auto_renomeacao_pela_janela) {
    faixas().definir_linhas({"001;(065)_Musica - Faixa;1,00 KB;/m/a.mp3",
                             "002;Outra;1,00 KB;/m/b.mp3", "003;(065)_Musica;1,00 KB;/m/c.mp3"});
    faixas().selecionar_indices({0, 1});
    janela->teste().atualizar_acoes();
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_renameall&>(d);
        EXPECT_EQ(f.tab_renomearall->count(), 2);
        // Enter in the boxes adds the pair; a ";" is refused and nothing is added.
        f.rz_subst->setText("a;");
        // A replace text containing ";" is refused and nothing is added.
        teclar(f.rz_subst, Qt::Key_Return);
        EXPECT_EQ(f.painel_substituir->topLevelItemCount(), 0);
        f.rz_subst->setText("");
        // An empty replace text is also refused, with its own warning. The replacement itself may
        // be empty, as the first pair below shows.
        f.bt_add->click();
        EXPECT_EQ(ui.textos_mensagens(), (QStringList{lerid()(entrada::aviso_texto_com_separador),
                                                      lerid()(entrada::aviso_texto_substituir)}));
        // Return in the second box adds each pair and empties the first box. The dialog does not
        // close (its result stays 0).
        for (const auto& [de, por] :
             {std::pair<QString, QString>{"(065)_", ""}, {"Musica", "Song"}, {"x", "y"}}) {
            f.rz_subst->setText(de);
            f.rz_por->setText(por);
            teclar(f.rz_por, Qt::Key_Return);
        }
        EXPECT_EQ(f.painel_substituir->topLevelItemCount(), 3);
        EXPECT_TRUE(f.rz_subst->text().isEmpty());
        EXPECT_EQ(d.result(), 0);
        // Double click on a pair asks first; Yes removes it.
        f.painel_substituir->setCurrentItem(f.painel_substituir->topLevelItem(2));
        // The two answers are used by the two double clicks in turn: No keeps pair 3, Yes removes
        // it.
        ui.respostas = {resposta_mensagem::nao, resposta_mensagem::sim};
        f.painel_substituirDblClick();
        EXPECT_EQ(f.painel_substituir->topLevelItemCount(), 3);
        f.painel_substituirDblClick();
        EXPECT_EQ(f.painel_substituir->topLevelItemCount(), 2);
        f.rz_termoadd->setText("!");
        // add_final puts the added term at the end of each title.
        f.add_final->setChecked(true);
        // Cleared so the check after the window closes shows that Apply raised no warning.
        ui.mensagens.clear();
        f.bt_ok->click();
        return d.result();
    };
    janela->teste().auto_renomeacao->trigger();
    // Worked example: "(065)_Musica - Faixa" loses "(065)_", then "Musica" becomes "Song", then
    // "!" is added, giving "Song - Faixa!". "Outra" only gains "!".
    EXPECT_EQ(titulos(), (QStringList{"Song - Faixa!", "Outra!", "(065)_Musica"}));
    EXPECT_TRUE(ui.mensagens.isEmpty());
    // Success is reported as information, with the number of renamed tracks.
    EXPECT_EQ(ui.informacoes, QStringList{lerid().formatar(entrada::aviso_faixas_renomeadas, {2})});
    EXPECT_EQ(janela->teste().musicas_selecionadas->text(),
              lerid().formatar(entrada::faixas_selecionadas, {2}));
    // The whole renaming is one step: undo brings back every title and the selection it had.
    janela->teste().atualizar_acoes();
    // atualizar_acoes just before this lets the undo action reflect the new history.
    janela->teste().desfazer_edicao->trigger();
    EXPECT_EQ(titulos(), (QStringList{"(065)_Musica - Faixa", "Outra", "(065)_Musica"}));
    // Undo also restores the selection of rows 0 and 1.
    EXPECT_EQ(faixas().indices_selecionados(), (QVector<int>{0, 1}));
    janela->teste().atualizar_acoes();
    janela->teste().refazer_edicao->trigger();
    EXPECT_EQ(titulos(), (QStringList{"Song - Faixa!", "Outra!", "(065)_Musica"}));
}

// Replacing "2" with "/" would turn track 002's "T2" into "T/". Apply refuses it, names the track
// and the result, and leaves the dialog open.
TEST_F(ferramentas_gui_teste, auto_renomeacao_que_faria_barra_fica_aberta) {
    preparar_faixas(2, {0, 1});
    int vezes = 0;
    janela->teste().executar_modal = [&](QDialog& d) {
        auto& f = dynamic_cast<Tform_renameall&>(d);
        ++vezes;
        f.rz_subst->setText("2");
        f.rz_por->setText("/");
        f.bt_add->click();
        f.bt_ok->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(ui.textos_mensagens(),
                  QStringList{lerid().formatar(entrada::aviso_renomeacao_invalida, {"002", "T/"})});
        return QDialog::Rejected;
    };
    janela->teste().auto_renomeacao->trigger();
    // The window was opened once; a refused Apply does not reopen it.
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(titulos(), (QStringList{"T1", "T2"}));
}

// Playing hands the track's path to ui.documentos_abertos, which records it instead of opening it.
// A track whose file does not exist gets a warning instead.
TEST_F(ferramentas_gui_teste, reproduzir_pelo_atalho_e_duplo_clique) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("Tema.mp3");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The file is left empty; only its existence matters here.
    arquivo.close();
    faixas().definir_linhas({"001;Tema;1,00 KB;" + caminho, "002;Longe;1,00 KB;/nao/ha/Longe.mp3"});
    faixas().selecionar_indices({0});
    janela->teste().atualizar_acoes();
    // F6 is the play shortcut.
    EXPECT_EQ(janela->teste().reproduzir->shortcut(), QKeySequence(Qt::Key_F6));
    janela->teste().reproduzir->trigger();
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});

    // Row 1's path does not exist, so the warning names just the file name, not the full path.
    janela->teste().lista_musicas_mp3DblClick(faixas().index(1, 1));
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid().formatar(entrada::aviso_arquivo_nao_encontrado, {"Longe.mp3"})});
    // Below the last row there is no row: nothing happens.
    janela->teste().lista_musicas_mp3DblClick(QModelIndex());
    // The invalid index opened nothing and added no message.
    EXPECT_EQ(ui.documentos_abertos.size(), 1);
    EXPECT_EQ(ui.mensagens.size(), 1);
}

}  // namespace
