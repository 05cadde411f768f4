// End to end: a project copied from the main window through the copy window onto real FAT and
// exFAT media mounted through FUSE, then read back from the image in on-disk order.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/frm_principal_partes.h"
#include "copy/frm_copiall.h"
#include "copy/plano_copia.h"
#include "settings/lembrancas.h"
#include "support/ambiente_teste.h"
#include "support/esperar_condicao.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "support/midia_teste.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

const QString dash = QStringLiteral("\u2014");

// Bytes that differ from track to track, in length and in content.
QByteArray conteudo(int faixa) {
    // Length grows by 731 bytes per track, so track 1 has 2731 bytes and track 12 has 10772, and
    // no two tracks share a size.
    QByteArray bytes(2000 + 731 * faixa, '\0');
    // Each byte mixes its position with the track number, masked to 0..255, so track 1 starts 17,
    // 48, 79. A file written under another track's name would fail the byte comparison.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 31 + faixa * 17) & 0xFF);
    return bytes;
}

// Parameterized over tipo_midia and instantiated below once for FAT32 and once for exFAT. Each
// test owns its environment, a temporary folder for the source files and a scripted interaction
// that records the boxes shown.
class copia_em_midia : public ::testing::TestWithParam<tipo_midia> {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir fontes;
    interacao_roteirizada ui;

    // Writes fonte1.MP3 through fonteN.MP3 with conteudo(i) and returns one tracklist line per
    // file in the form number;title;size;path, for example "001;Song 1;1,00
    // KB;<fontes>/fonte1.MP3". The size field is fixed text, not the real size.
    QStringList criar_projeto(int quantidade) {
        QStringList linhas;
        for (int i = 1; i <= quantidade; ++i) {
            const QString caminho = fontes.filePath(QString("fonte%1.MP3").arg(i));
            QFile f(caminho);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be
            // used in a function that returns QStringList.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo(i));
            f.close();
            linhas << completar_zeros(i, 3) + QString(";Song %1;1,00 KB;").arg(i) + caminho;
        }
        return linhas;
    }
};

TEST_P(copia_em_midia, numero_e_pasta_pela_janela_de_copia) {
    midia_teste midia(GetParam());
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    // FAT32 is the case where the free-space label must show the dash, both before and after the
    // copy.
    const bool sem_tamanho = GetParam() == tipo_midia::fat32;

    Tform_principal_korvan janela(ui);
    janela.show();
    const QStringList faixas = criar_projeto(12);
    janela.faixas().definir_linhas(faixas);

    QString status_final;
    // The main window hands the copy dialog to this hook instead of running it modally. The hook
    // drives the whole copy and returns form.result() in place of the dialog's own result.
    janela.teste().executar_modal = [&](QDialog& d) {
        auto& form = dynamic_cast<Tform_copiar&>(d);
        form.definir_interacao(ui);
        // A zero pause keeps the status steps from slowing the run.
        form.pausa_status = std::chrono::milliseconds(0);
        form.show();
        form.escolher_volume(raiz);
        EXPECT_EQ(form.mostrar_dir->text(), raiz);
        if (sem_tamanho) {
            EXPECT_EQ(form.rz_espacolivre->text(), dash);
        }
        form.itens_opcao[opcao_incluir_numero]->setChecked(true);
        form.itens_opcao[opcao_copiar_na_pasta]->setChecked(true);
        form.pasta_criada->setText("Car");
        form.bt_copiarClick();
        // The copy can still be running when bt_copiarClick returns, so the test polls until
        // executando() turns false before reading any label.
        EXPECT_TRUE(esperar_condicao([&] { return !form.executando(); }));
        status_final = form.texto_operacao->text();
        if (sem_tamanho) {
            EXPECT_EQ(form.rz_espacolivre->text(), dash);
        }
        // The counter is done/total, each padded to three digits, so 12 tracks end as "012/012".
        EXPECT_EQ(form.contagem_faixa->text(), "012/012");
        form.bt_close->click();
        EXPECT_FALSE(form.isVisible());
        return form.result();
    };
    // Reaches the hook above, which fills status_final before this call returns. That is why the
    // status is checked only after this line.
    janela.teste().copiar_arquivosExecute();
    EXPECT_EQ(status_final, janela.lerid()(entrada::copia_status_concluida));
    // No box may have been shown. On failure, their texts are printed joined by " | ".
    EXPECT_TRUE(ui.mensagens.isEmpty()) << ui.textos_mensagens().join(" | ").toStdString();

    // Rebuilds the expected destinations from the same lines, root and folder "Car" that the
    // window used. Only the file names are kept for comparison.
    const plano_copia plano =
        montar_plano_copia(faixas, raiz, parte_pasta(true, "Car"), true, false);
    QStringList nomes;
    for (const linha_copia& linha : plano) nomes << QFileInfo(linha.destino).fileName();
    // The number, a dot, the title and a lower-case extension, although the source file was
    // fonte1.MP3.
    EXPECT_EQ(nomes.first(), "001.Song 1.mp3");

    // listar_em_ordem gives the entries in on-disk order. The root holds only the folder, and
    // inside it the tracks must appear in plan order, not merely exist.
    EXPECT_EQ(midia.listar_em_ordem(), QStringList{"Car/"});
    EXPECT_EQ(midia.listar_em_ordem("Car"), nomes);
    // nomes[i] belongs to track i+1, so each file is compared with the bytes that track was
    // written with.
    for (int i = 0; i < nomes.size(); ++i) {
        const auto bytes = midia.ler_arquivo("Car/" + nomes[i]);
        ASSERT_TRUE(bytes.has_value()) << nomes[i].toStdString();
        EXPECT_TRUE(*bytes == conteudo(i + 1)) << nomes[i].toStdString();
    }
}

// A FAT medium with a hole left by a deleted entry: the copy window ends with the order warning,
// its own status, and the summary under it.
TEST(copia_em_midia_com_buraco, janela_avisa_a_ordem_diferente) {
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    // Two one-byte files are written, and a.mp3 is then removed, leaving the deleted entry's hole
    // in front of old.mp3.
    for (const char* nome : {"a.mp3", "old.mp3"}) {
        QFile f(raiz + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QFile::remove(raiz + "/a.mp3"));
    QTemporaryDir fontes;
    QStringList linhas;
    const QStringList titulos{"A very long title of the first song", "b"};
    for (int i = 0; i < titulos.size(); ++i) {
        const QString caminho = fontes.filePath(QString("f%1.mp3").arg(i));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo(i + 1));
        linhas << completar_zeros(i + 1, 3) + ";" + titulos[i] + ";1,00 KB;" + caminho;
    }
    modelo_faixas faixas;
    faixas.definir_linhas(linhas);
    const tabela_traducao lerid = tabela_portugues();
    Tform_copiar form(faixas, lerid);
    form.definir_interacao(ui);
    form.pausa_status = std::chrono::milliseconds(0);
    form.preparar(0, QCoreApplication::applicationFilePath());
    form.show();
    form.escolher_volume(raiz);
    // Eject is asked for so the test can show that a run ending out of order does not eject by
    // itself.
    form.opcao_ejetar->setChecked(true);
    // One OK answer is queued for the order warning box.
    ui.respostas.push_back(resposta_mensagem::ok);
    form.bt_copiarClick();
    ASSERT_TRUE(esperar_condicao([&] { return !form.executando(); }));
    // Exactly one box is expected, naming track 002 and b.mp3 as the file out of place.
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid.formatar(entrada::ordem_diferente, {"002", "b.mp3"})});
    EXPECT_EQ(form.texto_operacao->text(), lerid(entrada::status_ordem_diferente));
    EXPECT_TRUE(form.rz_resumo->isVisible());
    EXPECT_TRUE(
        form.rz_resumo->text().contains(lerid.formatar(entrada::resumo_da_copia, {2, 0, 0, 0})))
        << form.rz_resumo->text().toStdString();
    // A run out of order is not ejected by itself: the repair is offered first, beside the eject.
    EXPECT_FALSE(form.trabalhando_no_fim());
    EXPECT_FALSE(form.rz_resumo->text().contains(lerid(entrada::ejetando)));
    EXPECT_TRUE(form.bt_corrigir_ordem->isVisible());
    EXPECT_TRUE(form.bt_ejetar->isVisible());
    // The eject button sits to the right of the repair button, not overlapping it.
    EXPECT_GT(form.bt_ejetar->x(), form.bt_corrigir_ordem->geometry().right());
}

// Asked to eject when done, a run that ended well ejects its medium by itself; a medium no disk
// service knows (this FUSE one) stays mounted, a box says why, and the button stays for another
// try. The choice is remembered.
TEST(copia_em_midia_ejetavel, ejeta_ao_terminar_ou_diz_por_que_nao) {
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    QTemporaryDir fontes;
    const QString caminho = fontes.filePath("f.mp3");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo(1));
    f.close();
    modelo_faixas faixas;
    faixas.definir_linhas({"001;Song;1,00 KB;" + caminho});
    const tabela_traducao lerid = tabela_portugues();
    Tform_copiar form(faixas, lerid);
    form.definir_interacao(ui);
    form.pausa_status = std::chrono::milliseconds(0);
    form.preparar(0, QCoreApplication::applicationFilePath());
    form.show();
    form.escolher_volume(midia.ponto_montagem());
    // The eject button stays hidden until something has been written to the chosen medium.
    EXPECT_FALSE(form.bt_ejetar->isVisible()) << "nothing written yet";
    form.opcao_ejetar->setChecked(true);
    form.bt_copiarClick();
    // Waits for the copy and also for the work done at the end, the eject attempt, before checking
    // its outcome.
    ASSERT_TRUE(esperar_condicao([&] { return !form.executando() && !form.trabalhando_no_fim(); }));
    EXPECT_EQ(
        ui.textos_mensagens(),
        QStringList{lerid.formatar(entrada::ejecao_falhou, {lerid(entrada::ejecao_desconhecida)})});
    // The failed eject is reported with a warning icon, not an error.
    EXPECT_EQ(ui.mensagens.value(0).icone, icone_mensagem::aviso);
    EXPECT_FALSE(form.rz_resumo->text().contains(lerid(entrada::ejetando)));
    EXPECT_TRUE(form.bt_ejetar->isVisible());
    EXPECT_TRUE(form.bt_ejetar->isEnabled());
    EXPECT_TRUE(form.bt_copiar->isEnabled());
    // The copied file is still listed, so the medium stayed mounted.
    EXPECT_EQ(midia.listar_em_ordem(), QStringList{"Song.mp3"}) << "still mounted, still there";
    // The checked eject option was stored and is read back from the remembered copy options.
    EXPECT_TRUE(ler_opcoes_copia().ejetar);
}

// Names the instances fat32 and exfat instead of gtest's numeric indexes.
INSTANTIATE_TEST_SUITE_P(midias, copia_em_midia,
                         ::testing::Values(tipo_midia::fat32, tipo_midia::exfat),
                         [](const ::testing::TestParamInfo<tipo_midia>& info) {
                             return info.param == tipo_midia::fat32 ? "fat32" : "exfat";
                         });

}  // namespace
