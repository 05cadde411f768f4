#include "cli/painel_terminal.h"

#include <QFileInfo>

#include "cli/interrupcao.h"
#include "cli/terminal.h"
#include "copy/copia_arquivo.h"
#include "copy/formatar_tempo.h"
#include "copy/thread_copiar.h"
#include "settings/entradas.h"

using namespace korvan;

painel_terminal::painel_terminal(const tabela_traducao& lerid, int total_faixas)
    : lerid_(lerid), total_faixas_(total_faixas) {}

qint64 painel_terminal::segundos_decorridos() const {
    const qint64 fim = tick_fim_ >= 0 ? tick_fim_ : tick_atual();
    return (fim - tick_inicio_) / 1000;
}

void painel_terminal::definir_status(const QString& texto, int) {
    escrever_saida(texto);
}

void painel_terminal::mostrar_faixa_atual(const faixa_em_copia& faixa) {
    const bool sera_gravado = faixa.sera_gravada;
    const QString tempo = formatar_tempo(static_cast<quint64>(segundos_decorridos()));
    // A track left as it is on the medium must not read as copied.
    escrever_saida(lerid_.formatar_ou_juntar(
        sera_gravado ? entrada::cli_linha_faixa : entrada::linha_faixa_mantida,
        {faixa.contagem(), faixa.musica(), tempo}));
}

void painel_terminal::definir_fase(fase_copia fase, const faixa_em_copia& faixa) {
    if (fase != fase_copia::verificando) return;
    escrever_saida(
        lerid_.formatar_ou_juntar(entrada::linha_verificando, {faixa.contagem(), faixa.musica()}));
}

void painel_terminal::mostrar_resumo(const resumo_copia& resumo, const QString& texto) {
    ordem_ = resumo.ordem;
    escrever_saida(texto);
}

void painel_terminal::definir_tempo_corrido(bool ativo, qint64 tick_inicio) {
    tick_inicio_ = tick_inicio;
    tick_fim_ = ativo ? -1 : tick_atual();
}

void painel_terminal::definir_posicao_progresso(int posicao) {
    // A row is done while a later file may already be written: the file being written stays as
    // it is.
    if (posicao > maior_posicao_) maior_posicao_ = posicao;
}

resposta_mensagem painel_terminal::mensagem(mensagem_copia tipo, const QString& texto,
                                            icone_mensagem, unsigned) {
    // The stop question was answered by the Ctrl+C that raised it, and the terminal already says
    // that the copy stops; every other message is for the user to read.
    if (tipo != mensagem_copia::parar_copia) escrever_erro(texto);
    switch (tipo) {
        case mensagem_copia::arquivo_em_uso:
            return resposta_mensagem::cancelar;
        case mensagem_copia::parar_copia:
            return interrupcoes() > 0 ? resposta_mensagem::sim : resposta_mensagem::nao;
        case mensagem_copia::faixas_nao_copiadas:
        case mensagem_copia::falha_gravacao:
        case mensagem_copia::erro_inesperado:
        case mensagem_copia::dispositivo_mudou:
        case mensagem_copia::copia_difere:
        case mensagem_copia::ordem_diferente:
            falhou_ = true;
            return resposta_mensagem::ok;
        case mensagem_copia::copia_cancelada:
            break;
    }
    return resposta_mensagem::ok;
}
