#pragma once
// What the copy worker asks of the front end that shows a copy run: the copy window, the command
// line, or a test's fake. The worker never touches a window; it calls these methods instead.
//
// Threads: every method runs on the thread that created the worker (the user-interface thread),
// in the order the run calls it. The run waits for a message box (so the method may show a modal
// box and wait for the user) and for the fixed steps at its start and its end; what it does for
// each file (mostrar_faixa_atual, definir_fase, definir_posicao_progresso) is posted without
// waiting, so that a busy window never holds the copy, and may reach the front end while the run
// is already on a later file: a front end that needs the file being written now asks the run
// (controle_gravacao). The methods must not throw. The front end must live until the run ends (a
// window refuses to close until definir_travarbtform(true), which is always the worker's last
// call), or let the run go first (TCopiarArquivo::desligar_painel).

#include <QString>
#include <QtGlobal>

#include "copy/resumo_copia.h"
#include "platform/interacao.h"

namespace korvan {

// Images of the status line: indices into the main window's 24-pixel image list.
enum imagem_status : int {
    imagem_gravar = 10,     // preparing, starting, ready
    imagem_concluida = 11,  // every track copied
    imagem_cancelada = 12,  // stopped, or finished with tracks not copied or out of order
};

// The track being handled, as the track panel shows it.
struct faixa_em_copia {
    int indice_copia = 0;      // 0-based index of the row in the copy order
    QString faixa_atual;       // the track's own number
    QString destino_atual;     // destination path
    QString total_faixas;      // number of tracks, zero-padded to three digits
    QString origem_atual;      // source path
    bool sera_gravada = true;  // false when the file is left as it is (already on the medium)

    // The destination's file name without folder and extension ("007.Song").
    QString musica() const;
    // The position in the copy order over the number of tracks ("001/012").
    QString contagem() const;
};

// The message boxes of a run, so that a front end that cannot ask a person (the command line) can
// answer by kind. The worker passes the translated text, the icon and the buttons as well.
enum class mensagem_copia {
    arquivo_em_uso,       // warning, Retry and Cancel: the source is in use by another program
    copia_cancelada,      // warning, OK: the file in use will not be copied
    parar_copia,          // question, Yes and No: stop the copy?
    faixas_nao_copiadas,  // warning, OK: the tracks that were not copied, with the reasons
    falha_gravacao,       // warning, OK: writing a file failed; the copy stops
    erro_inesperado,      // error, OK: anything else that went wrong; the copy stops
    dispositivo_mudou,    // warning, OK: the destination is no longer on its medium; the copy stops
    copia_difere,         // warning, OK: the medium returned other bytes; the copy stops
    ordem_diferente,      // warning, OK: the files on the medium are not in the list's order
};

// What is being done with the file of the track panel.
enum class fase_copia { gravando, verificando };

class painel_copia {
  public:
    virtual ~painel_copia() = default;

    // Shows the status line (text and image) in place of the track panel.
    virtual void definir_status(const QString& texto, int imagem) = 0;
    // Shows the track panel in place of the status line.
    virtual void mostrar_info_musicas() = 0;
    // Shows the track being copied: number, title and counter.
    virtual void mostrar_faixa_atual(const faixa_em_copia& faixa) = 0;
    // Enables or disables, together, the drive and directory choice, the options and Exit.
    virtual void habilitar_controles(bool habilitados) = 0;
    // True: the window may close; false: every attempt to close it is refused.
    virtual void definir_travarbtform(bool pode_fechar) = 0;
    virtual void habilitar_bt_copiar(bool habilitado) = 0;
    virtual void habilitar_bt_parar(bool habilitado) = 0;
    virtual void definir_animacao(bool rodando) = 0;
    // Starts or stops the elapsed-time display; it counts from tick_inicio (see tick_atual).
    virtual void definir_tempo_corrido(bool ativo, qint64 tick_inicio) = 0;
    virtual void definir_maximo_progresso(int maximo) = 0;
    virtual void definir_posicao_progresso(int posicao) = 0;
    // The free space of the chosen drive, as text.
    virtual void definir_espaco_livre(const QString& texto) = 0;
    // The phase of the file shown in the track panel: written, then read back when verifying.
    virtual void definir_fase(fase_copia /*fase*/, const faixa_em_copia& /*faixa*/) {}
    // The end of the run: its counts and what is known of the order, as text and as data.
    virtual void mostrar_resumo(const resumo_copia& /*resumo*/, const QString& /*texto*/) {}
    // A modal message box with the program's caption; returns the button chosen.
    virtual resposta_mensagem mensagem(mensagem_copia tipo, const QString& texto,
                                       icone_mensagem icone, unsigned botoes) = 0;
};

}  // namespace korvan
