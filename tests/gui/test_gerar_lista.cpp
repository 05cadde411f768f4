// The list generation window and its two dialogs, driven offscreen with boxes, dialogs and the
// save dialog answered by script; and the main window's list commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

#include "app/frm_principal_partes.h"
#include "listgen/frm_autor.h"
#include "listgen/frm_editar_artista_musica.h"
#include "listgen/frm_gerar_lista_mp3.h"
#include "listgen/lista_etiquetas.h"
#include "listgen/ui_botao_cor.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"
#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "support/mp3_teste.h"
#include "tracklist/faixa.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

// Rows numbered from 1 and padded to three digits. {"A - B"} gives "001;A - B;1,00 KB;/m/A -
// B.mp3"; the title also forms the path.
QStringList faixas_de(const QStringList& titulos) {
    QStringList linhas;
    for (int i = 0; i < titulos.size(); ++i)
        linhas.append(QString("%1;%2;1,00 KB;/m/%2.mp3")
                          .arg(i + 1, 3, 10, QLatin1Char('0'))
                          .arg(titulos.at(i)));
    return linhas;
}

// Fixture for the generation window alone, outside the main window. It is built on its own track
// model, the Portuguese table and the scripted interaction.
class janela_lista : public ::testing::Test {
  protected:
    // Declared first so it outlives every other member.
    ambiente_teste ambiente;
    // The expected texts are read from the same table the window is given.
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    // Declared before form, so it is destroyed after the window built on it.
    modelo_faixas faixas;
    // Created in abrir_faixas, not SetUp, so each test sets its tracks before the window exists.
    std::unique_ptr<Tform_gerar_lista_mp3> form;
    // Answers the window's own dialogs; unset means a dialog was not expected.
    std::function<int(QDialog&)> responder;

    // abrir turns plain titles into rows; abrir_faixas takes ready-made rows such as those from
    // montar_linha_faixa.
    void abrir(const QStringList& titulos) { abrir_faixas(faixas_de(titulos)); }

    void abrir_faixas(const QStringList& linhas_faixa) {
        faixas.definir_linhas(linhas_faixa);
        form = std::make_unique<Tform_gerar_lista_mp3>(faixas, lerid, ui);
        // Every dialog the window opens goes through responder. With none set, the test fails and
        // the dialog counts as rejected, so the action carries on as if cancelled.
        form->executar_modal = [this](QDialog& dialogo) {
            if (!responder) {
                ADD_FAILURE() << "unexpected dialog " << dialogo.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            return responder(dialogo);
        };
        form->show();
    }

    // The title set here appears later inside the HTML export.
    void gerar(const QString& delimitador = "-", const QString& titulo = "Minha Lista") {
        form->delimitador_musica->setText(delimitador);
        form->titulo_criar->setText(titulo);
        form->bt_gerar_faixa->click();
    }

    // The selection is cleared first, so afterwards exactly the given rows are selected. An empty
    // vector leaves none.
    void selecionar(const QVector<int>& linhas) {
        QItemSelectionModel* s = form->lista_edicao->selectionModel();
        s->clearSelection();
        for (int i : linhas)
            s->select(form->modelo_lista().index(i, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The export button and the three edit actions must share one enabled state. todas ANDs their
    // states and alguma ORs them, so the two are equal only when all agree. Otherwise the test
    // fails, and the shared state is returned.
    bool exportacao_habilitada() const {
        bool todas = form->bt_exportar->isEnabled();
        bool alguma = todas;
        for (QAction* a :
             {form->inserir_artista, form->editar_artista_musica, form->mudar_artista_musica}) {
            todas = todas && a->isEnabled();
            alguma = alguma || a->isEnabled();
        }
        EXPECT_EQ(todas, alguma) << "the export button and the edit items differ";
        return todas;
    }
};

TEST_F(janela_lista, abre_com_os_textos_e_as_opcoes_padrao) {
    abrir({"A - B"});
    Tform_gerar_lista_mp3& f = *form;
    EXPECT_EQ(f.windowTitle(), lerid(entrada::menu_gerar_lista));
    EXPECT_EQ(f.label_09->text(), lerid(entrada::gerar_lista_modelo));
    EXPECT_EQ(f.ArquivoRTF1->text(), lerid(entrada::gerar_lista_arquivo_rtf));
    EXPECT_EQ(f.ordenar_por->count(), 3);
    EXPECT_EQ(f.na_ordem->count(), 2);
    EXPECT_EQ(f.modelo_exportacao->count(), 8);
    EXPECT_EQ(f.modelo_exportacao->itemText(3), "Artista - Música (Faixa)");
    EXPECT_FALSE(f.modelo_exportacao->itemIcon(3).isNull());
    // lista_remover starts with 20 rows.
    EXPECT_EQ(f.lista_remover->rowCount(), 20);
    // The export menu holds the five formats in this order.
    EXPECT_EQ(f.pop_exportar->actions(),
              QList<QAction*>(
                  {f.ArquivoTexto1, f.ArquivoHTML1, f.ArquivoRTF1, f.ArquivoPDF1, f.ArquivoCSV1}));
    // Each colour button starts black and has its own more-colours item.
    for (botao_cor* b : {f.cor_faixa, f.cor_artista, f.cor_musica}) {
        EXPECT_EQ(b->cor(), QColor(Qt::black));
        EXPECT_EQ(b->mais_cores->text(), lerid(entrada::lista_mais_cores));
    }
    // Before the first generation the list is empty and export is off.
    EXPECT_TRUE(f.linhas().isEmpty());
    EXPECT_FALSE(exportacao_habilitada());
}

TEST_F(janela_lista, caixas_vazias_sao_recusadas_e_a_lista_fica) {
    abrir({"A - B"});
    gerar();
    const QStringList antes = form->linhas();
    // Each case leaves exactly one of the two boxes empty, with the warning expected for it.
    const struct {
        QString delimitador, titulo;
        entrada aviso;
    } casos[] = {{"", "T", entrada::aviso_delimitador}, {"-", "", entrada::aviso_titulo_lista}};
    for (const auto& c : casos) {
        ui.mensagens.clear();
        const int aguarde_antes = ui.vezes_aguarde;
        gerar(c.delimitador, c.titulo);
        EXPECT_EQ(ui.textos_mensagens(), QStringList{lerid(c.aviso)});
        EXPECT_EQ(ui.mensagens.first().icone, icone_mensagem::aviso);
        // The wait box never opens for a refused generation.
        EXPECT_EQ(ui.vezes_aguarde, aguarde_antes);
        EXPECT_EQ(form->linhas(), antes);
    }
    // Blanks pass both checks; a delimiter of blanks then never matches.
    ui.mensagens.clear();
    // Emptying the list makes the next generation start from the tracks again.
    form->modelo_lista().limpar();
    // Blanks pass both checks. The whole title lands in the first column and the second stays
    // empty: "001;A - B;".
    gerar(" ", " ");
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(form->linhas(), QStringList{"001;A - B;"});
}

TEST_F(janela_lista, segunda_geracao_parte_da_lista_editada) {
    abrir({"01 - Zeca - Samba", "02 - Ana - Choro", "03 - Beto - Frevo"});
    gerar();
    // With "-", the leading "01 " is dropped. The artist keeps the blank before the delimiter
    // ("Zeca "), and the song loses the blank after it.
    EXPECT_EQ(form->linhas(),
              QStringList({"001;Zeca ;Samba", "002;Ana ;Choro", "003;Beto ;Frevo"}));
    // Three wait texts appear in this order, and every wait box is closed again afterwards.
    EXPECT_EQ(ui.textos_aguarde, QStringList({lerid(entrada::aguarde_processando_lista),
                                              lerid(entrada::aguarde_lendo_faixas),
                                              lerid(entrada::aguarde_gerando_lista)}));
    EXPECT_EQ(ui.aguarde_abertos, 0);

    // The first row becomes "9. Xavier": the next generation cleans it again.
    form->lista_edicao->setCurrentIndex(form->modelo_lista().index(0, 1));
    // The edit dialog opens on the current row, filled with its two fields.
    responder = [](QDialog& d) {
        auto& dialogo = dynamic_cast<Tform_artista_musica&>(d);
        EXPECT_EQ(dialogo.nome_artista->text(), "Zeca ");
        EXPECT_EQ(dialogo.nome_musica->text(), "Samba");
        dialogo.nome_artista->setText("9. Xavier");
        dialogo.bt_ok->click();
        return dialogo.result();
    };
    form->editar_artista_musica->trigger();
    EXPECT_EQ(form->linhas().first(), "001;9. Xavier;Samba");
    // A sort key chosen in between takes effect only now.
    form->ordenar_por->setCurrentIndex(ordenar_artista);
    // Sort by artist, descending; this applies only at the next generation.
    form->na_ordem->setCurrentIndex(ordem_decrescente);
    EXPECT_EQ(form->linhas().first(), "001;9. Xavier;Samba");

    // The rows are worked on again: "9. Xavier" loses its leading "9. ". Sorting by artist
    // descending gives Xavier, Beto, Ana, and each row keeps its number (001, 003, 002).
    gerar();
    EXPECT_EQ(form->linhas(),
              QStringList({"001;Xavier;Samba", "003;Beto ;Frevo", "002;Ana ;Choro"}));
}

// Export and editing are on exactly while the list has rows.
TEST_F(janela_lista, exportacao_e_edicao_seguem_as_linhas) {
    abrir({"A - B"});
    EXPECT_FALSE(exportacao_habilitada());
    gerar();
    EXPECT_TRUE(exportacao_habilitada());
    form->modelo_lista().limpar();
    EXPECT_FALSE(exportacao_habilitada());
}

TEST_F(janela_lista, inserir_e_inverter_agem_nas_linhas_selecionadas) {
    abrir({"A1 - M1", "A2 - M2", "A3 - M3"});
    gerar();
    form->lista_edicao->setCurrentIndex(form->modelo_lista().index(1, 0));
    const QStringList geradas = form->linhas();

    selecionar({0, 2});
    // Only selected rows swap artist and song. "001;A1 ;M1" becomes "001;M1;A1 ", and the trailing
    // blank moves with its text.
    form->mudar_artista_musica->trigger();
    EXPECT_EQ(form->linhas(), QStringList({"001;M1;A1 ", "002;A2 ;M2", "003;M3;A3 "}));
    // Rewritten rows lose their selection; the current row stays.
    EXPECT_TRUE(form->lista_edicao->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(form->lista_edicao->currentIndex().row(), 1);
    selecionar({0, 2});
    form->mudar_artista_musica->trigger();
    // A second swap on the same rows restores them exactly.
    EXPECT_EQ(form->linhas(), geradas);

    QString nome;
    // nome is captured by reference, so each trigger uses the value set just before it.
    responder = [&nome](QDialog& d) {
        auto& dialogo = dynamic_cast<Tform_autor&>(d);
        dialogo.nome_artista->setText(nome);
        dialogo.bt_ok->click();
        return dialogo.result();
    };
    selecionar({});
    nome = "Ninguém";
    // With no rows selected, inserting an artist changes nothing.
    form->inserir_artista->trigger();
    EXPECT_EQ(form->linhas(), geradas);
    selecionar({1, 2});
    // An empty name is accepted. It empties the artist of rows 1 and 2 and leaves their songs.
    nome = "";
    form->inserir_artista->trigger();
    EXPECT_EQ(form->linhas(), QStringList({"001;A1 ;M1", "002;;M2", "003;;M3"}));
}

TEST_F(janela_lista, ponto_e_virgula_nos_dialogos_e_recusado) {
    abrir({"A1 - M1"});
    gerar();
    form->lista_edicao->setCurrentIndex(form->modelo_lista().index(0, 0));
    selecionar({0});
    const QStringList geradas = form->linhas();
    // Each dialog gets a text with ";", is refused and stays open, then is cancelled.
    const std::function<void(QDialog&)> preencher[] = {
        [](QDialog& d) { dynamic_cast<Tform_autor&>(d).nome_artista->setText("X;Y"); },
        [](QDialog& d) { dynamic_cast<Tform_artista_musica&>(d).nome_musica->setText("M;1"); },
    };
    // acoes[i] opens the dialog that preencher[i] fills.
    QAction* acoes[] = {form->inserir_artista, form->editar_artista_musica};
    for (int i = 0; i < 2; ++i) {
        ui.mensagens.clear();
        bool aceito = true;
        // Both dialogs are handled through dialogo_artista, to reach the first box and the OK and
        // Cancel buttons.
        responder = [&](QDialog& d) {
            // Typing goes to the first box at once.
            EXPECT_EQ(d.focusWidget(), static_cast<dialogo_artista&>(d).caixas.first());
            preencher[i](d);
            // Made visible so the isVisible check can show that the refused OK did not close it,
            // since QDialog::done hides the dialog.
            d.setVisible(true);
            static_cast<dialogo_artista&>(d).bt_ok->click();
            aceito = d.result() == QDialog::Accepted;
            EXPECT_TRUE(d.isVisible());
            // Cancel is the way out, so the action returns without a change.
            static_cast<dialogo_artista&>(d).bt_cancel->click();
            return d.result();
        };
        acoes[i]->trigger();
        EXPECT_FALSE(aceito);
        EXPECT_EQ(ui.textos_mensagens(), QStringList{lerid(entrada::lista_ponto_virgula)});
        EXPECT_EQ(form->linhas(), geradas);
    }
}

// Reading tags applies only to the first generation. File 01's tag differs from its name, file 02
// has no tag, and files 03 and 04 are not audio. Untagged or unreadable files fall back to their
// titles. The unreadable ones are reported in one warning.
TEST_F(janela_lista, primeira_geracao_com_etiquetas_le_os_arquivos_e_avisa_uma_vez) {
    QTemporaryDir dir;
    QStringList linhas;
    auto incluir = [&](const QString& nome, tipo_etiqueta tipo, const QString& artista,
                       const QString& titulo) {
        const QString caminho = dir.filePath(nome);
        ASSERT_TRUE(criar_mp3_teste(caminho, tipo, artista, titulo));
        // The row number follows how many rows already exist.
        linhas << montar_linha_faixa(linhas.size(), caminho);
    };
    incluir("01 - Nome - Errado.mp3", tipo_etiqueta::id3v2_utf16, "10cc", "Dreadlock Holiday");
    incluir("02 - Ana - Choro.mp3", tipo_etiqueta::nenhuma, {}, {});
    for (const QString nome : {"03 - Beto - Frevo.mp3", "04 - Caio - Baiao.mp3"}) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nao e musica");
        linhas << montar_linha_faixa(linhas.size(), f.fileName());
    }
    abrir_faixas(linhas);
    EXPECT_EQ(form->usar_etiquetas->text(), lerid(entrada::etiquetas_usar));
    EXPECT_FALSE(form->usar_etiquetas->isChecked());

    // Off: the titles, as always.
    gerar(" - ");
    // The delimiter " - " includes the blanks, so no blank is left at either side.
    const QStringList dos_titulos{"001;Nome;Errado", "002;Ana;Choro", "003;Beto;Frevo",
                                  "004;Caio;Baiao"};
    EXPECT_EQ(form->linhas(), dos_titulos);
    EXPECT_TRUE(ui.mensagens.isEmpty());

    form->modelo_lista().limpar();
    form->usar_etiquetas->setChecked(true);
    gerar(" - ");
    EXPECT_EQ(form->linhas(), QStringList({"001;10cc;Dreadlock Holiday", "002;Ana;Choro",
                                           "003;Beto;Frevo", "004;Caio;Baiao"}));
    // One message covers both unreadable files.
    EXPECT_EQ(ui.textos_mensagens(), QStringList{mensagem_etiquetas_ilegiveis(lerid, 2)});
    EXPECT_EQ(ui.mensagens.first().icone, icone_mensagem::aviso);
    // A stop was offered while the files were read, under the copy-stop text.
    EXPECT_EQ(ui.paradas_oferecidas, QStringList{lerid(entrada::copia_parar)});
    EXPECT_EQ(ui.aguarde_abertos, 0);

    // Later generations work on the rows as the titles are worked on, so the option has
    // nothing to do then.
    form->verificar_export();
    // Once the list has rows, verificar_export turns the option off. The next generation keeps the
    // tag values and reads nothing.
    EXPECT_FALSE(form->usar_etiquetas->isEnabled());
    ui.mensagens.clear();
    gerar(" - ");
    EXPECT_EQ(form->linhas().first(), "001;10cc;Dreadlock Holiday");
    EXPECT_TRUE(ui.mensagens.isEmpty());

    // Stopped while reading: the list stays as it was and nothing is said.
    form->modelo_lista().limpar();
    form->verificar_export();
    EXPECT_TRUE(form->usar_etiquetas->isEnabled());
    // A stop is requested two processed events from now, which falls during reading. The list
    // stays empty, nothing is said, and the wait box is closed.
    ui.parar_no_evento = ui.eventos_processados + 2;
    gerar(" - ");
    EXPECT_TRUE(form->linhas().isEmpty());
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.aguarde_abertos, 0);
}

TEST_F(janela_lista, exporta_pelo_dialogo_roteirizado) {
    abrir({"01 - Artist One - Song A", "02 - Artist Two - Song B"});
    gerar();
    // The chosen artist colour must reach the HTML style sheet.
    form->cor_artista->definir_cor(QColor(0x12, 0xAB, 0x0F));
    QTemporaryDir dir;
    const QString caminho = dir.filePath("lista.html");

    // An empty answer to the save dialog is a cancel: no message and no file.
    ui.arquivos_salvar = {""};
    form->ArquivoHTML1->trigger();
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_FALSE(QFile::exists(caminho));

    ui.arquivos_salvar = {caminho};
    form->ArquivoHTML1->trigger();
    // The cancelled request is recorded too, so there are two.
    ASSERT_EQ(ui.pedidos_salvar.size(), 2);
    EXPECT_EQ(ui.pedidos_salvar.last().titulo, lerid(entrada::gerar_lista_arquivo_html));
    EXPECT_EQ(ui.pedidos_salvar.last().extensao, "html");
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.informacoes, QStringList{lerid(entrada::aviso_lista_salva)});
    // abrir_depois starts checked, so the saved file is opened once.
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});
    // Unchecked, the file is written and not opened; the choice is remembered.
    form->abrir_depois->setChecked(false);
    ui.arquivos_salvar = {caminho};
    form->ArquivoHTML1->trigger();
    EXPECT_EQ(ui.documentos_abertos, QStringList{caminho});
    // The unchecked box is stored in the settings and read back here.
    EXPECT_FALSE(ler_abrir_depois_de_exportar());
    EXPECT_EQ(ui.aguarde_abertos, 0);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pagina = f.readAll();
    EXPECT_TRUE(pagina.contains("<title>Minha Lista</title>"));
    // The colour is written as uppercase hex.
    EXPECT_TRUE(pagina.contains(".cor_artista {color:#12AB0F;}"));
    // The artist's span carries the artist text followed by the delimiter.
    EXPECT_TRUE(pagina.contains(">Artist Two - </span>"));
}

TEST_F(janela_lista, duracoes_lidas_uma_vez_e_exportadas_em_csv) {
    QTemporaryDir dir;
    QStringList linhas;
    for (const char* nome : {"01 - Ana - Choro.mp3", "02 - Beto - Frevo.mp3"}) {
        const QString caminho = dir.filePath(nome);
        ASSERT_TRUE(criar_mp3_teste(caminho, tipo_etiqueta::nenhuma, {}, {}, 383));
        linhas << montar_linha_faixa(linhas.size(), caminho);
    }
    QFile quebrado(dir.filePath("03 - Caio - Samba.mp3"));
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    quebrado.write("nao e musica");
    quebrado.close();
    // The broken file goes third, with row index 2.
    linhas << montar_linha_faixa(2, quebrado.fileName());
    abrir_faixas(linhas);
    gerar(" - ");
    EXPECT_EQ(form->mostrar_duracoes->text(), lerid(entrada::duracoes_mostrar));
    EXPECT_EQ(form->pdf_compacto->text(), lerid(entrada::pdf_compacto));
    // Both options start off, and documento() reflects the boxes whenever it is read.
    EXPECT_FALSE(form->documento().mostrar_duracoes || form->documento().compacto);
    form->mostrar_duracoes->setChecked(true);
    form->pdf_compacto->setChecked(true);
    EXPECT_TRUE(form->documento().compacto);

    const QString caminho = dir.filePath("lista.csv");
    // One save answer for each of the two exports below.
    ui.arquivos_salvar = {caminho, caminho};
    form->ArquivoCSV1->trigger();
    EXPECT_EQ(ui.pedidos_salvar.last().extensao, "csv");
    // The unreadable file is told of once; the export's success goes to the status bar.
    EXPECT_EQ(ui.textos_mensagens(), QStringList{mensagem_duracoes_ilegiveis(lerid, 1)});
    // Success goes to ui.informacoes, not to a box.
    EXPECT_EQ(ui.informacoes, QStringList{lerid(entrada::aviso_lista_salva)});
    EXPECT_EQ(ui.aguarde_abertos, 0);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The CSV is a byte prefix followed by UTF-8 text, comma-separated with CRLF line ends. The
    // unreadable file's duration field is left empty.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") +
                               QString::fromUtf8("Faixa,Artista,Música,Duração\r\n"
                                                 "001,Ana,Choro,0:00:10\r\n"
                                                 "002,Beto,Frevo,0:00:10\r\n003,Caio,Samba,\r\n")
                                   .toUtf8());
    f.close();
    // Read once for the window: a second export says nothing more about the files.
    ui.mensagens.clear();
    form->ArquivoCSV1->trigger();
    EXPECT_TRUE(ui.textos_mensagens().isEmpty());
    // A second success is recorded, but no further warning appears.
    EXPECT_EQ(ui.informacoes.size(), 2);
}

TEST_F(janela_lista, mais_cores_usa_o_seletor_completo) {
    abrir({"A - B"});
    botao_cor& b = *form->cor_musica;
    // Replaces the full chooser, which receives the current colour and returns the choice.
    b.escolher_cor = [](const QColor& atual, QWidget*) {
        EXPECT_EQ(atual, QColor(Qt::black));
        return QColor(0x12, 0x34, 0x56);
    };
    b.mais_cores->trigger();
    // The document gets the colour as "#123456".
    EXPECT_EQ(form->documento().cor_musica.texto(), "#123456");
    // A cancelled chooser keeps the colour.
    b.escolher_cor = [](const QColor&, QWidget*) { return QColor(); };
    // An invalid QColor stands for a cancelled chooser.
    b.mais_cores->trigger();
    EXPECT_EQ(b.cor(), QColor(0x12, 0x34, 0x56));
}

// Main-window fixture that records each dialog's objectName and rejects it without running it.
class principal_lista : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    std::unique_ptr<Tform_principal_korvan> janela;
    QStringList abertas;

    void SetUp() override {
        janela = std::make_unique<Tform_principal_korvan>(ui);
        janela->teste().executar_modal = [this](QDialog& d) {
            abertas.append(d.objectName());
            return int(QDialog::Rejected);
        };
        janela->show();
    }
};

TEST_F(principal_lista, lista_formatada_pede_faixas) {
    // With no tracks, the list command warns and opens nothing.
    janela->teste().gerar_lista->trigger();
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{janela->lerid()(entrada::aviso_projeto_sem_faixas_lista)});

    janela->faixas().definir_linhas(faixas_de({"A - B"}));
    janela->teste().gerar_lista->trigger();
    // With one track, the generation window opens, under its object name.
    EXPECT_EQ(abertas, QStringList{"form_gerar_lista_mp3"});
}

TEST_F(principal_lista, sem_formatacao_grava_as_faixas_como_estao) {
    janela->faixas().definir_linhas(faixas_de({"01 - A. B"}));
    QTemporaryDir dir;
    ui.arquivos_salvar = {dir.filePath("faixas.txt")};
    janela->teste().SemFormatao1->trigger();
    QFile f(dir.filePath("faixas.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Unformatted export writes number, ". ", then the title as it is, with a CRLF. The ". "
    // inside the title is not split.
    EXPECT_EQ(f.readAll(), QByteArray("001. 01 - A. B\r\n"));
    // The written file is then opened.
    EXPECT_EQ(ui.documentos_abertos, QStringList{dir.filePath("faixas.txt")});
}

}  // namespace
