#pragma once
// The copy worker's front end on a terminal: one line per status and per track, the worker's
// messages on standard error, and no question for a person. A file in use is not waited for (the
// worker lists it among the tracks not copied), and the stop question is answered Yes once Ctrl+C
// was pressed. It keeps what the exit status and the summary need.

#include <QString>

#include "copy/painel_copia.h"
#include "settings/idioma.h"

class painel_terminal : public korvan::painel_copia {
  public:
    painel_terminal(const korvan::tabela_traducao& lerid, int total_faixas);

    // True when every track was handled (copied or deliberately skipped), none was reported as
    // not copied, no write failed and the files on the medium are not out of order.
    bool todas_copiadas() const {
        return !falhou_ && maior_posicao_ == total_faixas_ &&
               ordem_ != korvan::ordem_gravada::diferente;
    }
    // Seconds from the start of the run to its end (or to now while it runs).
    qint64 segundos_decorridos() const;

    void definir_status(const QString& texto, int imagem) override;
    void mostrar_info_musicas() override {}
    void mostrar_faixa_atual(const korvan::faixa_em_copia& faixa) override;
    void habilitar_controles(bool) override {}
    void definir_travarbtform(bool) override {}
    void habilitar_bt_copiar(bool) override {}
    void habilitar_bt_parar(bool) override {}
    void definir_animacao(bool) override {}
    void definir_tempo_corrido(bool ativo, qint64 tick_inicio) override;
    void definir_maximo_progresso(int) override {}
    void definir_posicao_progresso(int posicao) override;
    // The summary asks the destination itself, in the language's number format.
    void definir_espaco_livre(const QString&) override {}
    void definir_fase(korvan::fase_copia fase, const korvan::faixa_em_copia& faixa) override;
    void mostrar_resumo(const korvan::resumo_copia& resumo, const QString& texto) override;
    korvan::resposta_mensagem mensagem(korvan::mensagem_copia tipo, const QString& texto,
                                       korvan::icone_mensagem icone, unsigned botoes) override;

  private:
    const korvan::tabela_traducao& lerid_;
    const int total_faixas_;

    qint64 tick_inicio_ = 0;
    qint64 tick_fim_ = -1;
    int maior_posicao_ = 0;
    bool falhou_ = false;
    korvan::ordem_gravada ordem_ = korvan::ordem_gravada::nao_conferida;
};
