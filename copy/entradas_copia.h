#pragma once
// The translation entries of the copy's own texts, kept in one place so that renumbering them
// is one change.

namespace entradas_copia {

enum entrada : int {
    nome_caractere_recusado = 212,
    nome_ponto_ou_branco = 213,
    nome_vazio = 214,
    origem_nao_comum = 215,
    nomes_em_colisao = 216,
    arquivo_grande_fat = 217,
    inicio_recusado = 218,
    ordem_diferente = 219,
    status_ordem_diferente = 220,
    opcao_verificar = 221,
    motivo_difere = 222,
    aviso_difere = 223,
    aviso_falha_sem_remocao = 224,
    arquivo_pode_ter_ficado = 225,
    aviso_dispositivo_mudou = 226,
    motivo_origem_falhou = 227,
    resumo = 228,
    ordem_conferida = 229,
    ordem_nao_conferida = 230,
    fase_gravando = 231,
    fase_verificando = 232,
    linha_verificando = 233,
    origem_diferente_erro = 234,
};

}  // namespace entradas_copia
