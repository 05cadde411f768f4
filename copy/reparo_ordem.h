#pragma once
// Putting a folder's entries in a wanted order on a medium whose players follow the order of the
// directory entries (FAT, exFAT). Only directory entries move, by renames within the medium: every
// entry goes into a work folder beside the folder, in the wanted order, and comes back in the same
// order, so the folder's entries are written anew one after the other. Entries that already end
// the folder in that order stay, and a read-back that does not match makes every entry move. No
// track's data is copied. A journal in the work folder lets the next run finish a repair that was
// cut short.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "copy/diario_ordem.h"
#include "copy/ordem_desejada.h"

namespace korvan {

// Why a folder's order cannot be shown or repaired.
enum class motivo_sem_ordem {
    nenhum,
    pasta_inexistente,
    sistema_sem_ordem,  // the file system keeps an order of its own that no player follows
};

// The files of a folder in the order a player meets them.
struct ordem_da_pasta {
    motivo_sem_ordem motivo = motivo_sem_ordem::nenhum;
    bool ignora_caixa = true;  // the medium's names are compared after case folding
    QStringList arquivos;      // in on-disk order
};

ordem_da_pasta ler_ordem_da_pasta(const QString& pasta);

// The files of the folder in natural name order, the default wanted order.
QStringList ordem_por_nome(const ordem_da_pasta& ordem);

struct avisos_reparo {
    std::function<void(int feitos, int total)> progresso;  // after every move
    // Asked between two moves of the first half; a stop brings back what was moved, so that the
    // folder holds all its entries again.
    std::function<bool()> parar;
};

enum class fim_reparo {
    em_ordem,       // the read-back matches the wanted order
    fora_de_ordem,  // every entry is back, but the read-back does not match
    recusado,       // nothing was moved: see motivo or erro
    pendente,       // the medium failed: the work folder and its journal stay for the next run
};

struct resultado_reparo {
    fim_reparo fim = fim_reparo::recusado;
    motivo_sem_ordem motivo = motivo_sem_ordem::nenhum;
    QString erro;          // the system's text of the failure that stopped it
    QString alvo;          // the folder repaired
    QString trabalho;      // the work folder, while it stays
    QStringList presas;    // entries that could not be moved
    QStringList no_disco;  // the folder's files read back, in on-disk order
    comparacao_ordem comparacao;
    int movidas = 0;                 // renames done
    bool parado = false;             // the user stopped it
    bool concluiu_pendente = false;  // it finished a repair an earlier run left unfinished
};

// Puts the folder's files in "desejada" (file names; names not in the folder are ignored), the
// other entries after them in their present order. A repair left unfinished nearby is finished
// first. Nothing is moved when the folder already is in order.
resultado_reparo reparar_ordem(const QString& pasta, const QStringList& desejada,
                               const avisos_reparo& avisos = {});

// Finishes the repair the journal describes.
resultado_reparo concluir_reparo(const diario_ordem& diario, const avisos_reparo& avisos = {});

}  // namespace korvan
