#pragma once
// Adding files to the end of the track list, with the question asked when a title is already in
// the project, and rebuilding one row from a file.

#include <QString>
#include <QStringList>
#include <functional>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

// The answers of the replace question; "fechada" is the window closed by its border, which counts
// as No to all.
enum class resposta_substituir { sim, nao, sim_todos, nao_todos, fechada };

// What the replace question shows, already shortened for the window.
struct pergunta_substituir {
    QString nome_arquivo;  // file name being added
    QString origem_atual;  // full path of the track already in the project
    QString origem_nova;   // folder of the file being added, with its final separator
};

using perguntar_substituicao = std::function<resposta_substituir(const pergunta_substituir&)>;

// The files a drop delivers that can become tracks: empty entries dropped, sorted by their full
// text without regard to case, only ".mp3" and ".wma" kept (folders and other types ignored).
QStringList filtrar_arquivos_soltos(const QStringList& caminhos);

// A track row cannot hold a ";" in its texts: such a file cannot be added.
bool caminho_aceito(const QString& caminho);

// Rebuilds row "indice" from a file (new title, size text and path, same number) and selects it.
void preencher_faixa(modelo_faixas& faixas, interacao& ui, const QString& caminho, int indice);

// Adds the candidates, in order, to the end of the track list under the waiting window. A title
// already in the project asks "perguntar"; Yes and Yes to all rebuild that row from the new file,
// No skips it; after Yes to all, No to all or a closed window the rest of this call is answered
// without asking. No row is selected afterwards except the rebuilt ones, and the list scrolls to
// its last row. Files whose path holds ";" are left out and named in one message; they are
// returned.
QStringList adicionar_arquivos(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                               const QStringList& candidatos,
                               const perguntar_substituicao& perguntar);

}  // namespace korvan
