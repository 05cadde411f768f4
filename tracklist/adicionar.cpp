#include "tracklist/adicionar.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>

#include "platform/caminhos.h"
#include "platform/interacao.h"
#include "platform/texto.h"
#include "settings/idioma.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

namespace {

bool extensao_musica(const QString& caminho) {
    const int ponto = caminho.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return false;
    const QString extensao = caminho.mid(ponto);
    // Only the letters a to z fold, as everywhere a file type is compared.
    return dobrar_a_z(extensao) == QLatin1String(".mp3") ||
           dobrar_a_z(extensao) == QLatin1String(".wma");
}

class perguntas_do_lote {
  public:
    explicit perguntas_do_lote(const perguntar_substituicao& perguntar) : perguntar_(perguntar) {}

    // Whether the track at "indice" is to be rebuilt from "caminho"; asks unless a "to all"
    // answer (or a closed window) was given earlier in this batch.
    bool substituir(const modelo_faixas& faixas, const QString& caminho, int indice) {
        if (lembrada_ != resposta_substituir::sim_todos &&
            lembrada_ != resposta_substituir::nao_todos &&
            lembrada_ != resposta_substituir::fechada) {
            lembrada_ = perguntar_({abreviar_texto(nome_arquivo(caminho), 70),
                                    abreviar_texto(faixas.caminho(indice), 70),
                                    abreviar_texto(pasta_do_arquivo(caminho), 70)});
        }
        return lembrada_ == resposta_substituir::sim || lembrada_ == resposta_substituir::sim_todos;
    }

  private:
    const perguntar_substituicao& perguntar_;
    // Nothing remembered yet asks, like a plain Yes or No.
    resposta_substituir lembrada_ = resposta_substituir::nao;
};

}  // namespace

QStringList filtrar_arquivos_soltos(const QStringList& caminhos) {
    QStringList arquivos;
    for (const QString& c : caminhos)
        if (!c.isEmpty()) arquivos.append(c);
    QCollator ordem;
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(arquivos.begin(), arquivos.end(),
                     [&](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
    QStringList musicas;
    // A dropped folder whose name ends like a music file is still no track.
    for (const QString& c : arquivos)
        if (extensao_musica(c) && !QFileInfo(c).isDir()) musicas.append(c);
    return musicas;
}

bool caminho_aceito(const QString& caminho) {
    return !caminho.contains(QLatin1Char(';'));
}

void preencher_faixa(modelo_faixas& faixas, interacao& ui, const QString& caminho, int indice) {
    ui.processar_eventos();
    faixas.substituir_linha(indice, montar_linha_faixa(indice, caminho));
    faixas.selecionar(indice, true);
}

QStringList adicionar_arquivos(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                               const QStringList& candidatos,
                               const perguntar_substituicao& perguntar) {
    QStringList recusados;
    {
        aguarde_escopo aguarde(ui, lerid(entrada::aguarde_adicionando));
        faixas.desmarcar_todas();
        const int antes = faixas.quantidade();
        perguntas_do_lote perguntas(perguntar);
        for (const QString& caminho : candidatos) {
            ui.processar_eventos();
            if (!caminho_aceito(caminho)) {
                recusados.append(caminho);
                continue;
            }
            const int i = indice_faixa_por_nome(faixas, caminho);
            if (i < 0) {
                faixas.acrescentar(montar_linha_faixa(faixas.quantidade(), caminho));
            } else if (perguntas.substituir(faixas, caminho, i)) {
                preencher_faixa(faixas, ui, caminho, i);
            }
        }
        // The tracks added or replaced are the ones selected, the last one added current.
        QVector<int> editadas = faixas.indices_selecionados();
        for (int i = antes; i < faixas.quantidade(); ++i) editadas.append(i);
        faixas.selecionar_indices(editadas);
        if (faixas.quantidade() > antes) faixas.definir_foco(faixas.quantidade() - 1);
        faixas.definir_primeira_visivel(faixas.quantidade() - 1);
    }
    if (!recusados.isEmpty()) {
        ui.mensagem(lerid.formatar(entrada::aviso_caminhos_com_ponto_virgula,
                                   {recusados.join(QLatin1Char('\n'))}),
                    icone_mensagem::aviso, botao_ok);
    }
    return recusados;
}

}  // namespace korvan
