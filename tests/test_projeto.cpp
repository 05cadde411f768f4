// The project file, the fingerprint and the unsaved-changes prompt.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "settings/entradas.h"
#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tracklist/modelo_faixas.h"
#include "tracklist/projeto.h"
#include "tracklist/reordenar.h"

using namespace korvan;

namespace {

// A failed open is only recorded with EXPECT, not ASSERT, because ASSERT needs a function
// returning void; the test then goes on with what readAll gives for the unopened file, so the
// caller's byte comparison fails too.
QByteArray ler_bytes(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// Here ASSERT is allowed because the helper returns void, but a failed open returns only from this
// helper, and the calling test keeps running.
void gravar_bytes(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

#ifndef _WIN32
// Makes every write beyond a few bytes fail for the lifetime of the object, as a full disk would.
class limite_gravacao {
  public:
    // SIGXFSZ is ignored before the soft limit drops to 8 bytes, so a write past the limit fails
    // with an error (POSIX EFBIG) instead of the signal ending the test process; the hard limit is
    // left as it was.
    limite_gravacao() {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_antes_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Restores the saved limit and the previous handler. The tests open a brace block around the
    // object so that reads and writes after the block are not limited.
    ~limite_gravacao() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        signal(SIGXFSZ, sinal_antes_);
    }

  private:
    // The limits in force before construction, written back by the destructor.
    rlimit antes_{};
    sighandler_t sinal_antes_;
};
#endif

// Member order matters: proj takes faixas, ui and lerid by reference, so they are declared above
// it, built first and destroyed after it. The files of every test live in dir and go away with the
// fixture.
class projeto_teste : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    modelo_faixas faixas;
    projeto proj{faixas, ui, lerid};

    QString arquivo(const QString& nome) const { return dir.filePath(nome); }

    // The first row holds accented letters, to check the Windows-1252 bytes, and the third has a
    // negative size text; both must come back unchanged after a save and an open.
    QStringList linhas_exemplo() const {
        return {QStringLiteral("001;Canção;1,00 KB;/m/Canção.mp3"),
                QStringLiteral("002;B;2,00 KB;/m/B.wma"),
                QStringLiteral("003;C;-1,00 Bytes;/m/C.mp3")};
    }

    // A project saved under "nome" and open, with the rows of linhas_exemplo.
    void abrir_exemplo(const QString& nome) {
        // Saving and then opening leaves a project with a file name and a stored fingerprint, so
        // that alterado() starts false. Clearing the messages lets later checks count only their
        // own.
        faixas.definir_linhas(linhas_exemplo());
        ASSERT_TRUE(proj.salvar_projeto(arquivo(nome), true));
        ASSERT_TRUE(proj.abrir_projeto(arquivo(nome)));
        ui.mensagens.clear();
    }
};

// The empty list hashes no bytes, so the result is the SHA-256 digest of empty input, written as
// 64 upper-case hex digits in eight groups of eight.
TEST(sha_projeto, grupos_de_oito_digitos_sobre_os_bytes_do_arquivo) {
    EXPECT_EQ(sha_projeto({}),
              "E3B0C442 98FC1C14 9AFBF4C8 996FB924 27AE41E4 649B934C A495991B 7852B855");
    // The digest of the Windows-1252 bytes "001;Canção;1,00 KB;/m/Canção.mp3\r\n".
    EXPECT_EQ(sha_projeto({QStringLiteral("001;Canção;1,00 KB;/m/Canção.mp3")}),
              "649A7AC9 3A60CB52 479E1668 804BDFCF 963D319D F634CB89 28227874 90713050");
    // Titles that Windows-1252 cannot hold still tell two lists apart.
    EXPECT_NE(sha_projeto({QStringLiteral("001;Ωμέγα;1,00 KB;/m/x.mp3")}),
              sha_projeto({QStringLiteral("001;Ωμέγα2;1,00 KB;/m/x.mp3")}));
    // Each pair differs only in characters outside Windows-1252, so the pair tells apart only if
    // those characters reach the hashed bytes as different values.
    EXPECT_NE(sha_projeto({QStringLiteral("001;\u4E00;1,00 KB;/m/x.mp3")}),
              sha_projeto({QStringLiteral("001;\u4E8C;1,00 KB;/m/x.mp3")}));
}

TEST(titulo_janela_projeto, nome_do_arquivo_sem_pasta) {
    EXPECT_EQ(titulo_janela_projeto(QString()), "korvan MP3 1.0");
    EXPECT_EQ(titulo_janela_projeto("/home/u/rock.kvmp3"), "korvan MP3 1.0 - rock.kvmp3");
}

// The expected file ends every row with CR LF, the last one too, and writes the accented letters
// as single Windows-1252 bytes.
TEST_F(projeto_teste, salvar_e_abrir_devolvem_as_linhas_byte_a_byte) {
    faixas.definir_linhas(linhas_exemplo());
    ASSERT_TRUE(proj.salvar_projeto(arquivo("rock.kvmp3"), true));
    const QByteArray esperado = QByteArray(
        "001;Can\xE7\xE3o;1,00 KB;/m/Can\xE7\xE3o.mp3\r\n"
        "002;B;2,00 KB;/m/B.wma\r\n003;C;-1,00 Bytes;/m/C.mp3\r\n");
    EXPECT_EQ(ler_bytes(arquivo("rock.kvmp3")), esperado);
    EXPECT_EQ(proj.titulo_janela(), "korvan MP3 1.0 - rock.kvmp3");
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.informacoes,
              QStringList{lerid.formatar(entrada::aviso_projeto_salvo, {QString("rock.kvmp3")})});

    // After clearing, only the file can bring the rows back; alterado() is false because the
    // opened rows match the stored fingerprint, and aguarde_abertos of 0 shows every wait box
    // opened was closed again.
    faixas.limpar();
    ASSERT_TRUE(proj.abrir_projeto(arquivo("rock.kvmp3")));
    EXPECT_EQ(faixas.linhas(), linhas_exemplo());
    EXPECT_FALSE(proj.alterado());
    EXPECT_EQ(ui.aguarde_abertos, 0);
    ASSERT_TRUE(proj.salvar_projeto(arquivo("de_novo.kvmp3"), false));
    EXPECT_EQ(ler_bytes(arquivo("de_novo.kvmp3")), esperado);
}

// An empty list writes zero bytes, with no line terminator. On opening, a blank line stays as an
// empty row and the number 007 is kept as stored, not renumbered.
TEST_F(projeto_teste, lista_vazia_da_arquivo_vazio_e_linhas_vazias_ficam) {
    ASSERT_TRUE(proj.salvar_projeto(arquivo("vazio.kvmp3"), false));
    EXPECT_EQ(ler_bytes(arquivo("vazio.kvmp3")), QByteArray());

    gravar_bytes(arquivo("buraco.kvmp3"), "001;A;1 KB;/a.mp3\r\n\r\n007;B;1 KB;/b.mp3\r\n");
    ASSERT_TRUE(proj.abrir_projeto(arquivo("buraco.kvmp3")));
    EXPECT_EQ(faixas.linhas(),
              (QStringList{"001;A;1 KB;/a.mp3", "", "007;B;1 KB;/b.mp3"}));  // taken as stored
}

TEST_F(projeto_teste, titulo_fora_do_1252_sobrevive) {
    const QStringList linhas{QStringLiteral("001;Ωμέγα \u266B;1,00 KB;/m/Ωμέγα \u266B.mp3")};
    faixas.definir_linhas(linhas);
    ASSERT_TRUE(proj.salvar_projeto(arquivo("grego.kvmp3"), true));
    faixas.limpar();
    ASSERT_TRUE(proj.abrir_projeto(arquivo("grego.kvmp3")));
    EXPECT_EQ(faixas.linhas(), linhas);
    EXPECT_FALSE(proj.alterado());
}

#ifndef _WIN32
// The failed save must leave the earlier bytes in place, leave no other file in the folder, show
// one message naming the file and keep alterado() true. The missing folder and the pipe then check
// that the open file name is kept after each failure.
TEST_F(projeto_teste, gravacao_que_falha_mantem_o_arquivo_anterior) {
    abrir_exemplo("rock.kvmp3");
    const QByteArray anterior = ler_bytes(arquivo("rock.kvmp3"));
    faixas.acrescentar("004;D;1,00 KB;/m/D.mp3");
    {
        limite_gravacao disco_cheio;
        EXPECT_FALSE(proj.salvar_projeto(arquivo("rock.kvmp3"), true));
    }
    EXPECT_EQ(ler_bytes(arquivo("rock.kvmp3")), anterior);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rock.kvmp3"});  // no leftover
    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_TRUE(ui.mensagens[0].texto.contains(arquivo("rock.kvmp3")));
    EXPECT_TRUE(proj.alterado());  // not counted as saved

    // A folder that does not exist fails the same way, naming the file.
    ui.mensagens.clear();
    // The expected text is built with an empty reason and only its first line is compared, since
    // the reason given by the system is not known here.
    EXPECT_FALSE(proj.salvar_projeto(arquivo("nao/existe.kvmp3"), true));
    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_TRUE(ui.mensagens[0].texto.startsWith(
        lerid
            .formatar(entrada::aviso_falha_salvar_projeto, {arquivo("nao/existe.kvmp3"), QString()})
            .section('\n', 0, 0)));
    EXPECT_EQ(proj.arquivo_aberto(), arquivo("rock.kvmp3"));

    // A pipe picked in the save dialog is not replaced, and the box says why.
    const QString fila = arquivo("fila.kvmp3");
    // The pipe exists before the save, so the save meets a path that is already taken and not a
    // regular file; after the refusal it must still not be one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0666), 0);
    ui.mensagens.clear();
    EXPECT_FALSE(proj.salvar_projeto(fila, true));
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid.formatar(entrada::aviso_falha_salvar_projeto,
                                         {fila, lerid(entrada::destino_nao_comum)})});
    EXPECT_FALSE(QFileInfo(fila).isFile());
    EXPECT_EQ(proj.arquivo_aberto(), arquivo("rock.kvmp3"));
}
#endif

// Opening a file that does not exist must not touch the rows, the open name or the fingerprint,
// and it shows a single message naming the missing path.
TEST_F(projeto_teste, arquivo_ilegivel_avisa_e_nada_muda) {
    abrir_exemplo("rock.kvmp3");
    faixas.acrescentar("004;D;1,00 KB;/m/D.mp3");
    const QStringList antes = faixas.linhas();
    const QString sha = proj.valor_SHA();
    EXPECT_FALSE(proj.abrir_projeto(arquivo("sumiu.kvmp3")));
    EXPECT_EQ(faixas.linhas(), antes);
    EXPECT_EQ(proj.arquivo_aberto(), arquivo("rock.kvmp3"));
    EXPECT_EQ(proj.valor_SHA(), sha);
    EXPECT_EQ(ui.aguarde_abertos, 0);
    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_TRUE(ui.mensagens[0].texto.contains(arquivo("sumiu.kvmp3")));
}

// Any text file is not a project: a line without the four fields of a track row refuses the
// file, naming that line, and the open project stays as it was.
TEST_F(projeto_teste, linha_sem_os_quatro_campos_recusa_o_arquivo) {
    const struct {
        const char* bytes;
        int linha;
    } casos[] = {{"x", 1},
                 {"001;A;1 KB;/a.mp3\r\n002;B;1 KB\r\n", 2},
                 {"001;A;1 KB;/a.mp3\r\n\r\nsó texto\r\n", 3}};
    abrir_exemplo("rock.kvmp3");
    faixas.acrescentar("004;D;1,00 KB;/m/D.mp3");
    const QStringList antes = faixas.linhas();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        ui.mensagens.clear();
        gravar_bytes(arquivo("texto.txt"), c.bytes);
        EXPECT_FALSE(proj.abrir_projeto(arquivo("texto.txt")));
        EXPECT_EQ(faixas.linhas(), antes);
        EXPECT_EQ(proj.arquivo_aberto(), arquivo("rock.kvmp3"));
        ASSERT_EQ(ui.mensagens.size(), 1);
        EXPECT_EQ(ui.mensagens[0].texto,
                  lerid.formatar(entrada::aviso_projeto_ilegivel,
                                 {arquivo("texto.txt"),
                                  lerid.formatar(entrada::linha_sem_campos, {c.linha})}));
    }
}

// alterado() compares the current rows with the fingerprint taken at opening, so moving row 2 up
// and back down gives the same rows and counts as unchanged.
TEST_F(projeto_teste, mover_e_voltar_nao_conta_como_alteracao) {
    abrir_exemplo("rock.kvmp3");
    faixas.selecionar(1, true);
    subir_faixa(faixas);
    EXPECT_TRUE(proj.alterado());
    descer_faixa(faixas);
    EXPECT_EQ(faixas.linhas(), linhas_exemplo());
    EXPECT_FALSE(proj.alterado());
}

// Every path of the prompt: what is asked, what it returns, what is left.
TEST_F(projeto_teste, perguntar_salvar_em_cada_caminho) {
    // One row per path: the scripted button answers and save dialog names, then what the call must
    // return and leave behind.
    struct caso {
        const char* nome;
        bool aberto;  // a project file is open
        bool mudado;  // the list was changed after opening (or has rows when new)
        std::deque<resposta_mensagem> respostas;
        std::deque<QString> salvar;  // answers of the save dialog
        bool retorno;
        bool lista_vazia;
        bool arquivo_regravado;           // the open file's bytes changed
        std::optional<entrada> pergunta;  // entry of the question asked, none for none
    };
    const auto sim = resposta_mensagem::sim, nao = resposta_mensagem::nao,
               cancelar = resposta_mensagem::cancelar, fechada = resposta_mensagem::fechada;
    // An empty save name stands for a cancelled dialog: "novo, Sim e diálogo cancelado" returns
    // false and keeps the list. "aberto, Sim" writes over the open file with no dialog, so it has
    // no save names and arquivo_regravado is true.
    const caso casos[] = {
        {"novo vazio", false, false, {}, {}, true, true, false, std::nullopt},
        {"novo, Não", false, true, {nao}, {}, true, true, false, entrada::pergunta_salvar_novo},
        {"novo, Cancelar",
         false,
         true,
         {cancelar},
         {},
         false,
         false,
         false,
         entrada::pergunta_salvar_novo},
        {"novo, caixa fechada",
         false,
         true,
         {fechada},
         {},
         false,
         false,
         false,
         entrada::pergunta_salvar_novo},
        {"novo, Sim e diálogo cancelado",
         false,
         true,
         {sim},
         {""},
         false,
         false,
         false,
         entrada::pergunta_salvar_novo},
        {"novo, Sim e salvo",
         false,
         true,
         {sim},
         {"novo.kvmp3"},
         true,
         true,
         false,
         entrada::pergunta_salvar_novo},
        {"aberto sem mudança", true, false, {}, {}, true, true, false, std::nullopt},
        {"aberto, Não",
         true,
         true,
         {nao},
         {},
         true,
         true,
         false,
         entrada::pergunta_salvar_alterado},
        {"aberto, Sim", true, true, {sim}, {}, true, true, true, entrada::pergunta_salvar_alterado},
        {"aberto, Cancelar",
         true,
         true,
         {cancelar},
         {},
         false,
         false,
         false,
         entrada::pergunta_salvar_alterado},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a new project so that nothing carries over from the previous one.
        proj.novo_projeto();
        if (c.aberto)
            abrir_exemplo("aberto.kvmp3");
        else if (c.mudado)
            faixas.definir_linhas(linhas_exemplo());
        // The project just opened matches its file; adding a fourth row is what makes it changed.
        if (c.aberto && c.mudado) faixas.acrescentar("004;D;1,00 KB;/m/D.mp3");
        const QStringList antes = faixas.linhas();
        const QByteArray bytes_antes = c.aberto ? ler_bytes(arquivo("aberto.kvmp3")) : QByteArray();
        const QString arquivo_antes = proj.arquivo_aberto();
        ui.mensagens.clear();
        ui.respostas = c.respostas;
        // Names are placed in the temporary folder, but the empty name is kept empty so that it
        // still means a cancelled dialog.
        for (const QString& s : c.salvar)
            ui.arquivos_salvar.push_back(s.isEmpty() ? s : arquivo(s));
        int fechados = 0;
        // The lambda holds a reference to a local of this pass, so it is disconnected after the
        // call; otherwise novo_projeto in the next pass would reach a variable that no longer
        // exists.
        auto ligacao = QObject::connect(&proj, &projeto::projeto_fechado, [&] { ++fechados; });

        EXPECT_EQ(proj.perguntar_salvar(), c.retorno);
        QObject::disconnect(ligacao);

        // Both queues must be empty, so the prompt used every scripted answer and no fewer.
        EXPECT_TRUE(ui.respostas.empty() && ui.arquivos_salvar.empty());
        if (!c.pergunta) {
            EXPECT_TRUE(ui.mensagens.isEmpty());
        } else {
            ASSERT_EQ(ui.mensagens.size(), 1);  // no confirmation after a save without lembrar
            EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::pergunta);
            EXPECT_EQ(ui.mensagens[0].botoes, unsigned(botao_sim | botao_nao | botao_cancelar));
            if (c.pergunta == entrada::pergunta_salvar_novo)
                EXPECT_EQ(ui.mensagens[0].texto, lerid(entrada::pergunta_salvar_novo));
            else
                EXPECT_EQ(ui.mensagens[0].texto, lerid.formatar(entrada::pergunta_salvar_alterado,
                                                                {QString("aberto.kvmp3")}));
        }
        // A true return means the project was closed: the list is empty and one closing signal was
        // sent. On false, rows and file name stay as they were.
        EXPECT_EQ(faixas.quantidade() == 0, c.lista_vazia);
        EXPECT_EQ(fechados, c.retorno ? 1 : 0);
        if (c.retorno) {
            EXPECT_EQ(proj.arquivo_aberto(), QString());
            EXPECT_EQ(proj.valor_SHA(), QString());
        } else {
            EXPECT_EQ(faixas.linhas(), antes);
            EXPECT_EQ(proj.arquivo_aberto(), arquivo_antes);
        }
        if (c.aberto) {
            EXPECT_EQ(ler_bytes(arquivo("aberto.kvmp3")) != bytes_antes, c.arquivo_regravado);
        }
        // The file saved from the dialog must hold one LF per row of the list as it stood before
        // the prompt.
        if (!c.salvar.empty() && !c.salvar.front().isEmpty()) {
            EXPECT_EQ(ler_bytes(arquivo(c.salvar.front())).count('\n'), antes.size());
        }
    }
}

#ifndef _WIN32
// Answering Sim while writes fail must return false and keep all four rows; the second message is
// the save failure shown after the question.
TEST_F(projeto_teste, sim_com_gravacao_falhando_nao_fecha) {
    abrir_exemplo("rock.kvmp3");
    faixas.acrescentar("004;D;1,00 KB;/m/D.mp3");
    ui.respostas = {resposta_mensagem::sim};
    {
        limite_gravacao disco_cheio;
        EXPECT_FALSE(proj.perguntar_salvar());
    }
    EXPECT_EQ(faixas.quantidade(), 4);
    EXPECT_EQ(ui.mensagens.size(), 2);  // the question, then the failure
}
#endif

// The open filter is the translated label followed by the pattern, and the starting folder sits
// under the test environment's root.
TEST_F(projeto_teste, dialogos_do_projeto) {
    const pedido_arquivo abrir = proj.pedido_abrir();
    EXPECT_EQ(abrir.titulo, lerid(entrada::acao_abrir));
    EXPECT_EQ(abrir.filtro, lerid(entrada::filtro_projeto) + " (*.kvmp3)");
    EXPECT_EQ(abrir.extensao, "kvmp3");
#ifndef _WIN32
    // Windows' documents folder is not moved by the environment (see tests/windows).
    EXPECT_EQ(abrir.pasta_inicial, ambiente.raiz() + "/Documents/korvan MP3");
#endif
    EXPECT_EQ(proj.pedido_salvar().titulo, lerid(entrada::acao_salvar));
}

}  // namespace
