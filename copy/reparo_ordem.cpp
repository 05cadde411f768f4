#include "copy/reparo_ordem.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "copy/nomes_midia.h"
#include "copy/ordem_midia.h"
#include "copy/sistema_arquivos.h"
#include "platform/meio.h"

namespace korvan {

namespace {

bool existe(const QString& pasta, const QString& nome) {
    const QFileInfo info(QDir(pasta).filePath(nome));
    return info.exists() || info.isSymLink();
}

// Puts what was renamed on the medium: the folders' entries, then the whole file system where the
// kernel can flush it at once.
void descarregar(const QStringList& pastas) {
    for (const QString& p : pastas) meio_do_sistema().abrir_pasta(p)->descarregar_entradas();
    if (!pastas.isEmpty()) meio_do_sistema().abrir_pasta(pastas.last())->descarregar_sistema();
}

// One run over a journal: the first half (into the work folder), the second (back), and the
// read-back.
class execucao_reparo {
  public:
    execucao_reparo(const diario_ordem& diario, const avisos_reparo& avisos)
        : d_(diario), avisos_(avisos) {
        r_.alvo = d_.alvo;
        r_.trabalho = d_.trabalho;
    }

    resultado_reparo executar() {
        total_ = static_cast<int>(d_.a_mover().size()) * 2;
        if (!d_.volta && !levar()) {
            // Stopped or failed in the first half: what was moved comes back, so that the folder
            // holds all its entries; the journal stays until that is done.
            feitos_ = 0;
            if (!trazer()) return pendente();
        } else if (!d_.volta) {
            descarregar(d_.lotes() + QStringList{d_.trabalho, d_.alvo});
            if (!marcar_volta(d_)) {
                r_.erro = QDir::toNativeSeparators(d_.trabalho);
                return pendente();
            }
            d_.volta = true;
            if (!trazer()) return pendente();
        } else if (!trazer()) {
            return pendente();
        }
        descarregar({d_.alvo});
        if (!remover_trabalho(d_)) {
            if (r_.erro.isEmpty()) r_.erro = r_.presas.join(QStringLiteral(", "));
            return pendente();
        }
        r_.trabalho.clear();
        ler_de_volta();
        return r_;
    }

  private:
    // Every entry still in the folder into the work folder; false when it stopped short.
    bool levar() {
        const QStringList nomes = d_.a_mover();
        for (int i = 0; i < nomes.size(); ++i) {
            if (avisos_.parar && avisos_.parar()) {
                r_.parado = true;
                return false;
            }
            // An earlier run may have made it already.
            if (d_.lote > 0 && i % d_.lote == 0) QDir().mkdir(d_.espera(i));
            if (!mover(d_.alvo, d_.espera(i), nomes.at(i))) return false;
            avancar();
        }
        return true;
    }

    // Every entry in the work folder back into the folder; false when the medium failed.
    bool trazer() {
        const QStringList nomes = d_.a_mover();
        for (int i = 0; i < nomes.size(); ++i) {
            if (!mover(d_.espera(i), d_.alvo, nomes.at(i))) return false;
            avancar();
        }
        return true;
    }

    // False only when the medium failed; an entry that cannot move stays where it is, named. An
    // entry that is not in "de" was moved by an earlier run (or removed): nothing to do. That is
    // asked only after a refusal, since on a FUSE medium every question about a name searches the
    // folder, and the rename searches it anyway.
    bool mover(const QString& de, const QString& para, const QString& nome) {
        const resultado_renomeacao r =
            meio_do_sistema().renomear(QDir(de).filePath(nome), QDir(para).filePath(nome));
        if (r.situacao == situacao_renomeacao::feita) {
            ++r_.movidas;
            return true;
        }
        if (!existe(de, nome)) return true;
        if (r.situacao == situacao_renomeacao::falha_meio) {
            r_.erro = r.erro;
            return false;
        }
        if (!r_.presas.contains(nome)) r_.presas << nome;
        return true;
    }

    void avancar() {
        ++feitos_;
        if (avisos_.progresso) avisos_.progresso(feitos_, total_);
    }

    resultado_reparo pendente() {
        r_.fim = fim_reparo::pendente;
        return r_;
    }

    void ler_de_volta() {
        const ordem_da_pasta ordem = ler_ordem_da_pasta(d_.alvo);
        r_.no_disco = ordem.arquivos;
        r_.comparacao = comparar_ordem(ordem.arquivos, d_.faixas_desejadas(), ordem.ignora_caixa);
        r_.fim = !r_.parado && r_.comparacao.fora_de_lugar.isEmpty() ? fim_reparo::em_ordem
                                                                     : fim_reparo::fora_de_ordem;
    }

    diario_ordem d_;
    const avisos_reparo& avisos_;
    resultado_reparo r_;
    int feitos_ = 0;
    int total_ = 0;
};

// The FUSE driver of FAT shows the volume's label as an empty file in the root; the kernel's own
// driver shows nothing, and no player plays it. Moving it, like any entry, leaves it the label.
bool rotulo_do_volume(const QString& pasta, const QString& nome) {
    const QFileInfo info(QDir(pasta).filePath(nome));
    return nome.size() <= 11 && !nome.contains(QLatin1Char('.')) && nome == nome.toUpper() &&
           info.isFile() && info.size() == 0;
}

resultado_reparo recusar(const QString& pasta, motivo_sem_ordem motivo, const QString& erro = {}) {
    resultado_reparo r;
    r.alvo = pasta;
    r.motivo = motivo;
    r.erro = erro;
    return r;
}

// A folder that holds entries moves only where the system's own driver serves the medium: the
// FUSE driver of FAT writes a moved folder anew, empty, and its entries are lost with it.
bool pasta_que_fica(const QString& pasta, const QString& nome) {
    const QString caminho = QDir(pasta).filePath(nome);
    const QFileInfo info(caminho);
    if (!info.isDir() || info.isSymLink()) return false;
    const bool vazia = QDir(caminho).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot);
    return !vazia && !meio_do_sistema().driver_do_sistema(pasta);
}

struct movimentos {
    QStringList entradas;  // in the order they move
    QStringList presas;    // entries that cannot move and stay where they are
    int ficam = 0;         // how many of the last "entradas" need not move
};

// How many of the last entries already end the folder in the order the moves would give them.
// Every entry before them moves out, so every slot before them is free when the others come
// back, and they fill it from its start, in order: those last entries need not move.
int ja_no_fim(const QStringList& no_disco, const QStringList& entradas) {
    int n = 0;
    while (n < no_disco.size() && n < entradas.size() &&
           no_disco.at(no_disco.size() - 1 - n) == entradas.at(entradas.size() - 1 - n))
        ++n;
    return n;
}

// The moves of a new repair: the wanted files first, as the disk spells them, then every other
// entry in its present order. The work folder and the journal's own files stay out.
movimentos ordem_dos_movimentos(const QString& pasta, const QString& trabalho,
                                const QStringList& faixas) {
    QSet<QString> ja;
    for (const QString& f : faixas) ja.insert(f);
    movimentos m;
    m.entradas = faixas;
    const bool trabalho_dentro = QFileInfo(trabalho).absolutePath() == QDir(pasta).absolutePath();
    QStringList no_disco = entradas_em_ordem_no_disco(pasta);
    if (trabalho_dentro) no_disco.removeAll(nome_pasta_trabalho);
    for (const QString& e : no_disco) {
        if (ja.contains(e)) continue;
        (pasta_que_fica(pasta, e) ? m.presas : m.entradas) << e;
    }
    m.ficam = ja_no_fim(no_disco, m.entradas);
    return m;
}

// True when the folder's entries that the journal names lie in the journal's order.
bool entradas_na_ordem(const diario_ordem& d) {
    const QSet<QString> nomeadas(d.entradas.cbegin(), d.entradas.cend());
    QStringList no_disco = entradas_em_ordem_no_disco(d.alvo);
    no_disco.removeIf([&nomeadas](const QString& e) { return !nomeadas.contains(e); });
    return no_disco == d.entradas;
}

// Makes the work folder, writes the journal into it and runs it.
resultado_reparo iniciar_reparo(const diario_ordem& d, const avisos_reparo& avisos) {
    if (QFileInfo::exists(d.trabalho) && !QDir().rmdir(d.trabalho)) {
        // Not a journal's (reparo_pendente found none): someone's own folder, left alone.
        return recusar(d.alvo, motivo_sem_ordem::nenhum, QDir::toNativeSeparators(d.trabalho));
    }
    if (!QDir().mkdir(d.trabalho))
        return recusar(d.alvo, motivo_sem_ordem::nenhum, QDir::toNativeSeparators(d.trabalho));
    QString erro;
    if (!gravar_diario(d, &erro)) {
        QDir(d.trabalho).removeRecursively();
        return recusar(d.alvo, motivo_sem_ordem::nenhum, erro);
    }
    return concluir_reparo(d, avisos);
}

}  // namespace

ordem_da_pasta ler_ordem_da_pasta(const QString& pasta) {
    ordem_da_pasta r;
    if (!QFileInfo(pasta).isDir()) {
        r.motivo = motivo_sem_ordem::pasta_inexistente;
        return r;
    }
    if (!ordem_do_disco_legivel(pasta)) {
        r.motivo = motivo_sem_ordem::sistema_sem_ordem;
        return r;
    }
    const sistema_midia sistema = identificar_sistema(pasta);
    r.ignora_caixa = ignora_caixa(sistema);
    r.arquivos = nomes_em_ordem_no_disco(pasta);
    if (sistema == sistema_midia::fat && raiz_do_volume(pasta))
        r.arquivos.removeIf(
            [&pasta](const QString& nome) { return rotulo_do_volume(pasta, nome); });
    return r;
}

QStringList ordem_por_nome(const ordem_da_pasta& ordem) {
    return ordem_natural(ordem.arquivos, ordem.ignora_caixa);
}

resultado_reparo concluir_reparo(const diario_ordem& diario, const avisos_reparo& avisos) {
    return execucao_reparo(diario, avisos).executar();
}

resultado_reparo reparar_ordem(const QString& pasta, const QStringList& desejada,
                               const avisos_reparo& avisos) {
    const QString alvo = QDir(pasta).absolutePath();
    bool concluiu_pendente = false;
    if (const std::optional<diario_ordem> antes = reparo_pendente(alvo)) {
        resultado_reparo r = concluir_reparo(*antes, avisos);
        r.concluiu_pendente = true;
        if (r.fim == fim_reparo::pendente) return r;
        concluiu_pendente = true;
    }
    const ordem_da_pasta ordem = ler_ordem_da_pasta(alvo);
    if (ordem.motivo != motivo_sem_ordem::nenhum) return recusar(alvo, ordem.motivo);
    const comparacao_ordem antes = comparar_ordem(ordem.arquivos, desejada, ordem.ignora_caixa);
    if (antes.fora_de_lugar.isEmpty()) {
        resultado_reparo r;
        r.fim = fim_reparo::em_ordem;
        r.alvo = alvo;
        r.no_disco = ordem.arquivos;
        r.comparacao = antes;
        r.concluiu_pendente = concluiu_pendente;
        return r;
    }

    diario_ordem d;
    d.alvo = alvo;
    d.trabalho = pasta_trabalho_para(alvo);
    d.faixas = static_cast<int>(antes.presentes.size());
    const movimentos m = ordem_dos_movimentos(alvo, d.trabalho, antes.presentes);
    d.entradas = m.entradas;
    d.ficam = m.ficam;
    resultado_reparo r = iniciar_reparo(d, avisos);
    const bool terminou = r.fim == fim_reparo::em_ordem || r.fim == fim_reparo::fora_de_ordem;
    if (d.ficam > 0 && terminou && !r.parado && r.erro.isEmpty() && !entradas_na_ordem(d)) {
        // The medium did not hand the freed slots out from the folder's start, or an entry came
        // back longer than it was (FAT's volume label, a name without its long form): every
        // entry moves.
        const int movidas = r.movidas;
        d.ficam = 0;
        r = iniciar_reparo(d, avisos);
        r.movidas += movidas;
    }
    r.concluiu_pendente = concluiu_pendente;
    r.presas = m.presas + r.presas;
    return r;
}

}  // namespace korvan
