/*
 * Answers the operations' questions on a terminal: each text goes to standard error and mensagem
 * returns at once. Cancel is preferred over no when both buttons are offered, and ok otherwise.
 */
#include "cli/interacao_terminal.h"

#include "cli/terminal.h"

using namespace korvan;

resposta_mensagem interacao_terminal::mensagem(const QString& texto, icone_mensagem,
                                               unsigned botoes) {
    escrever_erro(texto);
    // No one to ask: the safe answer, the one that changes nothing.
    if (botoes & botao_cancelar) return resposta_mensagem::cancelar;
    if (botoes & botao_nao) return resposta_mensagem::nao;
    return resposta_mensagem::ok;
}

void interacao_terminal::mostrar_aguarde(const QString& texto) {
    escrever_erro(texto);
}

void interacao_terminal::mudar_aguarde(const QString& texto) {
    escrever_erro(texto);
}
