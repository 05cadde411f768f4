#include "copy/verificacao.h"

#include "copy/nomes_midia.h"
#include "platform/caminhos.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "platform/sondagem_origem.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// The in-use entry is also the worker's question and names the file with "%s". A language file
// whose placeholders do not fit one text still gets its text shown, with the name after it.
QString texto_em_uso(const tabela_traducao& lerid, const QString& caminho) {
    const QString nome = nome_arquivo(caminho);
    return lerid.formatar_ou_juntar(entrada::aviso_arquivo_em_uso, {nome});
}

QString linha_alerta(const tabela_traducao& lerid, const QString& numero, const QString& texto) {
    return lerid(entrada::coluna_faixa) + QStringLiteral(": |") + numero + QStringLiteral("| = ") +
           texto;
}

// The reason a title cannot be a name on the medium; empty when it can.
QString problema_do_titulo(const QString& titulo, const tabela_traducao& lerid) {
    const avaliacao_titulo avaliacao = avaliar_titulo(titulo);
    switch (avaliacao.problema) {
        case problema_titulo::nenhum:
            return QString();
        case problema_titulo::vazio:
            return lerid(entrada::nome_vazio);
        case problema_titulo::caractere_recusado:
            return lerid.formatar_ou_juntar(entrada::nome_caractere_recusado,
                                            {mostrar_caractere(avaliacao.caractere)});
        case problema_titulo::termina_ponto_ou_branco:
            return lerid(entrada::nome_ponto_ou_branco);
        case problema_titulo::nome_de_dispositivo:
            return lerid.formatar_ou_juntar(entrada::nome_dispositivo_windows,
                                            {avaliacao.dispositivo});
    }
    return QString();
}

// The alert lines of one track row, from what the sondagem found of its file.
QStringList alertas_da_faixa(const QString& faixa, const estado_origem& estado,
                             const tabela_traducao& lerid) {
    const QString numero = campo_da_faixa(faixa, campo_faixa::numero);
    const QString titulo = campo_da_faixa(faixa, campo_faixa::titulo);
    const QString caminho = campo_da_faixa(faixa, campo_faixa::caminho);
    // A directory is not a file the copy could write, so it counts as missing. A pipe would
    // block the copy, and a device or a kernel file has no fixed contents to copy.
    QStringList linhas;
    if (!estado.existe)
        linhas << linha_alerta(lerid, numero, lerid(entrada::alerta_arquivo_nao_encontrado));
    if (titulo.size() > maximo_caracteres_titulo)
        linhas << linha_alerta(lerid, numero, lerid(entrada::alerta_titulo_longo));
    const QString problema_titulo = problema_do_titulo(titulo, lerid);
    if (!problema_titulo.isEmpty()) linhas << linha_alerta(lerid, numero, problema_titulo);
    if (estado.existe && !estado.comum)
        linhas << linha_alerta(lerid, numero, lerid(entrada::origem_nao_comum));
    if (estado.comum && !estado.legivel)
        linhas << linha_alerta(lerid, numero, lerid(entrada::alerta_sem_permissao_leitura));
    else if (estado.em_uso)
        linhas << linha_alerta(lerid, numero, texto_em_uso(lerid, caminho));
    return linhas;
}

// What a copy may have read ahead while its check goes on: small against the memory of any
// machine that copies, large against a stick's worth of small files.
constexpr qint64 leitura_antecipada = qint64(256) << 20;

// Checks every row; "tamanhos", when given, keeps each row's size for the copy.
QStringList verificar(const QStringList& faixas, const tabela_traducao& lerid, interacao& ui,
                      sondagem_origens& sondagem, tamanhos_conhecidos* tamanhos) {
    const aguarde_escopo aguarde(ui, lerid(entrada::aguarde_verificando));
    QStringList linhas;
    if (tamanhos) tamanhos->reserve(faixas.size());
    for (const QString& faixa : faixas) {
        ui.processar_eventos();
        const estado_origem estado = sondagem.sondar(campo_da_faixa(faixa, campo_faixa::caminho));
        linhas << alertas_da_faixa(faixa, estado, lerid);
        if (tamanhos) tamanhos->append(estado.legivel ? estado.tamanho : -1);
    }
    return linhas;
}

}  // namespace

QStringList verificar_faixas(const QStringList& faixas, const tabela_traducao& lerid,
                             interacao& ui) {
    sondagem_origens sondagem;
    return verificar(faixas, lerid, ui, sondagem, nullptr);
}

verificacao_para_copia verificar_faixas_para_copia(const QStringList& faixas,
                                                   const tabela_traducao& lerid, interacao& ui) {
    sondagem_origens sondagem(leitura_antecipada);
    verificacao_para_copia v;
    v.alertas = verificar(faixas, lerid, ui, sondagem, &v.tamanhos);
    return v;
}

}  // namespace korvan
