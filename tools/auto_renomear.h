#pragma once
// Automatic renaming: substitution pairs and a term added at the start or the end, applied to the
// titles of the selected tracks.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

struct par_substituicao {
    QString substituir;  // never empty
    QString por;         // may be empty: the matched text is deleted
};

enum class lado_termo { inicio, fim };

struct regras_renomeacao {
    QVector<par_substituicao> pares;  // applied in this order
    QString termo;                    // added as it stands, without a separator; may be empty
    lado_termo lado = lado_termo::inicio;
};

// The title after the rules: each pair replaces every occurrence, from left to right, ignoring
// case in every alphabet and never looking again at the text it has just put in; then the term.
QString aplicar_regras(const QString& titulo, const regras_renomeacao& regras);

struct resultado_renomeacao {
    QStringList linhas;      // every row, the selected ones with their new titles
    QVector<int> alteradas;  // rows whose title changed (case counts), ascending
    int invalida = -1;       // first row whose new title cannot be a file name, or -1
};

// Applies the rules to the titles of the rows at "selecionadas"; the other rows stay as they are.
resultado_renomeacao renomear_linhas(const QStringList& linhas, const QVector<int>& selecionadas,
                                     const regras_renomeacao& regras);

// True when no text of the rules holds ";"; otherwise shows the refusal and returns false.
bool aceitar_regras(const regras_renomeacao& regras, interacao& ui, const tabela_traducao& lerid);

// True when the rules give every selected track a title that can be a file name; otherwise names
// the first track that would get one with "/", "\" or a control character and returns false.
bool verificar_renomeacao(const modelo_faixas& faixas, const regras_renomeacao& regras,
                          interacao& ui, const tabela_traducao& lerid);

// Renames the selected tracks under the waiting window (a134), leaves selected exactly the rows
// whose title changed and reports their number (a135, or a136 when none). Rules that
// aceitar_regras or verificar_renomeacao refuse change nothing. Returns the number changed.
int auto_renomear(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                  const regras_renomeacao& regras);

}  // namespace korvan
