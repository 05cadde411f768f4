// The waiting window, the Qt interaction, the about window and the global error report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/ui_relatorio_erros.h"
#include "platform/erro.h"
#include "settings/configuracao.h"
#include "settings/frm_sobre.h"
#include "settings/idioma.h"
#include "settings/sobre.h"
#include "support/impressao_qt.h"
#include "widgets/frm_loading.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

namespace {

// The static_cast holds only because the tests run under an aplicacao_korvan; the mostrar_erro
// hook used below lives on that object.
aplicacao_korvan& aplicacao() {
    return *static_cast<aplicacao_korvan*>(qApp);
}

// qobject_cast gives null for other top-level widgets, and hidden waiting windows are skipped, so
// a closed window that has not yet been deleted does not count.
QList<Tform_loading*> janelas_aguarde() {
    QList<Tform_loading*> abertas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Tform_loading*>(w); f && f->isVisible()) abertas.append(f);
    }
    return abertas;
}

// A main window with a dialog of its own, a dialog that is already disabled and an independent
// window, all showing.
class aguarde_teste : public ::testing::Test {
  protected:
    // Both dialogs are children of the main window and are deleted with it. The independent window
    // has no parent and sits in a unique_ptr so a test can destroy it mid-wait. The interaction is
    // declared after the main window, so it is built with a live owner.
    QMainWindow principal;
    QDialog* dialogo = new QDialog(&principal);
    QDialog* dialogo_desativado = new QDialog(&principal);
    std::unique_ptr<QWidget> avulsa = std::make_unique<QWidget>();
    interacao_qt ui{&principal};

    void SetUp() override {
        principal.show();
        dialogo->show();
        dialogo_desativado->setEnabled(false);
        dialogo_desativado->show();
        avulsa->show();
    }
    // Closes any waiting window a failing test left open, so the next test starts with every
    // window enabled.
    void TearDown() override { fechar_janelas_aguarde(); }
};

TEST_F(aguarde_teste, desativa_as_outras_janelas_e_reativa_so_as_que_estavam_ativas) {
    ui.mostrar_aguarde(QStringLiteral("Adicionando"));

    ASSERT_EQ(janelas_aguarde().size(), 1);
    Tform_loading* aguarde = janelas_aguarde().first();
    EXPECT_TRUE(aguarde->isEnabled());
    EXPECT_EQ(aguarde->frase->text(), QStringLiteral("Adicionando"));
    // While waiting, the waiting window is the owner the interaction reports; once it closes, the
    // owner goes back to the main window.
    EXPECT_EQ(ui.janela_dona(), aguarde);
    const QList<QWidget*> outras = {&principal, dialogo, dialogo_desativado, avulsa.get()};
    for (QWidget* w : outras) {
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }

    ui.fechar_aguarde();

    EXPECT_TRUE(janelas_aguarde().isEmpty());
    EXPECT_FALSE(ui.aguarde_aberto());
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_TRUE(dialogo->isEnabled());
    EXPECT_TRUE(avulsa->isEnabled());
    // This dialog was disabled before the wait, so closing the wait must leave it disabled rather
    // than enable every window it had disabled.
    EXPECT_FALSE(dialogo_desativado->isEnabled());
    EXPECT_EQ(ui.janela_dona(), &principal);
}

// Disabling a window takes the keyboard focus from its control; each window enabled again gets it
// back on the control that had it, not on its first one.
TEST_F(aguarde_teste, cada_janela_reativada_tem_o_foco_onde_estava) {
    // The unnamed first line edit is where focus would land by default. The second one is moved
    // below it so the two do not overlap.
    auto* painel = new QWidget(&principal);
    new QLineEdit(painel);  // the first control, where the focus would land otherwise
    auto* segunda = new QLineEdit(painel);
    segunda->move(0, 40);
    principal.setCentralWidget(painel);
    painel->show();
    (new QPushButton(dialogo))->show();
    auto* caixa = new QLineEdit(dialogo);
    caixa->move(0, 40);
    caixa->show();
    // Each window remembers its own focus widget even when it is not active. The ASSERTs confirm
    // both are set before the wait.
    segunda->setFocus();
    caixa->setFocus();
    ASSERT_EQ(principal.focusWidget(), segunda);
    ASSERT_EQ(dialogo->focusWidget(), caixa);

    ui.mostrar_aguarde(QStringLiteral("Removendo"));
    ui.fechar_aguarde();

    EXPECT_EQ(principal.focusWidget(), segunda);
    EXPECT_EQ(dialogo->focusWidget(), caixa);
}

// Destroying a window it disabled must not break closing the wait; the windows that remain are
// enabled again.
TEST_F(aguarde_teste, janela_destruida_durante_a_espera_nao_atrapalha) {
    ui.mostrar_aguarde(QStringLiteral("Removendo"));
    avulsa.reset();
    ui.fechar_aguarde();
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_TRUE(dialogo->isEnabled());
}

TEST_F(aguarde_teste, botao_parar_so_quando_oferecido_e_o_pedido_acaba_com_a_espera) {
    ui.mostrar_aguarde(QStringLiteral("Lendo"));
    Tform_loading* aguarde = janelas_aguarde().first();
    EXPECT_FALSE(aguarde->bt_parar->isVisible());

    ui.oferecer_parada(QStringLiteral("Parar"));
    EXPECT_TRUE(aguarde->bt_parar->isVisible());
    EXPECT_TRUE(aguarde->bt_parar->isEnabled());
    EXPECT_FALSE(ui.parada_pedida());
    aguarde->bt_parar->click();
    EXPECT_TRUE(ui.parada_pedida());
    // Closing the wait clears the stop request, so the next wait starts without one.
    ui.fechar_aguarde();
    EXPECT_FALSE(ui.parada_pedida());

    // Escape stops too, but only where stopping was offered.
    ui.mostrar_aguarde(QStringLiteral("Lendo"));
    aguarde = janelas_aguarde().first();
    // Escape sent before stopping is offered must be ignored.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(aguarde, &escape);
    EXPECT_FALSE(ui.parada_pedida());
    ui.oferecer_parada(QStringLiteral("Parar"));
    QApplication::sendEvent(aguarde, &escape);
    EXPECT_TRUE(ui.parada_pedida());
}

// Closing or changing text with nothing shown does nothing. Calls nest: a second mostrar_aguarde
// reuses the one window, and each fechar_aguarde undoes one call. Here the first close leaves the
// window open and the main window disabled; the second closes it, and the third is a no-op.
TEST_F(aguarde_teste, texto_muda_e_chamadas_aninhadas_fecham_na_ultima) {
    ui.fechar_aguarde();  // nothing shown yet: harmless
    ui.mudar_aguarde(QStringLiteral("ignorado"));
    EXPECT_TRUE(janelas_aguarde().isEmpty());
    EXPECT_TRUE(principal.isEnabled());

    ui.mostrar_aguarde(QStringLiteral("Gerando"));
    ui.mudar_aguarde(QStringLiteral("Gerando 2 de 10"));
    ASSERT_EQ(janelas_aguarde().size(), 1);
    EXPECT_EQ(janelas_aguarde().first()->frase->text(), QStringLiteral("Gerando 2 de 10"));

    ui.mostrar_aguarde(QStringLiteral("Abrindo"));
    EXPECT_EQ(janelas_aguarde().size(), 1);
    ui.fechar_aguarde();
    EXPECT_TRUE(ui.aguarde_aberto());
    EXPECT_FALSE(principal.isEnabled());

    ui.fechar_aguarde();
    ui.fechar_aguarde();  // one too many: harmless
    EXPECT_TRUE(janelas_aguarde().isEmpty());
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_FALSE(dialogo_desativado->isEnabled());
}

TEST_F(aguarde_teste, processar_eventos_atende_logo_depois_de_mostrar) {
    ui.mostrar_aguarde(QStringLiteral("Verificando"));
    bool atendido = false;
    // The queued call is posted after the waiting window appears, and processar_eventos must run
    // it.
    QMetaObject::invokeMethod(
        &principal, [&] { atendido = true; }, Qt::QueuedConnection);
    ui.processar_eventos();
    EXPECT_TRUE(atendido);
    ui.fechar_aguarde();
}

// Qt's file dialogs read a starting folder that does not exist as a folder plus a file name: the
// documents folder "korvan MP3", not yet created, would open elsewhere proposing "korvan MP3".
TEST(dialogo_arquivo, pasta_inicial_ausente_abre_a_pasta_existente_mais_proxima) {
    QTemporaryDir dir;
    const QString base = dir.path();
    const QString ausente = base + QStringLiteral("/Documents/korvan MP3");
    struct caso {
        QString pasta;
        QString nome;
        QString esperado;
    };
    // Trace of the last case: the folder "Documents/korvan MP3" is missing and so is "Documents",
    // so the nearest existing folder is base. The absolute name keeps only "velho.kvmp3", giving
    // base/velho.kvmp3. A relative name is joined to that same folder.
    const caso casos[] = {
        {base, QString(), base},
        {ausente, QString(), base},
        {ausente, QStringLiteral("rock.kvmp3"), base + QStringLiteral("/rock.kvmp3")},
        {base, QStringLiteral("rock.kvmp3"), base + QStringLiteral("/rock.kvmp3")},
        {ausente, ausente + QStringLiteral("/velho.kvmp3"), base + QStringLiteral("/velho.kvmp3")},
    };
    for (const caso& c : casos) {
        pedido_arquivo pedido;
        pedido.pasta_inicial = c.pasta;
        pedido.nome_inicial = c.nome;
        EXPECT_EQ(caminho_inicial_dialogo(pedido), c.esperado)
            << c.pasta.toStdString() << " " << c.nome.toStdString();
    }
}

TEST(quadros_barra, vinte_quadros_diferentes_de_160_por_24) {
    const QList<QPixmap> quadros = quadros_barra();
    ASSERT_EQ(quadros.size(), 20);
    for (int i = 0; i < quadros.size(); ++i) {
        EXPECT_EQ(quadros[i].size(), QSize(160, 24));
        // (i + 1) % 20 compares frame 19 with frame 0, so no two neighbours in the cycle are
        // equal, including the wrap-around.
        EXPECT_NE(quadros[i].toImage(), quadros[(i + 1) % 20].toImage()) << i;
    }
}

TEST(form_sobre, mostra_as_entradas_formatadas_e_fecha_com_um_clique_em_qualquer_parte) {
    const tabela_traducao lerid =
        carregar_idioma(pasta_idiomas() + QStringLiteral("portugues_br.ini"));
    QWidget principal;
    principal.show();
    const std::function<QWidget*(Tform_sobre&)> alvos[] = {
        [](Tform_sobre& f) { return f.painel_sobre; },
        [](Tform_sobre& f) { return f.imagem_about; },
        [](Tform_sobre& f) { return f.versao_info; },
    };
    for (const auto& alvo : alvos) {
        // A fresh window for each target: the panel, the image and the text label. A release of
        // the left button at local (2,2) on any of them must hide it.
        Tform_sobre sobre(lerid, &principal);
        const QString texto = sobre.versao_info->text();
        EXPECT_EQ(texto, texto_sobre(lerid));
        // The text must hold the title, the release date in the locale's short format, the version
        // and a link to the site.
        for (const QString& parte :
             {titulo_programa, QLocale().toString(data_lancamento, QLocale::ShortFormat),
              versao_programa, QStringLiteral("href=\"") + endereco_site}) {
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString();
        }
        sobre.show();
        QWidget* w = alvo(sobre);
        QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &soltar);
        EXPECT_FALSE(sobre.isVisible()) << w->objectName().toStdString();
    }
    // The keyboard closes it too.
    for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        Tform_sobre sobre(lerid, &principal);
        sobre.show();
        sobre.activateWindow();
        // Waiting for activation makes the key reach this window; the key goes to its focus widget
        // if it has one, otherwise to the window itself.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sobre));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &sobre, tecla);
        EXPECT_FALSE(sobre.isVisible()) << tecla;
    }
}

// Runs "acao" from the event loop, as a slot would run, with the error report recording instead
// of showing a box.
QStringList relatados_ao_rodar(const std::function<void()>& acao) {
    QStringList relatados;
    auto anterior = aplicacao().mostrar_erro;
    // The hook captures the local list by reference, so the previous hook is put back before
    // returning, while the list still exists.
    aplicacao().mostrar_erro = [&](const QString& texto) { relatados << texto; };
    QObject alvo;
    QMetaObject::invokeMethod(&alvo, acao, Qt::QueuedConnection);
    bool continuou = false;
    // Queued after the action, this runs only if the event loop kept going after the action threw;
    // processEvents runs both in order.
    QMetaObject::invokeMethod(
        &alvo, [&] { continuou = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    aplicacao().mostrar_erro = anterior;
    EXPECT_TRUE(continuou) << "the event loop stopped after the error";
    return relatados;
}

TEST(aplicacao_korvan, erro_nao_tratado_vira_uma_caixa_e_o_programa_continua) {
    struct caso {
        const char* nome;
        std::function<void()> acao;
        QString texto;
    };
    const caso casos[] = {
        {"erro_korvan", [] { throw erro_korvan(QStringLiteral("Arquivo em uso: ação")); },
         QStringLiteral("Arquivo em uso: ação")},
        {"std::exception", [] { throw std::runtime_error("disco cheio"); },
         QStringLiteral("disco cheio")},
        {"outro", [] { throw 42; }, texto_do_erro(std::make_exception_ptr(42))},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(relatados_ao_rodar(c.acao), QStringList{c.texto}) << c.nome;
    }
    EXPECT_FALSE(texto_do_erro(std::make_exception_ptr(42)).isEmpty());
}

TEST(aplicacao_korvan, erro_no_meio_da_espera_fecha_a_janela_de_espera) {
    QWidget principal;
    principal.show();
    interacao_qt ui(&principal);
    // The error is thrown while a waiting window is open. Reporting it must close that window,
    // enable the main window again and reset the interaction's nesting, so the next
    // mostrar_aguarde opens a new window.
    const QStringList relatados = relatados_ao_rodar([&] {
        ui.mostrar_aguarde(QStringLiteral("Abrindo"));
        throw erro_korvan(QStringLiteral("não foi possível ler"));
    });
    EXPECT_EQ(relatados.size(), 1);
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_FALSE(ui.aguarde_aberto());
    // The next operation gets a fresh waiting window.
    ui.mostrar_aguarde(QStringLiteral("Abrindo de novo"));
    EXPECT_TRUE(ui.aguarde_aberto());
    EXPECT_FALSE(principal.isEnabled());
    ui.fechar_aguarde();
    EXPECT_TRUE(principal.isEnabled());
}

// A file name that looks like markup is shown as it is, and the line breaks of the entry stay.
TEST(caixa_mensagem, texto_simples_com_titulo_icone_e_botoes) {
    const QString texto =
        QStringLiteral("O projeto <b>rock</b>.kvmp3 não foi salvo:\r\nDisco cheio");
    const auto caixa = montar_caixa_mensagem(texto, icone_mensagem::pergunta,
                                             botao_sim | botao_nao | botao_cancelar, nullptr);
    // Plain text format makes "<b>" show literally, and the "\r\n" is kept in the text.
    EXPECT_EQ(caixa->textFormat(), Qt::PlainText);
    EXPECT_EQ(caixa->text(), texto);
    EXPECT_EQ(caixa->windowTitle(), "korvan MP3 1.0");
    EXPECT_EQ(caixa->icon(), QMessageBox::Question);
    EXPECT_EQ(caixa->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // With only Yes, No and Cancel requested there is no default button. botao_padrao_nao adds no
    // button; it only makes No the default.
    EXPECT_EQ(caixa->defaultButton(), nullptr);
    const auto cautelosa = montar_caixa_mensagem(texto, icone_mensagem::pergunta,
                                                 botao_sim | botao_nao | botao_padrao_nao, nullptr);
    EXPECT_EQ(cautelosa->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(cautelosa->defaultButton(), cautelosa->button(QMessageBox::No));
}

}  // namespace
