/*
 * Loads and saves project files, one track row per line. It keeps the open file and the rows last
 * loaded from it or saved to it, and alterado() compares the model against that snapshot. Opening
 * reads the file under a wait notice and then replaces the model's rows. Saving writes the file
 * atomically and, when asked, records it. perguntar_salvar offers a save before the list is
 * cleared. lembrar_arquivo records the open file and its snapshot and announces the new window
 * title.
 */
#include "tracklist/projeto.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/caminhos.h"
#include "platform/erro.h"
#include "platform/texto_arquivo.h"
#include "settings/configuracao.h"
#include "settings/entradas.h"
#include "settings/idioma.h"
#include "settings/lembrancas.h"
#include "settings/motivo_gravacao.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

QString sha_projeto(const QStringList& linhas) {
    // The same bytes as the file: Windows-1252, or UTF-8 when a title needs it, so two lists that
    // differ only in such characters never share a fingerprint.
    const QByteArray hex =
        QCryptographicHash::hash(codificar_texto(juntar_linhas(linhas)), QCryptographicHash::Sha256)
            .toHex()
            .toUpper();
    QStringList grupos;
    // The 64 hex digits of SHA-256 become eight groups of eight, joined by spaces.
    for (int i = 0; i < hex.size(); i += 8) grupos.append(QString::fromLatin1(hex.mid(i, 8)));
    return grupos.join(QLatin1Char(' '));
}

QString titulo_janela_projeto(const QString& arquivo_aberto) {
    // With no open file, the title is the bare program name. Otherwise it is the program name, a
    // dash and the file's name.
    if (arquivo_aberto.isEmpty()) return titulo_programa;
    return QStringLiteral("%1 - %2").arg(titulo_programa, nome_arquivo(arquivo_aberto));
}

bool gravar_arquivo_projeto(const QString& caminho, const QStringList& linhas, QString* erro,
                            recusa_destino* recusa) {
    const resultado_gravacao r =
        gravar_bytes_atomico(caminho, codificar_texto(juntar_linhas(linhas)));
    // Each out-pointer may be null and is filled whether or not the write succeeded.
    if (erro) *erro = r.erro;
    if (recusa) *recusa = r.recusa;
    return r.gravado;
}

std::optional<QStringList> ler_arquivo_projeto(const QString& caminho, const tabela_traducao& lerid,
                                               QString* erro) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro) *erro = arquivo.errorString();
        return std::nullopt;
    }
    QByteArray bytes = arquivo.readAll();
    // readAll can fail partway after a successful open, so the file's error is checked as well.
    if (arquivo.error() != QFileDevice::NoError) {
        if (erro) *erro = arquivo.errorString();
        return std::nullopt;
    }
    QString texto = decodificar_texto(bytes);
    // A long project is never held three times over (bytes, text and rows).
    bytes = QByteArray();
    // CRLF is replaced first, then any lone CR. "a\r\nb\rc" becomes three lines; the other order
    // would turn "\r\n" into two breaks and add an empty line.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An empty file is an empty list, not one empty row.
    if (texto.isEmpty()) return QStringList();
    // One trailing break is dropped so that it does not add an empty last row.
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        if (linha.isEmpty() || linha.count(QLatin1Char(';')) >= 3) continue;
        if (erro) *erro = lerid.formatar(entrada::linha_sem_campos, {static_cast<int>(i + 1)});
        return std::nullopt;
    }
    return linhas;
}

namespace {

const QString dialogo_projetos = QStringLiteral("projetos");

}  // namespace

projeto::projeto(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid, QObject* pai)
    : QObject(pai), faixas_(faixas), ui_(ui), lerid_(lerid) {}

bool projeto::alterado() const {
    // An unnamed project counts as changed as soon as it has rows.
    if (arquivo_aberto_.isEmpty()) return faixas_.quantidade() > 0;
    return !faixas_.mesmas_linhas(linhas_salvas_);
}

QString projeto::valor_SHA() const {
    // The fingerprint is taken from the saved snapshot, not from the current rows.
    return arquivo_aberto_.isEmpty() ? QString() : sha_projeto(linhas_salvas_);
}

pedido_arquivo projeto::pedido(entrada titulo) const {
    pedido_arquivo p;
    p.titulo = lerid_(titulo);
    p.filtro = QStringLiteral("%1 (*.%2)").arg(lerid_(entrada::filtro_projeto), extensao_projeto);
    p.extensao = extensao_projeto;
    p.pasta_inicial = pasta_para_dialogo(dialogo_projetos);
    return p;
}

pedido_arquivo projeto::pedido_abrir() const {
    return pedido(entrada::acao_abrir);
}
pedido_arquivo projeto::pedido_salvar() const {
    return pedido(entrada::acao_salvar);
}

void projeto::lembrar_arquivo(const QString& caminho) {
    arquivo_aberto_ = caminho;
    // The snapshot is taken from the model, so it must be taken after the rows are in place;
    // abrir_linhas calls this after definir_linhas.
    linhas_salvas_ = faixas_.linhas();
    lembrar_pasta_dialogo(dialogo_projetos, caminho);
    // If remembering the recent file fails, the open or save still stands.
    try {
        lembrar_projeto_recente(caminho);
    } catch (const erro_korvan&) {
        // The file menu just does not offer it again; the project itself is open or saved.
    }
    Q_EMIT titulo_alterado(titulo_janela());
}

bool projeto::abrir_projeto(const QString& caminho) {
    const std::optional<QStringList> linhas = ler_projeto(caminho);
    if (linhas) abrir_linhas(caminho, *linhas);
    return linhas.has_value();
}

std::optional<QStringList> projeto::ler_projeto(const QString& caminho) {
    QString erro;
    std::optional<QStringList> linhas;
    {
        aguarde_escopo aguarde(ui_, lerid_(entrada::aguarde_abrindo_projeto));
        linhas = ler_arquivo_projeto(caminho, lerid_, &erro);
    }
    if (!linhas)
        ui_.mensagem(lerid_.formatar(entrada::aviso_projeto_ilegivel, {caminho, erro}),
                     icone_mensagem::erro, botao_ok);
    return linhas;
}

void projeto::abrir_linhas(const QString& caminho, const QStringList& linhas) {
    aguarde_escopo aguarde(ui_, lerid_(entrada::aguarde_abrindo_projeto));
    // Events are processed once, so the wait notice can be drawn before the rows are replaced.
    ui_.processar_eventos();
    faixas_.definir_linhas(linhas);
    lembrar_arquivo(caminho);
    Q_EMIT lista_substituida();
}

bool projeto::salvar_projeto(const QString& caminho, bool lembrar) {
    QString erro;
    recusa_destino recusa = recusa_destino::nenhuma;
    if (!gravar_arquivo_projeto(caminho, faixas_.linhas(), &erro, &recusa)) {
        ui_.mensagem(lerid_.formatar(entrada::aviso_falha_salvar_projeto,
                                     {caminho, motivo_gravacao(lerid_, recusa, erro)}),
                     icone_mensagem::erro, botao_ok);
        return false;
    }
    // Without lembrar, the open file and the snapshot stay as they were; perguntar_salvar saves
    // this way just before clearing the list.
    if (lembrar) {
        lembrar_arquivo(caminho);
        ui_.informar(lerid_.formatar(entrada::aviso_projeto_salvo, {nome_arquivo(caminho)}));
    }
    return true;
}

void projeto::novo_projeto() {
    faixas_.limpar();
    Q_EMIT lista_substituida();
    arquivo_aberto_.clear();
    linhas_salvas_.clear();
    Q_EMIT titulo_alterado(titulo_janela());
}

bool projeto::perguntar_salvar() {
    // The button flags combine by bitwise or.
    const unsigned sim_nao_cancelar = botao_sim | botao_nao | botao_cancelar;
    if (!arquivo_aberto_.isEmpty()) {
        if (alterado()) {
            const resposta_mensagem r = ui_.mensagem(
                lerid_.formatar(entrada::pergunta_salvar_alterado, {nome_arquivo(arquivo_aberto_)}),
                icone_mensagem::pergunta, sim_nao_cancelar);
            if (r == resposta_mensagem::sim) {
                // A failed save cancels the close: false is returned and the rows stay.
                if (!salvar_projeto(arquivo_aberto_, false)) return false;
            } else if (r != resposta_mensagem::nao) {
                return false;
            }
        }
        // An open project that has not changed is closed without asking.
        novo_projeto();
    } else if (faixas_.quantidade() > 0) {
        const resposta_mensagem r = ui_.mensagem(lerid_(entrada::pergunta_salvar_novo),
                                                 icone_mensagem::pergunta, sim_nao_cancelar);
        if (r == resposta_mensagem::sim) {
            // Cancelling the dialog after Yes keeps the rows: nothing was saved.
            const QString caminho = ui_.escolher_arquivo_salvar(pedido_salvar());
            if (caminho.isEmpty() || !salvar_projeto(caminho, false)) return false;
        } else if (r != resposta_mensagem::nao) {
            return false;
        }
        novo_projeto();
    }
    // An unnamed, empty list takes neither branch and still closes, returning true.
    Q_EMIT projeto_fechado();
    return true;
}

}  // namespace korvan
