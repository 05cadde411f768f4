/*
 * Runs one export from start to end. exportar asks the interaction for a save path with a request
 * built from the format, and gravar checks that path before anything is built. gravar then shows
 * the waiting window when the format asks for it and hands the writer callback to the atomic
 * write. The outcome is either an error box naming the file, or the remembered folder, the notice
 * and the optional opening of the file. exportar_lista and exportar_sem_formatacao only wrap their
 * writer in the callback that exportar takes.
 */
#include "listgen/exportar_lista.h"

#include <optional>

#include "listgen/escritores_texto.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "platform/texto_arquivo.h"
#include "settings/configuracao.h"
#include "settings/entradas.h"
#include "settings/idioma.h"
#include "settings/lembrancas.h"
#include "settings/motivo_gravacao.h"

namespace korvan {

namespace {

// The key under which pedido_salvar reads the last folder and exportar stores the new one; both
// must use the same text, or the dialog stops starting where the last export saved.
const QString dialogo_exportar = QStringLiteral("exportar");

pedido_arquivo pedido_salvar(const tabela_traducao& lerid, const formato_exportacao& formato,
                             const destino_exportacao& destino) {
    pedido_arquivo pedido;
    pedido.titulo = lerid(formato.entrada_titulo);
    pedido.pasta_inicial = pasta_para_dialogo(dialogo_exportar);
    // Without a suggested name the dialog proposes none; with "Rock" and extension "txt" it
    // proposes "Rock.txt".
    if (!destino.nome_sugerido.isEmpty())
        pedido.nome_inicial = destino.nome_sugerido + QLatin1Char('.') + formato.extensao;
    // The filter is the translated label followed by the pattern, e.g. "Text (*.txt)" for
    // extension "txt".
    pedido.filtro = lerid(formato.entrada_filtro) + QStringLiteral(" (*.") + formato.extensao +
                    QLatin1Char(')');
    pedido.extensao = formato.extensao;
    return pedido;
}

// Builds and writes the file; the reason of a failure in "erro".
bool gravar(interacao& ui, const tabela_traducao& lerid, const formato_exportacao& formato,
            const std::function<void(QIODevice&)>& escrever, const QString& caminho,
            const QString& projeto, QString* erro) {
    // A refused path is told before a long list is built for nothing.
    const recusa_destino recusa = avaliar_destino(caminho, projeto);
    if (recusa != recusa_destino::nenhuma) {
        *erro = motivo_gravacao(lerid, recusa, QString());
        return false;
    }
    // The optional keeps the waiting window's scope object alive until gravar returns, so it spans
    // the whole build and write and is gone before exportar shows any box.
    std::optional<aguarde_escopo> aguarde;
    if (formato.com_aguarde) aguarde.emplace(ui, lerid(entrada::aguarde_processando_lista));
    resultado_gravacao r;
    // An erro_korvan raised while writing becomes the failure's text instead of leaving gravar;
    // other exception types pass through.
    try {
        r = gravar_atomico(caminho, escrever, projeto);
    } catch (const erro_korvan& e) {
        r.erro = e.texto();
    }
    // A refusal found by the atomic write and a thrown error both become one reason text through
    // motivo_gravacao.
    if (!r.gravado) *erro = motivo_gravacao(lerid, r.recusa, r.erro);
    return r.gravado;
}

}  // namespace

QString exportar(interacao& ui, const tabela_traducao& lerid, const formato_exportacao& formato,
                 const std::function<void(QIODevice&)>& escrever,
                 const destino_exportacao& destino) {
    const QString caminho = ui.escolher_arquivo_salvar(pedido_salvar(lerid, formato, destino));
    // An empty path means the user cancelled: nothing is written and nothing is told.
    if (caminho.isEmpty()) return {};
    QString erro;
    if (!gravar(ui, lerid, formato, escrever, caminho, destino.projeto, &erro)) {
        ui.mensagem(lerid.formatar(entrada::lista_falha_exportar, {caminho, erro}),
                    icone_mensagem::erro, botao_ok);
        return {};
    }
    // The folder is remembered only after a successful write.
    lembrar_pasta_dialogo(dialogo_exportar, caminho);
    ui.informar(lerid(entrada::aviso_lista_salva));
    if (destino.abrir) ui.abrir_documento(caminho);
    return caminho;
}

// The callback hands the writer the document and the interaction.
QString exportar_lista(interacao& ui, const tabela_traducao& lerid, const escritor_lista& escritor,
                       const documento_lista& documento, const destino_exportacao& destino) {
    return exportar(
        ui, lerid, escritor.formato(),
        [&](QIODevice& saida) { escritor.escrever(documento, saida, &ui); }, destino);
}

QString exportar_sem_formatacao(interacao& ui, const tabela_traducao& lerid,
                                const QStringList& linhas_faixa,
                                const destino_exportacao& destino) {
    // Checked before the save dialog, so an empty track list never opens it.
    if (linhas_faixa.isEmpty()) {
        ui.mensagem(lerid(entrada::aviso_projeto_sem_faixas_lista), icone_mensagem::aviso,
                    botao_ok);
        return {};
    }
    return exportar(
        ui, lerid, formato_sem_formatacao(),
        [&](QIODevice& saida) { escrever_sem_formatacao(linhas_faixa, saida, &ui); }, destino);
}

}  // namespace korvan
